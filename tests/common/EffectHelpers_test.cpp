/*
 * Runs the scale and move effects on a node in a live scene and steps time by hand, then checks
 * scale, position and the actions still running. The tap pulse is compared frame by frame with a
 * curve computed here, the others at chosen moments. The last test needs no scene: it calls the
 * sound helpers and reads back what the audio engine recorded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/EffectHelpers.h"
#include "common/SoundHelpers.h"
#include "engine/actions/Ease.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace {

// Creates the node on first use and puts it in a newly run scene, so that stepping frames advances
// its actions; later calls in the same test return the same node.
class EffectHelpersTest : public gwtest::DirectorFixture {
  protected:
    engine::Node* node() {
        if (!node_) {
            node_ = engine::Node::create();
            runNewScene()->addChild(node_);
        }
        return node_;
    }
    engine::Node* node_ = nullptr;
};

// Back-out eased pulse: 1.1 S at half time of the inner sequence, S at the end.
float expectedTapScale(double t, float from) {
    // Back-out easing passes 1 before it settles, so the inner time can exceed 0.4 and the scale
    // dip below 1: eased 1.1 gives inner 0.44 and 1.1 - 0.1 * 0.24 / 0.2 = 0.98.
    double eased = engine::easeTime(engine::EaseKind::BackOut, static_cast<float>(t / 0.4));
    double inner = eased * 0.4;  // seconds into the two-step sequence
    if (inner < 0.2) {
        return static_cast<float>(from + (1.1 - from) * inner / 0.2);
    }
    return static_cast<float>(1.1 + (1.0 - 1.1) * (inner - 0.2) / 0.2);
}

TEST_F(EffectHelpersTest, TapEffectFollowsTheEasedPulseAndEndsAtS) {
    node()->setScale(1.2f);
    TapEffect(node());
    for (int frame = 1; frame <= 24; ++frame) {
        stepFrames(1);
        // The first tick advances the action by 0.
        double t = (frame - 1) * kFrame;
        EXPECT_NEAR(node()->scaleX(), expectedTapScale(t, 1.2f), 2e-3) << "frame " << frame;
    }
    // Carries the action past its 0.4 s, after which the scale must be exact and the action gone.
    stepFrames(2);
    EXPECT_FLOAT_EQ(node()->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node()->scaleY(), 1.0f);
    EXPECT_EQ(node()->runningActionCount(), 0u);
}

// The second tap starts while the first is still changing the scale, so an end value taken from
// the current scale would drift away from 1.
TEST_F(EffectHelpersTest, TwoQuickTapsEndAtS) {
    node()->setScale(1.2f);
    TapEffect(node());
    stepFrames(5);
    TapEffect(node());
    stepFrames(40);
    EXPECT_FLOAT_EQ(node()->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node()->scaleY(), 1.0f);
}

TEST_F(EffectHelpersTest, TagsSitWhereOtherCodeLooksThemUp) {
    TapEffect(node());
    // 555 marks the sequence inside the easing, so the node itself has no action of that tag.
    EXPECT_EQ(node()->getActionByTag(kTapEffectTag), nullptr);
    ScaleInOutEffect(node());
    ScaleInOutEffect(node());
    EXPECT_NE(node()->getActionByTag(kScalePulseTag), nullptr);
    stepFrames(600);
    // Two endless pulses side by side, plus nothing left of the tap.
    EXPECT_EQ(node()->runningActionCount(), 2u);
}

TEST_F(EffectHelpersTest, PulseOnceEndsAndTheDelayedPulseWaitsForNone) {
    ScaleInOutEffectOnce(node());
    EXPECT_NE(node()->getActionByTag(kScalePulseTag), nullptr);
    // A pulse is running, so the delayed form adds nothing.
    ScaleInOutEffect(node(), 0.1f);
    EXPECT_EQ(node()->runningActionCount(), 1u);
    // Long enough for the single pulse to finish and be removed.
    stepSeconds(0.5);
    EXPECT_EQ(node()->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(node()->scaleX(), 1.0f);

    // Starting from 2 shows that the pulse builds on the node's own scale: 0.5 s after the 1 s
    // delay it stands near 2.1.
    node()->setScale(2.0f);
    ScaleInOutEffect(node(), 1.0f);
    stepSeconds(1.5);
    EXPECT_NEAR(node()->scaleX(), 2.1f, 5e-3);
}

TEST_F(EffectHelpersTest, ToolGoesHomeThenAwayAndItsShadowShows) {
    engine::Node* shadow = engine::Node::create();
    node()->parent()->addChild(shadow);
    shadow->setVisible(false);
    MoveToPositionEffect(shadow, engine::Vec2(10, 10), 0);
    ToolBackToPositionEffect(node(), shadow, engine::Vec2(100, 50), 0.5f);
    // The two steps bracket the switch: at 1.45 s the tool is at home and the shadow hidden, at
    // 1.6 s the tool is far off screen and the shadow visible.
    stepSeconds(1.45);
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_NEAR(node()->positionX(), 100, 3);
    stepSeconds(0.15);
    EXPECT_EQ(node()->position(), engine::Vec2(200000, 200000));
    EXPECT_TRUE(shadow->isVisible());
}

TEST(SoundHelpers, PlayTheirEffects) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.reset();
    TapSound();
    TapButtonSound();
    PopupOpenSound();
    PopupCloseSound();
    PutSound();
    ToolEntrySound();
    for (const char* file : {"Other button.mp3", "Tap Button.mp3", "window pop up open.mp3",
                             "window pop up close.mp3", "put sound.mp3", "tool entry.mp3"}) {
        EXPECT_TRUE(audio.played(file)) << file;
    }
    // The sparkle follows the game's random stream.
    engine::Random::seedAll(7);
    uint32_t pick = engine::Random::game().arc4random() % 4;
    engine::Random::seedAll(7);
    PlaySparkle();
    const char* sparkles[] = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"};
    EXPECT_TRUE(audio.played(sparkles[pick]));
    for (const engine::AudioCall& call : audio.calls()) {
        EXPECT_FALSE(call.loop) << call.file;
    }
}

}  // namespace
