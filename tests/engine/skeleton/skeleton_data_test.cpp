/*
 * Checks the skeleton code without drawing: parsing an atlas and a JSON skeleton, playing
 * animations on tracks, and reading back bones, slots and bounds. The fixture loads one shared
 * SkeletonData, then builds a Skeleton that holds the pose and an AnimationState that holds the
 * playback. The two meet only in step(), which advances the state and applies it, so the skeleton
 * shows a new time only after that call. Separate tests give the loaders malformed text and load a
 * skeleton from the asset pack.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/ReleasePool.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A file that cannot be opened gives an empty string rather than an error here, so the failure
// surfaces later, in the parser.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(GW_TEST_FIXTURES) + "/skeleton/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Atlas girlAtlas() {
    Atlas atlas;
    std::string error;
    // EXPECT is needed because the function returns a value; the ASSERT macros return without one
    // and would not compile here.
    EXPECT_TRUE(Atlas::parse(readFixture("girl.atlas"), atlas, error)) << error;
    return atlas;
}

class SkeletonDataTest : public ::testing::Test {
  protected:
    // The data must load first, since the skeleton and the state are both built from it. If the
    // ASSERT fails, googletest skips the test body, so tests can use both without checking;
    // TearDown still runs, and resetting an empty optional does nothing.
    void SetUp() override {
        std::string error;
        data = SkeletonData::create(readFixture("girl.json"), girlAtlas(), 1.0f, error);
        ASSERT_NE(data, nullptr) << error;
        skeleton.emplace(data);
        state.emplace(*data);
    }
    // The skeleton and the state were built on the data, so they go before the drain, which may
    // free it.
    void TearDown() override {
        state.reset();
        skeleton.reset();
        ReleasePool::instance().drain();
    }
    // Advances frame by frame but applies once at the end, so the skeleton gets just the final
    // pose and none of those in between.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            state->update(kFrame);
        }
        state->apply(*skeleton);
    }
    // A track with nothing on it gives an empty name, so a comparison fails with a readable
    // message instead of reading through a null entry.
    std::string currentName(size_t track) const {
        const TrackEntry* e = state->current(track);
        return e ? e->animation->name() : "";
    }

    SkeletonData* data = nullptr;
    // Optional because neither object can be built until SetUp has loaded the data.
    std::optional<Skeleton> skeleton;
    std::optional<AnimationState> state;
};

TEST_F(SkeletonDataTest, AnimationsKeepFileOrderWithTheirDurations) {
    const std::pair<const char*, double> expected[] = {
        {"Idle", 2.0}, {"Idle_EB", 1.5}, {"Happy", 1.8}, {"Tap", 1.2}};
    ASSERT_EQ(data->animations().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(data->animations()[i].name(), expected[i].first);
        EXPECT_DOUBLE_EQ(data->animations()[i].duration(), expected[i].second);
    }
    // Names are matched by case: "Idle" exists, "idle" does not.
    EXPECT_EQ(data->findAnimation("idle"), nullptr);
}

TEST_F(SkeletonDataTest, BonesFollowInterpolatedKeysThroughTheirParents) {
    state->setAnimation(0, "Idle", false);
    step(60);  // 1.0 s: the body has turned 45 degrees counter-clockwise
    const Bone* arm = skeleton->findBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(skeleton->findBone("body")->rotation, 45.0f);
    // The arm's bone lies 100 from the body's at (0, 500). At 45 degrees that gives 100 * cos 45 =
    // 70.7107 for x and 500 + 70.7107 for y; after the full 90 degrees it is (0, 600).
    EXPECT_NEAR(arm->worldX(), 70.7107f, 1e-3);
    EXPECT_NEAR(arm->worldY(), 570.7107f, 1e-3);
    step(120);  // past the end: a non-looping entry holds its last pose
    EXPECT_NEAR(arm->worldX(), 0.0f, 1e-3);
    EXPECT_NEAR(arm->worldY(), 600.0f, 1e-3);

    state->setAnimation(0, "Idle_EB", true);
    step(45 + 90);  // 2.25 s into a 1.5 s loop: 0.75 s, half way
    EXPECT_NEAR(skeleton->findBone("body")->x, 15.0f, 1e-3);
    // The turn left by Idle must not leak into the next animation: once Idle_EB is applied, the
    // rotation is back at 0.
    EXPECT_FLOAT_EQ(skeleton->findBone("body")->rotation, 0.0f);
    EXPECT_EQ(skeleton->findBone("leg"), nullptr);
}

TEST_F(SkeletonDataTest, QueuedEntriesStartWhenThePreviousEnds) {
    state->setAnimation(1, "Idle", false);
    state->addAnimation(1, "Tap", false, 0);
    state->addAnimation(1, "Happy", false, 0);
    EXPECT_TRUE(state->hasQueued(1));
    EXPECT_FALSE(state->hasQueued(0));
    // Frame 119 is 1.983 s, the last one inside Idle's 2.0 s. The change must come exactly on
    // frame 120, even though adding 1/60 repeatedly need not give precisely 2.0.
    step(119);
    EXPECT_EQ(currentName(1), "Idle");
    step(1);  // 2.0 s
    EXPECT_EQ(currentName(1), "Tap");
    step(72);  // Tap's 1.2 s
    EXPECT_EQ(currentName(1), "Happy");
    EXPECT_FALSE(state->hasQueued(1));
    // With nothing queued, a finished entry stays on its track instead of leaving it empty, so
    // current(1) is still there to be asked.
    step(108);  // Happy's 1.8 s: finished, still current
    EXPECT_EQ(currentName(1), "Happy");
    EXPECT_TRUE(state->current(1)->finished());

    // Queued behind a finished entry, the next one starts on the next step.
    state->addAnimation(1, "Tap", false, 0);
    EXPECT_TRUE(state->hasQueued(1));
    step(1);
    EXPECT_EQ(currentName(1), "Tap");

    // setAnimation drops the queue; unknown names and tracks change nothing.
    state->addAnimation(1, "Idle", false, 0);
    state->setAnimation(1, "Idle_EB", false);
    EXPECT_FALSE(state->hasQueued(1));
    // A rejected call must return null before it touches the track, so Idle_EB stays current and
    // nothing is queued.
    EXPECT_EQ(state->setAnimation(1, "Dance", false), nullptr);
    EXPECT_EQ(state->addAnimation(1, "Dance", false, 0), nullptr);
    // Tracks count from 0, so kMaxTracks is the first index out of range.
    EXPECT_EQ(state->setAnimation(AnimationState::kMaxTracks, "Idle", false), nullptr);
    EXPECT_EQ(currentName(1), "Idle_EB");
    EXPECT_FALSE(state->hasQueued(1));
}

TEST_F(SkeletonDataTest, AttachmentKeysAndSetupPose) {
    const Slot* arm = skeleton->findSlot("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->attachment()->name(), "hand");
    EXPECT_FLOAT_EQ(arm->color.a, 128.0f / 255.0f);
    state->setAnimation(0, "Happy", false);
    // Attachments switch at their key with no blending: frame 53 is 0.883 s and still shows the
    // old hand, while frame 54 reaches the key at 0.9 s.
    step(53);
    EXPECT_EQ(arm->attachment()->name(), "hand");
    step(1);  // 0.9 s
    EXPECT_EQ(arm->attachment()->name(), "hand_open");

    EXPECT_TRUE(skeleton->setAttachment("arm", "hand"));
    EXPECT_EQ(arm->attachment()->name(), "hand");
    // An attachment that does not fit the slot and a slot that does not exist both return false
    // and leave the current attachment in place.
    EXPECT_FALSE(skeleton->setAttachment("arm", "body"));
    EXPECT_FALSE(skeleton->setAttachment("tail", "hand"));
    EXPECT_EQ(arm->attachment()->name(), "hand");
    EXPECT_TRUE(skeleton->setAttachment("arm", ""));
    EXPECT_EQ(arm->attachment(), nullptr);
    skeleton->setToSetupPose();
    EXPECT_EQ(arm->attachment()->name(), "hand");
    // The setup pose restores bones as well as slots, so the scale that Happy animates is back at
    // 1.
    EXPECT_FLOAT_EQ(skeleton->findBone("body")->scaleX, 1.0f);
}

TEST_F(SkeletonDataTest, BoundsCoverTheShownRegions) {
    EXPECT_EQ(skeleton->bounds(), Rect(-200, 0, 400, 1000));
    state->setAnimation(0, "Happy", false);
    step(108);  // body doubled about its bone at (0, 500); the arm's region changed too
    const Rect box = skeleton->bounds();
    // The resting box spans x -200..200 and y 0..1000. Doubling about (0, 500) gives -200 * 2 =
    // -400 for the left edge, 500 - 2 * 500 = -500 for the bottom and 500 + 2 * 500 = 1500 for the
    // top.
    EXPECT_FLOAT_EQ(box.minX(), -400.0f);
    EXPECT_FLOAT_EQ(box.minY(), -500.0f);
    EXPECT_FLOAT_EQ(box.maxY(), 1500.0f);
    skeleton->setAttachment("body", "");
    skeleton->setAttachment("arm", "");
    EXPECT_EQ(skeleton->bounds(), Rect());
}

TEST(SkeletonRegion, StrippedRegionSitsInsideItsOriginalBox) {
    const Atlas atlas = girlAtlas();
    const AtlasRegion* region = atlas.findRegion("hand_open");
    ASSERT_NE(region, nullptr);
    // Texture coordinates are pixels divided by the page size, here 512 x 1024.
    EXPECT_FLOAT_EQ(region->u, 400.0f / 512.0f);
    EXPECT_FLOAT_EQ(region->v2, 110.0f / 1024.0f);
    RegionAttachment r("hand_open");
    r.setRegion(*region);
    r.width = 50;
    r.height = 60;
    // Called once the region and both sizes are set, because the corners checked below depend on
    // all of them.
    r.updateOffset();
    Vec2 c[4];
    r.corners(AffineTransform::identity(), c);
    // The full 50 x 60 box would run from (-25, -30) to (25, 30). The checked corners show 5
    // missing on the right as well as on the left, and nothing missing above or below.
    EXPECT_EQ(c[0], Vec2(-20, -30));  // 5 stripped on the left of a 50-wide picture
    EXPECT_EQ(c[2], Vec2(20, 30));
}

TEST(SkeletonLoad, MalformedFilesAreRejected) {
    // The texts are kept minimal so that each fails for its own reason: a wrong root, no bones,
    // names that point to nothing, a word in place of a number, an unsupported timeline, a colour
    // that is not hex, and a document cut short.
    const char* bad[] = {
        "",
        "[1, 2]",
        "{\"bones\": []}",
        "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}",
        "{\"bones\": [{\"name\": \"a\", \"x\": \"left\"}]}",
        "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"z\"}]}",
        "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\"}],"
        " \"skins\": {\"default\": {\"s\": {\"missing\": {}}}}}",
        "{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"A\": {\"bones\": {\"q\": {}}}}}",
        "{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"A\": {\"bones\": {\"a\": "
        "{\"shear\": []}}}}}",
        "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\", "
        "\"color\": \"red\"}]}",
        "{\"bones\": [{\"name\": \"a\"}",
    };
    for (const char* json : bad) {
        std::string error;
        EXPECT_EQ(SkeletonData::create(json, girlAtlas(), 1.0f, error), nullptr) << json;
        // Returning null is not enough; the caller must also get a reason, since that text is what
        // the other tests print on failure.
        EXPECT_FALSE(error.empty()) << json;
    }
    // Besides empty text, these cover a page size of 0, which would make the texture coordinates
    // divide by zero, a position with one number, and a region on a page that never gave its size.
    const char* badAtlases[] = {"", "page.png\nsize: 0,0\nr\n  xy: 0,0\n",
                                "page.png\nsize: 64,64\nr\n  xy: 1\n",
                                "page.png\nr\n  xy: 0,0\n  size: 2,2\n"};
    for (const char* text : badAtlases) {
        Atlas atlas;
        std::string error;
        EXPECT_FALSE(Atlas::parse(text, atlas, error)) << text;
    }
    // A plain TEST has no fixture to empty the pool, so objects left there by the loads are
    // released here.
    ReleasePool::instance().drain();
}

TEST(SkeletonLoad, AssetPackSkeletonLoads) {
    const std::string folder = std::string(GW_ASSET_PACK) + "/Vek/";
    // A missing file reads as empty text, so the ASSERT on the parse below stops the test and
    // prints the parser's message.
    const auto read = [&](const char* name) {
        std::ifstream in(folder + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(Atlas::parse(read("Chratures copy.atlas"), atlas, error)) << error;
    SkeletonData* data = SkeletonData::create(read("Chratures copy.json"), atlas, 1.0f, error);
    ASSERT_NE(data, nullptr) << error;
    ASSERT_NE(data->findAnimation("Idle_EB"), nullptr);
    EXPECT_DOUBLE_EQ(data->findAnimation("Idle_EB")->duration(), 1.5);
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.bounds(), Rect(-200, 0, 400, 1000));
    ReleasePool::instance().drain();
}

}  // namespace
