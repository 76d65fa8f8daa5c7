/*
 * Plays the later care steps of the spa through the tray: tweezers, cucumber slices, steam and
 * powder. A test pages to the tool, presses its icon, moves the finger so that the tool's working
 * point meets its target, and reads the flags and stages that the view keeps for each step. Steps
 * that leave drops are finished with a towel, which moves the stage on once more. Tools stand away
 * from the finger, so most target points are corrected by a fixed offset.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/activities/spa_makeup/SpaFixture.h"

namespace {

using engine::Vec2;
using spatest::SpaFixture;

class SpaViewCareTest : public SpaFixture {
  protected:
    // The finger for the tweezers' tip (120 left of and 100 above it, in the scene layer) to
    // stand on a point of the face layer.
    static Vec2 tweezersOn(Vec2 facePoint) {
        // Hair positions belong to the character layer and finger positions to the view, so the
        // point is converted through world space. A tip wanted at (300, 600) in the view puts the
        // finger at (420, 500).
        const Vec2 tip = view()->toNodeSpace(view()->characterLayer()->toWorldSpace(facePoint));
        return tip + Vec2(120, -100);
    }
    // Slices go on the eyes' markers; the slice in hand stands 50 above the finger.
    void placeSlice(int plate, const engine::Sprite* marker) {
        press(view()->plate(plate));
        moveTo(marker->position() - Vec2(0, 50));
        lift();
    }
};

TEST_F(SpaViewCareTest, TweezersPluckTheSixHairsWithTheirTip) {
    SpaView* v = startOpen();
    toPage(3);
    clearAudio();
    press(v->tweezersIcon());
    EXPECT_FALSE(v->tweezersIcon()->isVisible());
    EXPECT_FALSE(eyesClosed());
    // A near miss comes first: 30 units off, the hair must keep its size.
    moveTo(tweezersOn(v->leftHair(0)->position() + Vec2(0, 30)));
    EXPECT_GT(v->leftHair(0)->scale(), 0) << "the tip is beside the hair";
    moveTo(tweezersOn(v->leftHair(0)->position()));
    EXPECT_EQ(v->leftHair(0)->scale(), 0);
    EXPECT_TRUE(played("eyebrow hair pick.mp3"));
    for (int i = 1; i < spa::kHairsPerSide; ++i) {
        moveTo(tweezersOn(v->leftHair(i)->position()));
    }
    for (int i = 0; i < spa::kHairsPerSide; ++i) {
        // Checked before each hair on the right, so the brows may count as cleared only with the
        // very last one.
        EXPECT_FALSE(v->browsCleared);
        moveTo(tweezersOn(v->rightHair(i)->position()));
    }
    EXPECT_TRUE(v->browsCleared);
    EXPECT_TRUE(v->steps.tweezerStepDone);
    EXPECT_FALSE(v->tweezersInHand);
    EXPECT_TRUE(v->tweezersIcon()->isVisible());
    EXPECT_EQ(timesPlayed("WONDERFUL .mp3"), 1u);
    lift();
    // Picked again, the tweezers only follow the finger.
    press(v->tweezersIcon());
    // The step is done, so passing over a hair again must neither take the tool away nor repeat
    // the praise.
    moveTo(tweezersOn(v->rightHair(0)->position()));
    EXPECT_TRUE(v->tweezersInHand);
    lift();
    EXPECT_EQ(timesPlayed("WONDERFUL .mp3"), 1u);
}

TEST_F(SpaViewCareTest, SlicesGoOnTheEyesAndWashOffFromSixHundredUp) {
    SpaView* v = startOpen();
    toPage(4);
    stepSeconds(0.5);  // the page change sends the eye slices down for 1 s
    press(v->plate(2));
    EXPECT_FALSE(v->plate(2)->isVisible());
    EXPECT_TRUE(v->leftEyeMarker()->isVisible());
    EXPECT_TRUE(v->rightEyeMarker()->isVisible());
    moveTo({600, 300});
    lift();
    EXPECT_TRUE(v->plate(2)->isVisible()) << "a slice let go away from the markers goes back";
    EXPECT_FALSE(v->leftEyeMarker()->isVisible());

    clearAudio();
    placeSlice(2, v->leftEyeMarker());
    EXPECT_TRUE(v->leftSlicePlaced);
    EXPECT_EQ(v->leftSlice()->position(), v->leftEyeMarker()->position());
    EXPECT_TRUE(played("Cucumber put.mp3"));
    EXPECT_FALSE(v->plate(2)->isVisible());
    press(v->plate(3));
    EXPECT_FALSE(v->leftEyeMarker()->isVisible()) << "only the free eye's marker shows";
    EXPECT_TRUE(v->rightEyeMarker()->isVisible());
    moveTo(v->rightEyeMarker()->position() - Vec2(0, 50));
    // The second slice completes the stage while the finger is still down, without waiting for the
    // lift.
    EXPECT_EQ(v->cucumberStage, 1);
    EXPECT_TRUE(played("VERY NATURAL .mp3"));
    // The burst comes with a delay: silent at this moment, heard within 0.85 s.
    EXPECT_FALSE(played("particleSound.mp3"));
    lift();
    stepSeconds(0.85);
    EXPECT_TRUE(played("particleSound.mp3"));

    // Shower 15: the spray probe stands 190 above the finger and 110 to its left.
    clearAudio();
    press(v->showerIcon(3));
    const Vec2 slice = v->leftSlice()->position();
    // Puts the probe at the slice's x and y 599, one unit too low, where even four moves wash
    // nothing.
    rub(Vec2(slice.x + 110, 599 - 190), 4);
    EXPECT_FALSE(v->slicesWashed);
    EXPECT_EQ(v->blueMask()->opacity(), 255);
    // At y 600 the moves count. Three are not enough and the fourth washes the slices off, which
    // also takes the shower out of the hand.
    rub(Vec2(slice.x + 110, 600 - 190), 3);
    EXPECT_FALSE(v->slicesWashed);
    rub(Vec2(slice.x + 110, 600 - 190), 1);
    EXPECT_TRUE(v->slicesWashed);
    EXPECT_EQ(v->cucumberStage, 2);
    EXPECT_FALSE(v->showerInHand);
    EXPECT_TRUE(played("Cucumber pick out.mp3"));
    EXPECT_TRUE(played("WOW .mp3"));
    lift();
    // The drops appear only after a pause, so the towel cannot be used straight away.
    EXPECT_FALSE(v->drop(0)->isVisible());
    stepSeconds(1.05);
    EXPECT_TRUE(v->drop(0)->isVisible());
    stepSeconds(1.0);
    EXPECT_TRUE(v->plate(2)->isVisible());
    EXPECT_TRUE(v->plate(3)->isVisible());

    wipeDrops(v->towelIcon(3));
    EXPECT_EQ(v->cucumberStage, 3);
    EXPECT_TRUE(v->steps.cucumberStepDone);
}

TEST_F(SpaViewCareTest, APageChangeSendsTheSlicesDownAndBringsThePlatesBack) {
    SpaView* v = startOpen();
    toPage(4);
    stepSeconds(0.5);
    placeSlice(2, v->leftEyeMarker());
    ASSERT_TRUE(v->leftSlicePlaced);
    // Read before the page change, as the slice's slide down is measured from here.
    const float y = v->leftSlice()->positionY();
    toPage(5);
    EXPECT_FALSE(v->leftSlicePlaced);
    EXPECT_TRUE(v->plate(2)->isVisible());
    // The 0.6 s inside toPage() and this wait together outlast the 1 s slide.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(v->leftSlice()->positionY(), y - 1200);
    toPage(4);
    stepSeconds(0.5);
    press(v->plate(2));
    EXPECT_TRUE(v->leftEyeMarker()->isVisible()) << "the left eye is free again";
    lift();
}

TEST_F(SpaViewCareTest, SteamingNeedsEightyOneMovesInOneDrag) {
    SpaView* v = startOpen();
    toPage(5);
    const Vec2 overFace(380, 500);
    press(v->steamerIcon());
    EXPECT_TRUE(eyesClosed());
    EXPECT_TRUE(audio().isEffectPlaying(v->steamSoundId));
    rub(overFace, 80);
    EXPECT_EQ(v->_steamCNT, 80);
    lift();
    // Lifting the finger discards the 80 moves. The next drag needs the full 81 of its own, one
    // more than the limit.
    EXPECT_EQ(v->_steamCNT, 0);
    EXPECT_EQ(v->steamStage, 0);
    EXPECT_FALSE(audio().isEffectPlaying(v->steamSoundId));

    clearAudio();
    press(v->steamerIcon());
    rub(overFace, 81);
    stepFrames(1);
    EXPECT_FALSE(v->steamerInHand);
    EXPECT_EQ(v->steamStage, 1);
    EXPECT_TRUE(played("I LOVE THE STEAM .mp3"));
    EXPECT_EQ(v->towelIcon(4)->opacity(), 255);
    EXPECT_TRUE(v->drop(3)->isVisible());
    lift();
    wipeDrops(v->towelIcon(4));
    EXPECT_EQ(v->steamStage, 2);
    EXPECT_TRUE(v->steps.steamStepDone);
    EXPECT_TRUE(played("VERY NICE .mp3"));
}

TEST_F(SpaViewCareTest, PowderCountsFiftyOneMovesAcrossDrags) {
    SpaView* v = startOpen();
    toPage(6);
    const Vec2 overFace(380, 450);
    press(v->powderIcon());
    rub(overFace, 30);
    lift();
    press(v->powderIcon());
    rub(overFace, 20);
    // Unlike steam, powder keeps its count when the finger lifts: 30 + 20 = 50, and the 51st move
    // completes the step.
    EXPECT_EQ(v->_powderCNT, 50);
    EXPECT_FALSE(v->steps.powderStepDone);
    clearAudio();
    rub(overFace, 1);
    EXPECT_TRUE(v->steps.powderStepDone);
    EXPECT_FALSE(v->powderInHand);
    EXPECT_EQ(v->powderIcon()->opacity(), 255);
    lift();
    stepSeconds(1.05);
    EXPECT_TRUE(played("particleSound.mp3")) << "the burst's own sound, no voice line";
}

TEST_F(SpaViewCareTest, WithoutTheFaceAreaNothingCountsOnTheFace) {
    // Has to come before the view is built, since that is when the picture is looked for and the
    // log line written.
    withoutFiles({"SpaV-Cream-Mask.png"});
    engine::Log::clear();
    SpaView* v = startOpen();
    EXPECT_EQ(v->blueMask(), nullptr);
    EXPECT_TRUE(engine::Log::contains("SpaV-Cream-Mask.png"));
    press(v->showerIcon(0));
    rub(kShowering, 5);
    EXPECT_EQ(v->sprayProbe()->runningActionCount(), 0u);
    lift();
    toPage(5);
    press(v->steamerIcon());
    // 90 moves for steam and 60 for powder would be enough with the face area present, so a count
    // of 0 and an unfinished step are due to its absence.
    rub({380, 500}, 90);
    EXPECT_EQ(v->_steamCNT, 0);
    lift();
    toPage(6);
    press(v->powderIcon());
    rub({380, 450}, 60);
    EXPECT_FALSE(v->steps.powderStepDone);
    lift();
}

}  // namespace
