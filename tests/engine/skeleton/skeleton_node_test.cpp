/*
 * Checks SkeletonNode, a scene node that loads a skeleton with its atlas, steps its tracks as
 * frames pass and draws the result. The fixture points the file search at the skeleton fixtures
 * and restores the old paths afterwards, because Files, Log and TextureCache are global and would
 * carry state into other tests. Some tests query a node directly, one runs it in a scene for
 * timing, and one renders frames and compares single pixels with colours worked out from the pose.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"

using namespace engine;

namespace {

class SkeletonNodeTest : public gwtest::DirectorFixture {
  protected:
    // The GL context is requested before a test loads a node. The log is cleared last, so lines
    // written during set-up do not upset the tests that count them.
    void SetUp() override {
        DirectorFixture::SetUp();
        testsupport::glContext();
        saved_ = Files::instance().searchPaths();
        Files::instance().setSearchPaths({std::string(GW_TEST_FIXTURES) + "/skeleton"});
        Log::clear();
    }
    // The texture cache is emptied last, after the base class has taken down its own state, so no
    // atlas page stays cached for the next test.
    void TearDown() override {
        Files::instance().setSearchPaths(saved_);
        DirectorFixture::TearDown();
        TextureCache::instance().removeAll();
    }
    // Gives null when loading fails, so each test asserts on the result before using it.
    static SkeletonNode* girl() { return SkeletonNode::create("girl.json", "girl.atlas"); }

  private:
    std::vector<std::string> saved_;
};

TEST_F(SkeletonNodeTest, ReportsAnimationsInFileOrder) {
    SkeletonNode* node = girl();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->animationNames(),
              (std::vector<std::string>{"Idle", "Idle_EB", "Happy", "Tap"}));
    EXPECT_DOUBLE_EQ(node->animationDuration("Tap"), 1.2);
    // An unknown name gives a duration of 0 instead of an error, and the lookup is sensitive to
    // case.
    EXPECT_DOUBLE_EQ(node->animationDuration("tap"), 0.0);
    EXPECT_NE(node->findSlot("arm"), nullptr);
    EXPECT_EQ(node->findBone("tail"), nullptr);
}

TEST_F(SkeletonNodeTest, MissingOrMalformedFilesGiveNullWithOneLogLine) {
    // The last row names a file that opens but is not an atlas, so the failure has to come from
    // parsing and not from a missing file.
    const std::pair<const char*, const char*> cases[] = {
        {"nobody.json", "girl.atlas"},
        {"girl.json", "nobody.atlas"},
        {"broken.json", "girl.atlas"},
        {"girl.json", "girl.json"},
    };
    for (const auto& [json, atlas] : cases) {
        Log::clear();
        EXPECT_EQ(SkeletonNode::create(json, atlas), nullptr) << json << " " << atlas;
        // Together the two counts demand one line from SkeletonNode and none from anywhere else,
        // so a lower layer must not log the same failure again.
        EXPECT_EQ(Log::count("SkeletonNode"), 1u) << json << " " << atlas;
        EXPECT_EQ(Log::records().size(), 1u) << json << " " << atlas;
    }
}

TEST_F(SkeletonNodeTest, BoundingBoxFollowsTheDrawnAttachmentsNotTheAnchor) {
    SkeletonNode* node = girl();
    ASSERT_NE(node, nullptr);
    node->setAnchorPoint({0.5f, 1.0f});
    node->setPosition(252, -120);
    node->setScale(0.5f);
    // The skeleton's bounds are (-200, 0, 400, 1000). Halved and moved by (252, -120) they give
    // (152, -120, 200, 500); the anchor set above must not shift them.
    EXPECT_EQ(node->boundingBox(), Rect(152, -120, 200, 500));
    EXPECT_TRUE(node->boundingBox().containsPoint({252, 6}));
    node->setRotation(90);  // clockwise: the figure now lies towards +x
    const Rect turned = node->boundingBox();
    // A clockwise quarter turn maps (x, y) to (y, -x). The height 0..500 becomes x 252..752, and
    // the width -100..100 puts the lowest y at -120 - 100 = -220.
    EXPECT_NEAR(turned.minX(), 252, 1e-3);
    EXPECT_NEAR(turned.maxX(), 752, 1e-3);
    EXPECT_NEAR(turned.minY(), -220, 1e-3);
    node->setAttachment("body", "");
    node->setAttachment("arm", "");
    EXPECT_TRUE(node->boundingBox().isEmpty());
    // With nothing attached the box holds no point at all, not even the node's own position.
    EXPECT_FALSE(node->boundingBox().containsPoint({252, -120}));
}

TEST_F(SkeletonNodeTest, TracksStepWithTheFrames) {
    Scene* scene = runNewScene();
    SkeletonNode* node = girl();
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    node->setAnimation(1, "Idle", false);
    node->addAnimation(1, "Tap", false, 0);
    EXPECT_TRUE(node->hasQueuedAnimation(1));
    stepSeconds(1.0);
    const Bone* arm = node->findBone("arm");
    EXPECT_NEAR(arm->worldX(), 70.71f, 0.6f);  // about 45 degrees into the turn
    EXPECT_NEAR(arm->worldY(), 570.71f, 0.6f);
    // Now 2.05 s in total, just past Idle's 2.0 s, so the queued Tap has taken over.
    stepSeconds(1.05);
    ASSERT_NE(node->current(1), nullptr);
    EXPECT_EQ(node->current(1)->animation->name(), "Tap");
    EXPECT_FALSE(node->hasQueuedAnimation(1));
    // Tap ends at about 3.2 s and the clock reads 3.55 s. With nothing queued, the finished entry
    // stays current.
    stepSeconds(1.5);
    EXPECT_EQ(node->current(1)->animation->name(), "Tap");
    EXPECT_TRUE(node->current(1)->finished());
}

TEST_F(SkeletonNodeTest, DrawsItsRegionsFromTheAtlasPage) {
    SkeletonNode* node = girl();
    ASSERT_NE(node, nullptr);
    node->setPosition(384, 0);
    node->setScale(0.5f);
    node->setAnchorPoint({0.5f, 1.0f});
    Renderer& renderer = testsupport::glRenderer();
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    node->visit(renderer, AffineTransform::identity(), 0);
    // The body spans x 284..484 and y 0..500; the frame's rows count from the top.
    EXPECT_EQ(testsupport::framePixel(384, 1024 - 250), (Rgba{255, 0, 0, 255}));
    // One sample beside the body and one above its top at 500; both must show the cleared
    // background.
    EXPECT_EQ(testsupport::framePixel(600, 1024 - 250), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(testsupport::framePixel(384, 1024 - 600), (Rgba{0, 0, 0, 255}));
    // The hand (50 x 50 at bone (100, 500), scaled by half) is green at the slot's half alpha.
    const Rgba hand = testsupport::framePixel(434, 1024 - 250);
    // The sample is the hand's centre, at x 384 + 100 * 0.5 = 434. Green at alpha 128/255 over the
    // red body leaves 127 red and adds 128 green; the tolerance of 2 absorbs rounding in the
    // blend.
    EXPECT_NEAR(hand.r, 127, 2);
    EXPECT_NEAR(hand.g, 128, 2);
    // The node's opacity must reach its regions: the pixel that was red now shows the background
    // of a fresh frame.
    node->setOpacity(0);
    renderer.beginFrame();
    node->visit(renderer, AffineTransform::identity(), 0);
    EXPECT_EQ(testsupport::framePixel(384, 1024 - 250), (Rgba{0, 0, 0, 255}));
}

}  // namespace
