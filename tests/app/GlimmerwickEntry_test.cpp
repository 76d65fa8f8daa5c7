#include <gtest/gtest.h>

#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "host/GameEntry.h"
#include "host/GameGlobals.h"

namespace {

TEST(GlimmerwickEntry, ScriptsReadTheShellGlobalsLive) {
    host::GameGlobals globals;
    host::gameEntry().registerGlobals(globals);
    EXPECT_EQ(globals.read("PrenextCount"), "1");
    EXPECT_EQ(globals.read("ScalePixels"), "100");
    EXPECT_EQ(globals.read("SetSoks"), "0");
    EXPECT_EQ(globals.read("selectedPhase"), "1");
    PrenextCount = 3;
    SetSoks = 4;
    MoreAppPath.set("/tmp/more.png");
    isMoreAppShowFromService = true;
    EXPECT_EQ(globals.read("PrenextCount"), "3");
    EXPECT_EQ(globals.read("SetSoks"), "4");
    EXPECT_EQ(globals.read("MoreAppPath"), "/tmp/more.png");
    EXPECT_EQ(globals.read("isMoreAppShowFromService"), "true");
    PrenextCount = 1;
    SetSoks = 0;
    MoreAppPath.set("");
    isMoreAppShowFromService = false;
}

}  // namespace
