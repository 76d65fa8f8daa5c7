/*
 * Checks the salon's constant tables and the arithmetic of its strand rules without building a
 * salon. The catalogue tests read the asset pack's manifest into a map and compare the names and
 * picture sizes the tables use with it. The other tests hold copies of the expected numbers, so a
 * deliberate change to a table has to be made here as well. The rule tests call plain functions
 * with points or raw random numbers and look mostly at the ends of their ranges.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "activities/hair_salon/HairSalonTables.h"
#include "activities/hair_salon/HairStrandRules.h"

namespace {

using engine::Vec2;

// One manifest line without its name. The kind tells pictures, particle files and sounds apart.
struct Asset {
    int width = -1;
    int height = -1;
    std::string kind;
};

// The asset manifest's lines by name: "name<TAB>width<TAB>height<TAB>kind<TAB>...".
std::map<std::string, Asset> manifest() {
    std::map<std::string, Asset> assets;
    std::ifstream in(std::string(GW_ASSET_PACK) + "/manifest.tsv");
    // The test goes on after this failure with an empty map, so lookups by name then fail as well.
    EXPECT_TRUE(in) << "no manifest in the pack";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name, width, height, kind;
        std::getline(fields, name, '\t');
        std::getline(fields, width, '\t');
        std::getline(fields, height, '\t');
        std::getline(fields, kind, '\t');
        // std::stoi throws on an empty or non-numeric field, so a line needs both sizes, sounds
        // included. Fields after the kind are not read, and if a name occurs twice the later line
        // wins.
        assets[name] = {std::stoi(width), std::stoi(height), kind};
    }
    return assets;
}

TEST(HairSalonCatalog, EveryPictureParticleFileAndSoundIsInTheManifest) {
    const std::map<std::string, Asset> pack = manifest();
    for (const std::string& name : hairsalon::namedPictures()) {
        // Must be an ASSERT: at() on the next line throws for a name that is not in the map.
        ASSERT_TRUE(pack.contains(name)) << name;
        EXPECT_NE(pack.at(name).kind, "sound") << name;
    }
    for (const std::string& name : hairsalon::namedParticles()) {
        ASSERT_TRUE(pack.contains(name)) << name;
        EXPECT_EQ(pack.at(name).kind, "particles") << name;
    }
    for (const std::string& name : hairsalon::namedSounds()) {
        // The quotes make a space at the end of a sound's name visible in the message; some names
        // do end in one.
        ASSERT_TRUE(pack.contains(name)) << '"' << name << '"';
        EXPECT_EQ(pack.at(name).kind, "sound") << name;
    }
}

// The sizes the layout and the hit tests are built around.
TEST(HairSalonCatalog, PictureSizesFitTheLayout) {
    const std::map<std::string, Asset> pack = manifest();
    // Gives (-1, -1) for a name that is not in the manifest instead of throwing. Whether the names
    // exist is the business of the test above.
    auto size = [&](const std::string& name) {
        auto found = pack.find(name);
        return found == pack.end() ? std::make_pair(-1, -1)
                                   : std::make_pair(found->second.width, found->second.height);
    };
    const auto strand = size("Straight_Hair_1.png");
    EXPECT_LT(strand.first, 209) << "narrower than the smallest root x";
    // All styles and frames must match the first strand picture, so that changing a strand's
    // picture does not change its size.
    for (int style = 1; style <= 3; ++style) {
        for (int frame = 1; frame <= 2; ++frame) {
            EXPECT_EQ(size(hairsalon::strandPicture(style, frame)), strand) << style << frame;
        }
    }
    const auto dot = size(hairsalon::kProbePicture);
    EXPECT_EQ(dot.first, dot.second);
    EXPECT_LE(size(hairsalon::kLeftArrowPicture).first, 64);
    EXPECT_LE(size(hairsalon::kRightArrowPicture).first, 64);
    EXPECT_LE(size(hairsalon::kBottlePicture).first, 150);
    for (const hairsalon::ToolSpec& tool : hairsalon::tools()) {
        EXPECT_LE(size(tool.picture).first, 200) << tool.name;
    }
    // The faces are compared with the normal one part by part, so swapping eyebrows or lips keeps
    // their size; the same goes for the open and closed eyes below.
    for (const hairsalon::FacePictures& face :
         {hairsalon::kHappyFace, hairsalon::kAngryFace, hairsalon::kSadFace}) {
        EXPECT_EQ(size(face.eyebrows), size(hairsalon::kNormalFace.eyebrows));
        EXPECT_EQ(size(face.lips), size(hairsalon::kNormalFace.lips));
    }
    EXPECT_EQ(size(hairsalon::kLeftEyeClosed), size(hairsalon::kLeftEyeOpen));
    EXPECT_EQ(size(hairsalon::kRightEyeClosed), size(hairsalon::kRightEyeOpen));
}

// Each run covers its first and last index. Together they span front strands 0 to 68 and back
// strands 0 to 66, which makes the 136 strands of a complete salon.
TEST(HairSalonTables, DefaultStyleRunsAsTheTableGroupsThem) {
    struct Run {
        bool front;
        int first;
        int last;
        int style;
    };
    for (const Run& run : {Run{true, 0, 1, 2}, Run{true, 2, 68, 3}, Run{false, 0, 13, 2},
                           Run{false, 14, 20, 1}, Run{false, 21, 21, 3}, Run{false, 22, 35, 2},
                           Run{false, 36, 65, 3}, Run{false, 66, 66, 2}}) {
        for (int i = run.first; i <= run.last; ++i) {
            const int style =
                run.front ? hairsalon::frontStyle()[i].style : hairsalon::backStyle()[i].style;
            EXPECT_EQ(style, run.style) << run.front << ' ' << i;
        }
    }
}

TEST(HairSalonTables, EachToolSetsItsOwnFlag) {
    // Flags do not follow the tool order: tool 4 sets flag 6, tool 6 sets flag 4, and 11 belongs
    // to no tool. Code must therefore go through the table's flag and not use a tool's index in
    // its place.
    const int flags[] = {0, 1, 2, 3, 6, 5, 4, 10, 7, 8, 9, 12};
    for (int k = 0; k < hairsalon::kToolCount; ++k) {
        EXPECT_EQ(hairsalon::tools()[k].flag, flags[k]) << hairsalon::tools()[k].name;
    }
}

// A shadow has its own place and need not lie at the tool's home: tool 9's is 2 to the left, tool
// 10's is 5 higher, and tool 2's is far below.
TEST(HairSalonTables, HomePlacesInPortrait) {
    struct Case {
        int tool;
        Vec2 home;
        Vec2 shadow;
    };
    for (const Case& c : {Case{0, {113, 206}, {113, 206}}, Case{2, {683, 175}, {643, -185}},
                          Case{9, {417, 205}, {415, 205}}, Case{10, {627, 205}, {627, 210}},
                          Case{11, {617, 190}, {617, 190}}}) {
        EXPECT_EQ(hairsalon::tools()[c.tool].home.value(), c.home) << c.tool;
        EXPECT_EQ(hairsalon::tools()[c.tool].shadow.value(), c.shadow) << c.tool;
    }
    EXPECT_EQ(hairsalon::bottleSlots()[0].shadow.value(), Vec2(89, 120));
    EXPECT_EQ(hairsalon::bottleSlots()[5].bottle.value(), Vec2(668, 200));
    EXPECT_EQ(hairsalon::bottleSlots()[5].shadow.value(), Vec2(672, 120));
}

TEST(HairStrandRules, TheDryerTurnsStrandsAwayAndOrdersTheNearOnesOnTop) {
    const Vec2 root(300, 700);
    // Angles run clockwise from straight up, as a sprite's rotation does. A dryer on the left
    // pushes the strand to the right, hence 90. One from below gives 360 and not 0, so a
    // comparison of angles has to allow for the full turn.
    EXPECT_NEAR(hairrules::pointingAwayFrom(root, {200, 700}), 90, 1e-4) << "from the left";
    EXPECT_NEAR(hairrules::pointingAwayFrom(root, {400, 700}), 270, 1e-4) << "from the right";
    EXPECT_NEAR(hairrules::pointingAwayFrom(root, {300, 800}), 180, 1e-4) << "from above";
    EXPECT_NEAR(hairrules::pointingAwayFrom(root, {300, 600}), 360, 1e-4) << "from below";
    // The cases fit 1800 less the distance, with the fraction dropped: 300 away gives 1500, 1798.5
    // away leaves 1.5 and gives 1, and 1799.5 away leaves 0.5 and gives 0. Nearer strands thus get
    // the higher order.
    EXPECT_EQ(hairrules::drawOrderNear(root, {300, 1000}), 1500);
    EXPECT_EQ(hairrules::drawOrderNear(root, {300, 700 - 1798.5f}), 1);
    EXPECT_EQ(hairrules::drawOrderNear(root, {300, 700 - 1799.5f}), 0) << "below 1";
}

TEST(HairSalonTables, FirstUseLinesAndLoopsByFlag) {
    // The dryer, the grow stick, the roll curler and the laser have no line of their own.
    for (int flag = 0; flag < hairsalon::kFlagCount; ++flag) {
        const bool silent = flag == hairsalon::DryerFlag || flag == hairsalon::GrowStickFlag ||
                            flag == hairsalon::RollCurlerFlag || flag == hairsalon::LaserFlag;
        // Both directions are checked: a silent flag must have a null line and the others must
        // have one, so code that plays the line has to expect null. The loop sound is there for
        // all flags.
        EXPECT_EQ(hairsalon::itemSounds()[flag].firstUseLine == nullptr, silent) << flag;
        EXPECT_NE(hairsalon::itemSounds()[flag].loopSound, nullptr) << flag;
    }
    // The spaces belong to the file names. The names are looked up exactly as written, so trimming
    // them would no longer match the manifest.
    EXPECT_STREQ(hairsalon::compliments()[8], "SO GOOD.mp3 ");
    EXPECT_STREQ(hairsalon::compliments()[9], "WOW .mp3");
    EXPECT_STREQ(hairsalon::compliments()[11], "TOO GOOD.mp3");
}

TEST(HairStrandRules, CutLengthsStrokesAndDraws) {
    // The distance is cut to whole units before the division: 40.9 becomes 40, and 40 / 300 is
    // about 0.133. In the next case the distance is about 0.71, which becomes 0.
    EXPECT_FLOAT_EQ(hairrules::cutLength({0, 0}, {0, 40.9f}, 300), 40.0f / 300);
    EXPECT_FLOAT_EQ(hairrules::cutLength({10, 10}, {10.5f, 10.5f}, 300), 0);
    EXPECT_NEAR(hairrules::strokeDirection({0, 0}, {0, 20}), 0, 1e-4) << "up";
    EXPECT_NEAR(hairrules::strokeDirection({0, 0}, {20, 0}), 90, 1e-4) << "right";
    EXPECT_NEAR(hairrules::strokeDirection({0, 0}, {0, -20}), 180, 1e-4) << "down";
    // Left is -90 here, while pointingAwayFrom gives 270 for the same direction, so the two
    // results cannot be compared directly.
    EXPECT_NEAR(hairrules::strokeDirection({0, 0}, {-20, 0}), -90, 1e-4) << "left";
    EXPECT_EQ(hairrules::unitDraw(0), 0);
    // The largest draw must stay below 1. Dividing it in float precision could round up to exactly
    // 1, which would put an index scaled from it one past the end.
    EXPECT_LT(hairrules::unitDraw(0xffffffffu), 1);
    EXPECT_FLOAT_EQ(hairrules::durationDraw(0, 0.3f, 0.6f), 0.3f);
    EXPECT_FLOAT_EQ(hairrules::durationDraw(0xffffffffu, 0.3f, 0.6f), 0.6f);
}

}  // namespace
