/*
 * Runs the jelly effects on real nodes and checks them frame by frame: how long they last, which
 * scales they pass and where they leave the node. A table drives the effects that end, through one
 * common signature and at several window sizes; the repeating pulses and hops are sampled at
 * chosen frames instead. Time is counted in frames of 1/60 s, and an action's first frame counts
 * as time zero, so a point t seconds in is seen at frame 60t + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/JellyEffects.h"

namespace {

using Effect = std::function<void(engine::Node*, float, float)>;

// Target is deduced from the effect's own parameter, so sprite and menu-item effects fit one
// table. The cast is unchecked: the node passed in must really be a Target, which the table's
// menuItem flag has to match.
template <typename Target>
Effect on(void (*effect)(Target*, float, float)) {
    return [effect](engine::Node* node, float t1, float t2) {
        effect(static_cast<Target*>(node), t1, t2);
    };
}

class JellyEffectsTest : public toolkittest::ToolkitFixture {
  protected:
    // A sprite and a menu item side by side, both at (100, 200).
    engine::Node* target(bool menuItem) {
        // One branch is cast to Node* because the conditional operator finds no common type for
        // two sibling pointer classes.
        engine::Node* node = menuItem ? static_cast<engine::Node*>(engine::MenuItem::create())
                                      : engine::Sprite::create();
        node->setPosition(100, 200);
        scene_->addChild(node);
        return node;
    }
    // Frames until the node has no running action; -1 after 10 s.
    int framesUntilIdle(engine::Node* node, float* minScaleY = nullptr) {
        for (int frame = 1; frame <= 600; ++frame) {
            stepFrames(1);
            // Keeps the minimum over the frames stepped here, so the caller must start it above
            // the scales it expects.
            if (minScaleY) {
                *minScaleY = std::min(*minScaleY, node->scaleY());
            }
            if (node->runningActionCount() == 0) {
                return frame;
            }
        }
        return -1;
    }
};

struct JellyCase {
    const char* name;
    Effect effect;
    bool menuItem;
    engine::Size window;
    float startScale;
    float t1;
    float t2;
    // Full length of the effect with this t1 and t2, for example 0.3 + 0.1 = 0.4 for SmartJelly.
    double seconds;
    float endX;
    float endY;
};

// With a 768 × 2048 window SX = 1, SY = 2 and S = 1.5, so every target of the table shows.
constexpr engine::Size kPortrait{768, 1024};
constexpr engine::Size kTall{768, 2048};
// Twice the size on both axes, so an effect that still ends at scale 1 here has a target free of
// the window factors.
constexpr engine::Size kDouble{1536, 2048};

TEST_F(JellyEffectsTest, EachJellyLastsItsStepsAndEndsAtItsDesignScale) {
    const JellyCase cases[] = {
        {"ShakingJelly", on(&JellyEffects::ShakingJelly), false, kPortrait, 0.5f, 0.1f, 0, 0.5, 1,
         1},
        {"ShakingJelly", on(&JellyEffects::ShakingJelly), false, kTall, 1, 0.1f, 9, 0.5, 1.5f,
         1.5f},
        {"ShakingJelly_menu", on(&JellyEffects::ShakingJelly_menu), true, kTall, 1, 0.2f, 0, 1.0,
         1.5f, 1.5f},
        {"ShakingJelly_Circle", on(&JellyEffects::ShakingJelly_Circle), false, kTall, 1, 0.1f, 0,
         0.5, 1.5f, 1.5f},
        {"ShakingJelly_Circle_Inner", on(&JellyEffects::ShakingJelly_Circle_Inner), true, kTall, 1,
         0.1f, 0, 0.5, 1.5f, 1.5f},
        {"ShakingJelly_Square", on(&JellyEffects::ShakingJelly_Square), false, kTall, 1, 0.1f, 0,
         0.5, 1, 2},
        {"ShakingJelly_Square_menu", on(&JellyEffects::ShakingJelly_Square_menu), true, kTall, 1,
         0.3f, 0.1f, 0.4, 1, 2},
        {"ShakingJelly_Square_inner", on(&JellyEffects::ShakingJelly_Square_inner), true, kDouble,
         0.5f, 0.3f, 0.1f, 0.4, 1, 1},
        {"SimpleJelly", on(&JellyEffects::SimpleJelly), false, kDouble, 0.5f, 0.1f, 5, 0.5, 1, 1},
        {"SmartJelly", on(&JellyEffects::SmartJelly), false, kTall, 1, 0.3f, 0.1f, 0.4, 1, 2},
        {"SmartJelly_Square", on(&JellyEffects::SmartJelly_Square), false, kTall, 1, 0.3f, 0.1f,
         0.4, 1, 2},
        {"SmartJelly_Circle", on(&JellyEffects::SmartJelly_Circle), false, kTall, 1, 0.3f, 0.1f,
         0.4, 1.5f, 1.5f},
        {"BouncingJelly", on(&JellyEffects::BouncingJelly), false, kPortrait, 1, 0.1f, 0.3f, 0.8, 1,
         1},
        {"BouncingJelly", on(&JellyEffects::BouncingJelly), false, kTall, 1, 0.1f, 0.3f, 0.8, 1, 2},
        {"BouncingJelly_Inner", on(&JellyEffects::BouncingJelly_Inner), false, kTall, 1, 0.1f, 0.3f,
         0.8, 1.5f, 1.5f},
        {"BouncingJelly_Square", on(&JellyEffects::BouncingJelly_Square), false, kTall, 1, 0.1f,
         0.3f, 0.6, 1, 2},
        {"BouncingJelly_Circle", on(&JellyEffects::BouncingJelly_Circle), false, kTall, 1, 0.1f,
         0.3f, 0.6, 1.5f, 1.5f},
    };
    for (const JellyCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(int(c.window.height)));
        engine::Director::instance().setDesignResolution(c.window);
        engine::Node* node = target(c.menuItem);
        node->setScale(c.startScale);
        c.effect(node, c.t1, c.t2);
        // Half a frame is added before the cast so that a product just under a whole number is not
        // cut down; the final 1 is the frame at time zero. 0.5 s gives 30 + 1 = 31.
        EXPECT_EQ(framesUntilIdle(node), static_cast<int>(c.seconds * 60 + 0.5) + 1);
        EXPECT_FLOAT_EQ(node->scaleX(), c.endX);
        EXPECT_FLOAT_EQ(node->scaleY(), c.endY);
        EXPECT_EQ(node->position(), engine::Vec2(100, 200));
        node->removeFromParent();
    }
}

TEST_F(JellyEffectsTest, ShakingJellyGrowsToOnePointTwoSFirst) {
    engine::Node* node = target(false);
    node->setScale(0.5f);
    JellyEffects::ShakingJelly(static_cast<engine::Sprite*>(node), 0.1f, 0);
    stepFrames(7);  // 0.1 s
    EXPECT_FLOAT_EQ(node->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(node->scaleY(), 1.2f);
}

TEST_F(JellyEffectsTest, BackOutStepsOvershootThenSettle) {
    engine::Node* node = target(true);
    float minScaleY = 10;
    JellyEffects::ShakingJelly_Square_menu(static_cast<engine::MenuItem*>(node), 0.3f, 0.1f);
    stepFrames(7);
    // T2 = 0.1 is the growing step here and T1 = 0.3 the settling one, so the peak falls on frame
    // 7.
    EXPECT_FLOAT_EQ(node->scaleY(), 1.4f);
    // Only frames after the peak enter the minimum, so the start scale cannot satisfy the check
    // below.
    framesUntilIdle(node, &minScaleY);
    EXPECT_LT(minScaleY, 0.99f);  // from 1.4 it swings below 1 before it settles
    EXPECT_FLOAT_EQ(node->scaleY(), 1.0f);
}

TEST_F(JellyEffectsTest, BouncingJellyJumpsAndLands) {
    engine::Node* node = target(false);
    JellyEffects::BouncingJelly(static_cast<engine::Sprite*>(node), 0.1f, 0.3f);
    // 0.3 s of waiting is 18 frames, each scale of 0.1 s is 6, and 6 more bring the node to the
    // top of the jump, 25 units up.
    stepFrames(1 + 18 + 6 + 6 + 6);  // the wait, two scales, half the jump
    EXPECT_NEAR(node->positionY(), 225.0f, 0.01f);
    framesUntilIdle(node);
    EXPECT_EQ(node->position(), engine::Vec2(100, 200));
}

TEST_F(JellyEffectsTest, IndicationPulsesForEverWaitingFirst) {
    struct Sample {
        int frame;
        float scale;
    };
    // T2 = 0.1, T1 = 0.2: wait to 0.1 s, up to 0.3 s, down to 0.5 s, then again.
    const Sample samples[] = {{7, 1}, {19, 1.05f}, {31, 1}, {37, 1}, {49, 1.05f}, {61, 1}};
    engine::Node* sprite = target(false);
    engine::Node* item = target(true);
    JellyEffects::Indication_Square(static_cast<engine::Sprite*>(sprite), 0.2f, 0.1f);
    JellyEffects::Indication_Square_menu(static_cast<engine::MenuItem*>(item), 0.2f, 0.1f);
    int frame = 0;
    for (const Sample& s : samples) {
        // Sample frames are absolute, so only the distance from the last one is stepped: 7, then
        // 19 - 7 = 12.
        stepFrames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(sprite->scaleX(), s.scale, 1e-5) << "frame " << s.frame;
        EXPECT_NEAR(item->scaleY(), s.scale, 1e-5) << "frame " << s.frame;
    }
    stepSeconds(10);
    // The wait and both scales belong to a single endless action, so the count stays at 1 however
    // long it runs.
    EXPECT_EQ(sprite->runningActionCount(), 1u);
}

TEST_F(JellyEffectsTest, PulsesStackAndTheBiggerOneGrowsFurther) {
    engine::Node* node = target(false);
    JellyEffects::Indication_Circle(static_cast<engine::Sprite*>(node), 0.2f, 0.1f);
    JellyEffects::Indication_Square(static_cast<engine::Sprite*>(node), 0.2f, 0.1f);
    // Starting a pulse does not stop one already running, so a caller that repeats the call adds
    // another endless action.
    EXPECT_EQ(node->runningActionCount(), 2u);
    engine::Node* other = target(false);
    JellyEffects::Indication_Square1(static_cast<engine::Sprite*>(other), 0.2f, 0.1f);
    stepFrames(19);
    EXPECT_FLOAT_EQ(other->scaleX(), 1.15f);
}

TEST_F(JellyEffectsTest, JumpingCircleTiltsBothWaysAndNeverRestsUpright) {
    engine::Node* node = target(false);
    // T2 = 0.2, T1 = 0.3: hops end at 0.5 s and 0.8 s, then every 0.8 s.
    JellyEffects::Jumping_Circle(static_cast<engine::Sprite*>(node), 0.3f, 0.2f);
    // Frame 61 is 1.0 s, the end of the second round's wait, and the tilt is still 5 there: a
    // round starts from the last tilt, not from upright.
    const std::pair<int, float> ends[] = {{31, -5}, {49, 5}, {61, 5}, {79, -5}, {97, 5}};
    int frame = 0;
    for (const auto& [at, degrees] : ends) {
        stepFrames(at - frame);
        frame = at;
        EXPECT_FLOAT_EQ(node->rotation(), degrees) << "frame " << at;
        EXPECT_NEAR(node->positionY(), 200.0f, 1e-3) << "frame " << at;
    }
    EXPECT_FLOAT_EQ(node->scaleX(), 1.1f);
    EXPECT_FLOAT_EQ(node->scaleY(), 1.0f);
}

TEST_F(JellyEffectsTest, VisibleEffectShowsAfterTheWaitAndShakyDoesNothing) {
    auto* sprite = static_cast<engine::Sprite*>(target(false));
    sprite->setVisible(false);
    // The wait is the last argument, 0.5 s: after 30 frames only 29/60 s have passed, and frame 31
    // shows the sprite. The 5 does not lengthen it.
    JellyEffects::Visible_Effect(sprite, 5, 0.5f);
    stepFrames(30);
    EXPECT_FALSE(sprite->isVisible());
    stepFrames(1);
    EXPECT_TRUE(sprite->isVisible());

    JellyEffects::Shaky(sprite, 1, 1);
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    JellyEffects::ShakingJelly(nullptr, 0.1f, 0);  // a missing picture is left alone
    JellyEffects::Indication_Square_menu(nullptr, 0.2f, 0);
}

}  // namespace
