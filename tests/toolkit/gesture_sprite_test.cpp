/*
 * Checks two sticker sprites that can be dragged, pinched, twisted and closed. One test sends
 * touches through the dispatcher and shows that stickers in a scene stay still; the others call
 * the touch handlers directly with touches they build themselves. Close buttons are found by tag:
 * a sticker and its button share a number taken from a counter in the settings store, which
 * ReloadGestures sets back to 0. Several tests also change process-wide state, such as
 * selectedPhase and isIphone5, that has to be put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/actions/MoveBy.h"
#include "support/TouchInput.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/VekGestureSprite.h"
#include "toolkit/VekGestureSprite1.h"

namespace {

using engine::Rgba;
using engine::Vec2;

constexpr const char* kSticker = "LS_Level1.png";   // 240 × 240, #F9A8D4
constexpr const char* kClose = "Setting_Home.png";  // 90 × 90

class GestureSpriteTest : public toolkittest::ToolkitFixture {
  protected:
    // The director's renderer and selectedPhase outlive a test, so both are reset before the base
    // fixture takes the scene down.
    void TearDown() override {
        engine::Director::instance().setRenderer(nullptr);
        selectedPhase = 1;
        ToolkitFixture::TearDown();
    }
    // Asks for the store's instance on each call, so after closeInstance the value comes from disk
    // and not from memory.
    static int storedTag() {
        return engine::SettingsStore::instance().getInt(VekGestureSprite::kGestureTagKey);
    }
    // Makes a touch in design coordinates without telling the dispatcher; the test itself must
    // hand it to a handler.
    static engine::Touch* finger(int id, Vec2 at) {
        return engine::Touch::create(engine::TouchPoint::fromLocation(id, at));
    }
    // Keeps the touch's id, so the handlers see the same finger at a new place. To show a
    // two-finger gesture as one step, move both touches before calling touchesMoved.
    static void move(engine::Touch* touch, Vec2 to) {
        touch->moveTo(engine::TouchPoint::fromLocation(touch->id(), to));
    }
};

TEST_F(GestureSpriteTest, StickersDrawButNeitherRunNorAnswerFingers) {
    engine::Director::instance().setRenderer(&testsupport::glRenderer());
    std::vector<VekGestureSprite*> stickers;
    // The centres run from x = 150 to 630 in steps of 80, so the stickers overlap and the last one
    // lies under the finger that goes down at (630, 512).
    for (int i = 0; i < 7; ++i) {
        VekGestureSprite* sticker = VekGestureSprite::create(kSticker);
        ASSERT_NE(sticker, nullptr);
        sticker->setTouchEnabled(true);
        sticker->setPosition(150 + 80 * i, 512);
        scene_->addChild(sticker);
        stickers.push_back(sticker);
    }
    VekGestureSprite::ReloadGestures();
    bool fired = false;
    stickers[0]->runAction(engine::MoveBy::create(0.5f, {100, 0}));
    // Due after 0.1 s, well within the second stepped below, so a sticker that was running would
    // set the flag.
    stickers[0]->scheduleOnce([&fired](float) { fired = true; }, 0.1f, "probe");

    test::queueTouch(engine::TouchPhase::Began, 1, {630, 512});
    // Each phase gets a frame of its own, as a real finger would.
    stepFrames(1);
    test::queueTouch(engine::TouchPhase::Moved, 1, {500, 700});
    stepFrames(1);
    test::queueTouch(engine::TouchPhase::Ended, 1, {500, 700});
    stepSeconds(1);

    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(stickers[i]->isRunning());
        EXPECT_EQ(stickers[i]->position(), Vec2(150 + 80 * i, 512));
        EXPECT_FLOAT_EQ(stickers[i]->scaleX(), 1.0f);
        EXPECT_EQ(stickers[i]->parent(), scene_);
    }
    EXPECT_FALSE(fired);
    // The last sticker, drawn on top, shows at its place.
    EXPECT_EQ(testsupport::framePixel(630 + 100, 1024 - 512), (Rgba{0xF9, 0xA8, 0xD4, 255}));
}

TEST_F(GestureSpriteTest, CloseButtonStickersCountFromTheLastReload) {
    // A start value other than 0 makes the reset by ReloadGestures visible.
    engine::SettingsStore::instance().setInt(VekGestureSprite::kGestureTagKey, 5);
    VekGestureSprite::ReloadGestures();
    EXPECT_EQ(storedTag(), 0);
    engine::SettingsStore::closeInstance();  // the reload reached the disk
    EXPECT_EQ(storedTag(), 0);

    // Creating a sticker with a close picture adds one to the stored counter and gives the result
    // to both the sticker and its button.
    for (int expected = 1; expected <= 2; ++expected) {
        VekGestureSprite* sticker = VekGestureSprite::create(kSticker, kClose);
        ASSERT_NE(sticker, nullptr);
        EXPECT_EQ(sticker->tag(), expected);
        EXPECT_EQ(storedTag(), expected);
        EXPECT_TRUE(engine::Log::contains("START TAG : " + std::to_string(expected)));
        engine::Node* close = sticker->getChildByTag(expected);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->localZOrder(), 100);
        // In the sticker's own coordinates this is the top-right corner of the 240 by 240 picture.
        EXPECT_EQ(close->position(), Vec2(240, 240));
    }
    // A close picture that is missing leaves the sticker without a button.
    VekGestureSprite* bare = VekGestureSprite::create(kSticker, "no such button.png");
    ASSERT_NE(bare, nullptr);
    // The counter moves on even when the button's picture is missing, so the number after 1 and 2
    // is 3.
    EXPECT_EQ(bare->tag(), 3);
    EXPECT_EQ(bare->childCount(), 0u);
    EXPECT_EQ(VekGestureSprite::create("no such sticker.png"), nullptr);
}

TEST_F(GestureSpriteTest, CloseButtonsOfTheParentsStickersHideAndShow) {
    VekGestureSprite::ReloadGestures();
    std::vector<VekGestureSprite*> stickers;
    for (int i = 0; i < 3; ++i) {
        stickers.push_back(VekGestureSprite::create(kSticker, kClose));
        scene_->addChild(stickers.back());
    }
    // A call on one sticker reaches the buttons of all three under the same parent, whichever
    // sticker receives it.
    stickers[0]->HideCloseButton();
    for (VekGestureSprite* sticker : stickers) {
        EXPECT_FALSE(sticker->getChildByTag(sticker->tag())->isVisible());
    }
    stickers[2]->ShowCloseButton();
    for (VekGestureSprite* sticker : stickers) {
        EXPECT_TRUE(sticker->getChildByTag(sticker->tag())->isVisible());
    }
    // This leaves a gap at tag 2; the hide below must go past it to reach the button with tag 3.
    stickers[1]->removeFromParent();  // a missing sticker is skipped
    VekGestureSprite* loose = VekGestureSprite::create(kSticker);
    loose->HideCloseButton();  // no parent: nothing to do
    stickers[0]->HideCloseButton();
    EXPECT_FALSE(stickers[2]->getChildByTag(3)->isVisible());
}

TEST_F(GestureSpriteTest, ScaleLimitSettersSwapTheirRoles) {
    engine::Director::instance().setDesignResolution({1536, 2048});  // S = 2
    VekGestureSprite* sticker = VekGestureSprite::create(kSticker);
    // The default upper limit grows with the design scale: 2.5 × 2 = 5.
    EXPECT_FLOAT_EQ(sticker->upperScaleLimit(), 5.0f);
    EXPECT_FLOAT_EQ(sticker->lowerScaleLimit(), 1.0f);
    EXPECT_FLOAT_EQ(VekGestureSprite1::create(kSticker)->upperScaleLimit(), 2.0f);
    // SetMaxScale lands in the lower limit and SetMinScale in the upper; callers depend on this
    // pairing.
    sticker->SetMaxScale(0.7f);
    sticker->SetMinScale(4.0f);
    EXPECT_FLOAT_EQ(sticker->lowerScaleLimit(), 0.7f);
    EXPECT_FLOAT_EQ(sticker->upperScaleLimit(), 4.0f);
}

// The handlers nothing calls, driven directly.
TEST_F(GestureSpriteTest, HandlersDragWithinTheRangesAndPinchWithinTheLimits) {
    VekGestureSprite* sticker = VekGestureSprite::create(kSticker);
    scene_->addChild(sticker);
    sticker->setPosition(400, 500);
    engine::Touch* one = finger(1, {420, 510});
    sticker->touchesBegan({one}, nullptr);
    // The finger goes 50 right and 100 up, and the sticker by the same amount, from (400, 500) to
    // (450, 600). It keeps its offset from the finger and does not jump under it.
    move(one, {470, 610});
    sticker->touchesMoved({one}, nullptr);
    EXPECT_EQ(sticker->position(), Vec2(450, 600));
    move(one, {700, 950});  // outside both ranges: the sticker stays
    sticker->touchesMoved({one}, nullptr);
    EXPECT_EQ(sticker->position(), Vec2(450, 600));
    sticker->touchesEnded({one}, nullptr);
    EXPECT_TRUE(engine::Log::contains("touchcount0"));

    engine::Touch* a = finger(1, {400, 600});
    engine::Touch* b = finger(2, {500, 600});
    sticker->touchesBegan({a, b}, nullptr);
    move(a, {340, 600});
    move(b, {640, 600});  // three times as far apart: clamped to 2.5 S
    sticker->touchesMoved({a, b}, nullptr);
    EXPECT_FLOAT_EQ(sticker->scaleX(), 2.5f);
    sticker->SetScaleOff(true);
    // The fingers are now 210 apart instead of 300, which would shrink the sticker if scaling were
    // still on.
    move(a, {430, 600});
    sticker->touchesMoved({a, b}, nullptr);
    EXPECT_FLOAT_EQ(sticker->scaleX(), 2.5f);
    sticker->touchesCancelled({a, b}, nullptr);
}

TEST_F(GestureSpriteTest, ATwistTurnsTheStickerWithTheFinger) {
    VekGestureSprite* sticker = VekGestureSprite::create(kSticker);
    scene_->addChild(sticker);
    sticker->setPosition(400, 500);
    // isIphone5 is a global, so it is saved here and put back at the end. The checks in between
    // are all EXPECT, which carry on after a failure, so the last line is still reached.
    const bool tall = isIphone5;
    isIphone5 = false;
    engine::Touch* a = finger(1, {500, 500});  // east of the centre
    engine::Touch* b = finger(2, {300, 500});
    sticker->touchesBegan({a, b}, nullptr);
    move(a, {400, 600});  // a quarter turn counter-clockwise
    // The fingers are 200 apart before and after, so the scale stays 1. Rotation counts clockwise
    // as positive, which makes this quarter turn -90.
    move(b, {400, 400});
    sticker->touchesMoved({a, b}, nullptr);
    EXPECT_NEAR(sticker->rotation(), -90.0f, 1e-3);
    EXPECT_FLOAT_EQ(sticker->scaleX(), 1.0f);
    sticker->SetRotateOff(true);
    // Another quarter turn of the same finger, which must be ignored now that rotation is off.
    move(a, {300, 500});
    sticker->touchesMoved({a, b}, nullptr);
    EXPECT_NEAR(sticker->rotation(), -90.0f, 1e-3);
    isIphone5 = tall;
}

TEST_F(GestureSpriteTest, TheTwinMovesOnlyInTheFourthPhase) {
    VekGestureSprite1* sticker = VekGestureSprite1::create(kSticker);
    scene_->addChild(sticker);
    sticker->setPosition(400, 500);
    // Both rounds make the same move of (20, 20). Had phase 1 moved the sticker as well, it would
    // end at (440, 540).
    for (int phase : {1, 4}) {
        selectedPhase = phase;
        engine::Touch* one = finger(1, {400, 500});
        sticker->touchesBegan({one}, nullptr);
        move(one, {420, 520});
        sticker->touchesMoved({one}, nullptr);
        sticker->touchesEnded({one}, nullptr);
    }
    EXPECT_EQ(sticker->position(), Vec2(420, 520));
}

TEST_F(GestureSpriteTest, ALiftOnTheCloseButtonRemovesTheSticker) {
    VekGestureSprite::ReloadGestures();
    VekGestureSprite* sticker = VekGestureSprite::create(kSticker, kClose);
    scene_->addChild(sticker);
    sticker->setPosition(300, 300);  // its top-right corner, the button, is at (420, 420)
    // The 90-wide button centred on (420, 420) covers 375 to 465 both ways, so this finger is on
    // it.
    engine::Touch* one = finger(1, {410, 410});
    sticker->touchesBegan({one}, nullptr);
    sticker->touchesEnded({one}, nullptr);
    EXPECT_EQ(sticker->parent(), nullptr);

    VekGestureSprite* plain = VekGestureSprite::create(kSticker);
    scene_->addChild(plain);
    plain->addChild(engine::Node::create());  // a child, but none tagged like the sticker
    plain->touchesBegan({one}, nullptr);
    plain->touchesEnded({one}, nullptr);
    EXPECT_EQ(plain->parent(), scene_);
}

}  // namespace
