/*
 * Checks what the game's entry registers with the engine: globals that scripts read as text, and
 * native callbacks called by name. Each test fills a new registry from gameEntry(), then goes
 * through it while reading or setting the C++ globals directly. The globals outlive a test, so
 * those checked are put back at the end.
 */
#include <gtest/gtest.h>

#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/native/GameEntry.h"
#include "engine/native/GameGlobals.h"
#include "engine/native/NativeCallbacks.h"

namespace {

TEST(GlimmerwickEntry, ScriptsReadTheShellGlobalsLive) {
    engine::GameGlobals globals;
    engine::gameEntry().registerGlobals(globals);
    EXPECT_EQ(globals.read("PrenextCount"), "1");
    EXPECT_EQ(globals.read("ScalePixels"), "100");
    EXPECT_EQ(globals.read("SetSoks"), "0");
    EXPECT_EQ(globals.read("selectedPhase"), "1");
    // Changed after registerGlobals, so the reads below pass only if the registry looks at the
    // variables themselves and not at values copied when they were registered.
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

TEST(GlimmerwickEntry, ScriptsReachEveryNativeCallback) {
    engine::NativeCallbacks natives;
    engine::gameEntry().registerNatives(natives);
    // Callbacks that only store a value or log: safe to call without a running game.
    for (const char* name :
         {"getMorePath", "isMoreAppShowFromService", "isshowFullAdAtLevelScreenFromService",
          "FullAdClosedCallback", "getMoreAppImgPath", "getMoreAppBtnImgPath", "getMoreAppExtras",
          "GetAccessModifier", "saveShareCallback", "videoFailCallback", "getKeyValue"}) {
        EXPECT_TRUE(natives.call(name, engine::NativeArgs({"1"}))) << name;
    }
    // The loop passed "1", which counts as true, as "2" does below; "false" turns the flag off.
    EXPECT_TRUE(isMoreAppShowFromService);
    EXPECT_TRUE(natives.call("isMoreAppShowFromService", engine::NativeArgs({"false"})));
    EXPECT_FALSE(isMoreAppShowFromService);
    EXPECT_TRUE(natives.call("isshowFullAdAtLevelScreenFromService", engine::NativeArgs({"2"})));
    EXPECT_TRUE(isshowFullAdAtLevelScreenFromService);
    isshowFullAdAtLevelScreenFromService = false;
    MoreAppPath.set("");
}

}  // namespace
