/*
 * Plays the sticker transfer by touch and checks its fixed order: napkin in, rub, lift, remover,
 * peel. The helpers build on each other: open() comes first, napkinIn() leaves a finger down on
 * the napkin, rubMoves() drags that finger, and lift() raises it, which moves the scene on to the
 * remover step. Progress is read from the stage, the markers and the sticker's opacity. The ways
 * out through done, back and previous have tests of their own.
 */
#include <gtest/gtest.h>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/FinalViewScene.h"
#include "activities/tattoo_piercing/SkingPartScene.h"
#include "engine/actions/Action.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "support/ActivityFixture.h"
#include "support/SceneProbe.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;

class SkinPartTest : public testsupport::ActivityFixture<SkingPartScene> {
  protected:
    SkingPartScene* open() {
        start();
        stepSeconds(0.2);
        // Cleared after the first 0.2 seconds, so sounds made by the opening do not count in the
        // tests.
        clearAudio();
        return view();
    }
    // The napkin brought in and a finger put on it.
    void napkinIn() {
        tapOn(view()->napkinItem());
        stepSeconds(0.6);
        // A failed ASSERT returns from this helper only. The calling test carries on, so its later
        // failures may stem from this one.
        ASSERT_EQ(view()->napkin()->position(), Vec2(460, 610));
        touch(engine::TouchPhase::Began, {{0, view()->toWorldSpace({460, 610})}});
    }
    void rubMoves(int n) {
        for (int i = 0; i < n; ++i) {
            // Switches between x 461 and 460, so each event brings a new position while staying
            // close to the napkin at (460, 610).
            const Vec2 p(i % 2 == 0 ? 461.0f : 460.0f, 600);
            touch(engine::TouchPhase::Moved, {{0, view()->toWorldSpace(p)}});
        }
    }
    void lift() { touch(engine::TouchPhase::Ended, {{0, view()->toWorldSpace({460, 600})}}); }
};

TEST_F(SkinPartTest, TheBuildStartsAtTheNapkinStep) {
    SkingPartScene* s = open();
    EXPECT_EQ(s->stage(), SkingPartScene::kNapkinStep);
    EXPECT_EQ(s->sticker()->opacity(), 50);
    EXPECT_EQ(s->napkin()->position(), s->napkinParking());
    EXPECT_EQ(s->hand()->position(), Vec2(50, 710));
    EXPECT_GT(s->hand()->runningActionCount(), 0u);
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
}

TEST_F(SkinPartTest, StepsOutOfOrderDoNothing) {
    SkingPartScene* s = open();
    // The remover and the sticker are tapped before the napkin's step is done; neither may make a
    // sound or change anything.
    tapOn(s->removerItem());
    EXPECT_EQ(s->removerMarker(), 0);
    tapOn(s->sticker());
    EXPECT_EQ(s->sticker()->opacity(), 50);
    EXPECT_TRUE(playedEffects().empty());
    tapOn(s->napkinItem());
    EXPECT_EQ(s->napkinMarker(), 10);
    stepSeconds(0.6);
    clearAudio();
    // Only once, and only while the napkin is parked.
    tapOn(s->napkinItem());
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(s->napkin()->position(), Vec2(460, 610));
}

TEST_F(SkinPartTest, SixtyFiveCountedMovesRubTheStickerIn) {
    SkingPartScene* s = open();
    napkinIn();
    // Each counted move adds 3 to the opacity: 50 + 64 * 3 = 242. Move 65 would give 245 but goes
    // to full opacity and sets the marker to 100. The buttons still wait for the lift.
    rubMoves(64);
    EXPECT_EQ(s->sticker()->opacity(), 242);
    EXPECT_EQ(s->rubMarker(), 0);
    EXPECT_FALSE(s->levelButton()->isVisible());
    EXPECT_FALSE(s->backItem()->parent()->isVisible());
    rubMoves(1);
    EXPECT_EQ(s->sticker()->opacity(), 255);
    EXPECT_EQ(s->rubMarker(), 100);
    lift();
    EXPECT_TRUE(s->levelButton()->isVisible());
    EXPECT_TRUE(s->backItem()->parent()->isVisible());
    EXPECT_EQ(s->stage(), SkingPartScene::kRemoverStep);
    EXPECT_EQ(s->rubMarker(), 500);
    stepSeconds(1.1);
    EXPECT_EQ(s->hand()->position(), Vec2(50, 550));
    stepSeconds(1.0);
    EXPECT_NEAR(s->napkin()->positionX(), 3750, 1e-2);
    // About 6666.67, far outside the screen.
    EXPECT_NEAR(s->napkin()->positionY(), 1024.0f / 768 * 5000, 1e-2);
}

TEST_F(SkinPartTest, MovesOffTheNapkinCountNothing) {
    SkingPartScene* s = open();
    napkinIn();
    // (700, 300) is well away from the napkin, so the drag neither counts nor pulls the napkin
    // along.
    for (int i = 0; i < 10; ++i) {
        touch(engine::TouchPhase::Moved, {{0, s->toWorldSpace({700, 300})}});
    }
    EXPECT_EQ(s->sticker()->opacity(), 50);
    EXPECT_EQ(s->napkin()->position(), Vec2(460, 610));
}

TEST_F(SkinPartTest, TheRemoverThenTheStickerPeelsIt) {
    SkingPartScene* s = open();
    napkinIn();
    rubMoves(65);
    lift();
    tapOn(s->removerItem());
    EXPECT_EQ(s->removerMarker(), 10);
    EXPECT_EQ(s->hand()->position(), Vec2(460, 590));
    clearAudio();
    // The same tap did nothing before the remover was used. Now that the remover's marker is 10 it
    // peels the sticker and raises the marker to 11.
    tapOn(s->sticker());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    EXPECT_EQ(s->sticker()->opacity(), 0);
    EXPECT_EQ(s->stage(), SkingPartScene::kPeeled);
    EXPECT_EQ(s->removerMarker(), 11);
    EXPECT_EQ(s->hand()->position(), Vec2(100000, 100000));
    EXPECT_GT(s->doneItem()->runningActionCount(), 0u);
}

TEST_F(SkinPartTest, DoneOpensTheFinalViewAtOnceFromAnyStage) {
    SkingPartScene* s = open();
    // Tapped while still at the napkin step. The final view replaces the scene within a frame and
    // without a transition.
    tapOn(s->doneItem());
    stepFrames(1);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    EXPECT_NE(shelltest::shownLayer<FinalViewScene>(), nullptr);
}

TEST_F(SkinPartTest, BackAndPreviousLeadToTheBodyParts) {
    SkingPartScene* s = open();
    tapOn(s->backItem());
    stepFrames(1);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    EXPECT_NE(shelltest::shownLayer<BoddyPartScene>(), nullptr);

    // The first scene has been replaced, so its pointer must not be used again; s is taken from a
    // new start.
    s = open();
    tapOn(s->previousButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    // A second tap is lost with input off.
    tapOn(s->previousButton());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1u);
    // The fade is looked for after a short wait, which is why input has to go off as soon as
    // previous is tapped.
    stepSeconds(0.35);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
}

}  // namespace
