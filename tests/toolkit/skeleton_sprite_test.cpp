#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonNode.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SkeletonSprite.h"

namespace {

class SkeletonSpriteTest : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        girl_ = engine::SkeletonNode::create("girl.json", "girl.atlas");
        ASSERT_NE(girl_, nullptr);
        scene_->addChild(girl_);
        sprite_ = SkeletonSprite::create("Icon-Small.png", girl_);
        ASSERT_NE(sprite_, nullptr);
    }

    engine::SkeletonNode* girl_ = nullptr;
    SkeletonSprite* sprite_ = nullptr;
};

TEST_F(SkeletonSpriteTest, IsAddedToTheSkeletonAndRefusesAMissingPicture) {
    EXPECT_EQ(sprite_->parent(), girl_);
    EXPECT_EQ(sprite_->getSkeletonNode(), girl_);
    EXPECT_EQ(SkeletonSprite::create("no such picture.png", girl_), nullptr);
    EXPECT_EQ(girl_->children().size(), 1u);
}

// The arm's bone (at (100, 500)) rises 60 units over 1.2 s ("Tap"); the sprite rides on it with
// its offset, in the same frame.
TEST_F(SkeletonSpriteTest, FollowsAMovingBoneEveryFrame) {
    girl_->setAnimation(0, "Tap", false);
    sprite_->AttachBone("arm", 5, -7);
    ASSERT_NE(sprite_->GetBone(), nullptr);
    const engine::Bone* arm = girl_->findBone("arm");
    for (int frame = 0; frame < 80; frame += 20) {
        stepFrames(20);
        EXPECT_FLOAT_EQ(sprite_->positionX(), arm->worldX() + 5);
        EXPECT_FLOAT_EQ(sprite_->positionY(), arm->worldY() - 7);
    }
    EXPECT_EQ(sprite_->position(), engine::Vec2(105, 553));
}

// Each axis takes the other axis's bone scale and offset; rotation is offset minus bone.
TEST_F(SkeletonSpriteTest, ScaleAxesAreSwappedAndRotationIsOffsetMinusBone) {
    sprite_->AttachBone("body", 0, 0, 0.5f, 0.25f, 30);
    engine::Bone* body = girl_->findBone("body");
    girl_->unscheduleUpdate();  // the pose set here stays
    body->scaleX = 2;
    body->scaleY = 3;
    body->rotation = 10;
    stepFrames(1);
    EXPECT_FLOAT_EQ(sprite_->scaleX(), 3 + 0.25f);
    EXPECT_FLOAT_EQ(sprite_->scaleY(), 2 + 0.5f);
    EXPECT_FLOAT_EQ(sprite_->rotation(), 30 - 10);
}

TEST_F(SkeletonSpriteTest, FollowFlagsSwitchEachPropertyOff) {
    sprite_->AttachBone("arm");
    sprite_->CanUpdatePosition(false);
    sprite_->CanUpdateRotation(false);
    sprite_->setPosition(1, 2);
    sprite_->setRotation(45);
    stepFrames(2);
    EXPECT_EQ(sprite_->position(), engine::Vec2(1, 2));
    EXPECT_FLOAT_EQ(sprite_->rotation(), 45);
    EXPECT_FLOAT_EQ(sprite_->scaleX(), 1);  // the arm's scale, still followed
}

TEST_F(SkeletonSpriteTest, AnUnknownBoneAttachesNothingAndTheSpriteStays) {
    sprite_->setPosition(40, 50);
    std::string name = "tail";
    sprite_->AttachBone(name, 5, 5);
    name = "arm";  // the sprite keeps its own copy of the name
    EXPECT_EQ(sprite_->GetBone(), nullptr);
    stepFrames(3);
    EXPECT_EQ(sprite_->position(), engine::Vec2(40, 50));
}

TEST_F(SkeletonSpriteTest, TakenOffItsSkeletonItFollowsNoMore) {
    sprite_->AttachBone("arm");
    stepFrames(1);
    sprite_->retain();
    sprite_->removeFromParent();
    scene_->addChild(sprite_);
    sprite_->release();
    sprite_->setPosition(3, 4);
    girl_->removeFromParent();
    stepFrames(2);  // the skeleton and its bones are gone; the sprite must not touch them
    EXPECT_EQ(sprite_->position(), engine::Vec2(3, 4));
}

}  // namespace
