/*
 * Drives the spa's washing steps with simulated touches: soaping, showering, drying with a towel
 * and spreading a cream mask. Most tests open the spa, press a tool icon, rub it over the face,
 * step the clock and then read opacities, stages and sounds from the live view. Foam and mask
 * opacity serve as the progress counters, and the stage fields remember how far each chain got
 * when the tray page changes. The order matters, since a wash needs foam or a mask to remove and a
 * towel can only be picked up at full opacity.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "tests/activities/spa_makeup/SpaFixture.h"
#include "toolkit/HintAnimation.h"

namespace {

using engine::Vec2;
using spatest::SpaFixture;

class SpaViewWashTest : public SpaFixture {
  protected:
    // Uncovers every mask probe but `skip` (-1: none): the eraser's last stamp of a move lands
    // next to the previous touch point, shifted by (-70, +100).
    void rubProbes(int skip) {
        // Each probe takes two moves: the first sets the previous touch point and the second draws
        // a stroke of 3 units, long enough to stamp. For a probe centred at (300, 300) the finger
        // goes to (370, 200), and the shift of (-70, +100) brings the stamp back to (300, 300).
        for (int k = 0; k < spa::kProbeCount; ++k) {
            if (k == skip) {
                continue;
            }
            const engine::Rect probe = view()->probeRect(k);
            const Vec2 finger = Vec2(probe.midX(), probe.midY()) + Vec2(70, -100);
            moveTo(finger);
            moveTo(finger + Vec2(3, 0));
        }
    }
    int probesHit() const {
        int hits = 0;
        for (bool hit : view()->probeHit) {
            hits += hit ? 1 : 0;
        }
        return hits;
    }
    // The alpha of the mask cover at a point of the face layer.
    static int coverAlpha(Vec2 facePoint) {
        engine::Image* image = view()->maskCover()->readImage();
        const int x = static_cast<int>(facePoint.x);
        // Scene y grows upwards while image rows count from the top, so the row is mirrored. In an
        // image 1000 high, y = 300 reads row 699.
        const int row = image->height() - 1 - static_cast<int>(facePoint.y);
        // Four bytes make a pixel and alpha is the last of them. The point must lie inside the
        // image, as nothing here checks the range.
        return image->data()[(static_cast<size_t>(row) * image->width() + x) * 4 + 3];
    }
};

TEST_F(SpaViewWashTest, TheFoamFillsOnThe241stMoveAndTheSoapLetsGo) {
    SpaView* v = startOpen();
    clearAudio();
    press(v->soapIcon(3));
    EXPECT_EQ(v->soapIcon(2)->opacity(), 0);
    // Each move adds one to the foam's opacity, so 240 moves give 240. The next move does not give
    // 241 but jumps to 255 and finishes the step.
    rub(kSoaping, 240);
    EXPECT_EQ(v->foam()->opacity(), 240);
    EXPECT_TRUE(v->soapInHand);
    EXPECT_TRUE(played("soap rub.mp3"));
    rub(kSoaping, 1);
    EXPECT_EQ(v->foam()->opacity(), 255);
    EXPECT_FALSE(v->soapInHand);
    EXPECT_TRUE(v->soapApplied);
    EXPECT_EQ(v->soapStage, 1);
    EXPECT_TRUE(played("GOOD JOB .mp3"));
    EXPECT_EQ(v->soapIcon(2)->opacity(), 255);
    EXPECT_EQ(v->soapIcon(2)->localZOrder(), 1);
    EXPECT_EQ(v->soapIcon(3)->localZOrder(), 2);
    EXPECT_EQ(v->soapIcon(2)->runningActionCount(), 0u) << "the pulse stops";
    EXPECT_EQ(v->nextButton()->scaleX(), 1);
    lift();
}

TEST_F(SpaViewWashTest, PageZeroBurstsComeBackAfterAPageChangeButItsLinesDoNot) {
    SpaView* v = startOpen();
    clearAudio();
    fillFoam();
    stepSeconds(0.25);
    EXPECT_EQ(timesPlayed("particleSound.mp3"), 1u);
    EXPECT_EQ(timesPlayed("GOOD JOB .mp3"), 1u);
    toPage(1);
    EXPECT_EQ(v->soapStage, 0);
    EXPECT_EQ(v->foam()->opacity(), 0) << "the page change wipes the foam";
    toPage(0);
    fillFoam();
    EXPECT_EQ(v->soapStage, 1);
    stepSeconds(0.25);
    EXPECT_EQ(timesPlayed("particleSound.mp3"), 2u);
    // The burst sound is counted twice but the spoken line once: the page change resets the stage,
    // not the memory that the line was spoken.
    EXPECT_EQ(timesPlayed("GOOD JOB .mp3"), 1u);
}

TEST_F(SpaViewWashTest, ASoapLetGoEarlyBringsBackThePulseAndTheHint) {
    SpaView* v = startOpen();
    press(v->soapIcon(3));
    rub(kSoaping, 10);
    EXPECT_EQ(v->foam()->opacity(), 10);
    lift();
    EXPECT_EQ(v->soapIcon(2)->opacity(), 255);
    EXPECT_EQ(v->soapIcon(2)->runningActionCount(), 1u);
    EXPECT_EQ(v->hint()->hand()->position(), Vec2(215, 39));
    EXPECT_TRUE(eyesClosed()) << "the blink starts again";
    // A blink keeps the eyes shut for 0.4 s, so 0.45 s is just enough to see them open again.
    stepSeconds(0.45);
    EXPECT_FALSE(eyesClosed());
}

TEST_F(SpaViewWashTest, EveryMoveOverTheFaceAddsOneMoreTick) {
    SpaView* v = startOpen();
    v->foam()->setOpacity(255);
    clearAudio();
    press(v->showerIcon(0));
    EXPECT_TRUE(played("Shower1.mp3"));
    EXPECT_TRUE(audio().isEffectPlaying(v->showerSoundId));
    rub(kShowering, 5);
    // Each move over the face leaves its own action running on the spray probe, and the foam loses
    // 3 for each one: 5 moves take 15, from 255 to 240.
    EXPECT_EQ(v->sprayProbe()->runningActionCount(), 5u);
    stepSeconds(2.0);
    EXPECT_EQ(v->foam()->opacity(), 255 - 5 * 3);
    moveTo({100, 650});
    EXPECT_EQ(v->sprayProbe()->runningActionCount(), 0u) << "off the face the ticks end";
    // Waits longer than the first round of ticks took, to show that leaving the face really ended
    // them and did not just delay them.
    stepSeconds(2.5);
    EXPECT_EQ(v->foam()->opacity(), 240);
    lift();
}

TEST_F(SpaViewWashTest, EightyFourTicksWashAFullFoamAndTheShowerLetsGo) {
    SpaView* v = startOpen();
    v->foam()->setOpacity(255);
    press(v->showerIcon(0));
    rub(kShowering, 83);
    stepSeconds(2.0);
    // 83 ticks of 3 take 249, which leaves 6. No more moves follow, so the rest must go through
    // ticks that keep coming while the finger rests on the face.
    EXPECT_EQ(v->foam()->opacity(), 6);
    EXPECT_FALSE(v->washFinished);
    // The log is emptied here so that the message found below can only come from the last ticks.
    engine::Log::clear();
    stepSeconds(0.65);
    EXPECT_TRUE(v->washFinished);
    EXPECT_EQ(v->foam()->opacity(), 0);
    EXPECT_TRUE(engine::Log::contains("Shower Done"));
    EXPECT_FALSE(v->showerInHand);
    EXPECT_FALSE(audio().isEffectPlaying(v->showerSoundId));
    EXPECT_EQ(v->dirt(0)->opacity(), 0);
    EXPECT_EQ(v->towelIcon(0)->opacity(), 255);
    EXPECT_EQ(v->showerIcon(0)->opacity(), 255);
    EXPECT_EQ(v->nextButton()->scaleX(), 1);
    for (int d = 0; d < spa::kDropCount; ++d) {
        EXPECT_TRUE(v->drop(d)->isVisible());
        EXPECT_EQ(v->drop(d)->runningActionCount(), 2u);
    }
    EXPECT_TRUE(played("COOL SHOWER.mp3"));
    // The touch is still down after the shower let go, so the probe's position is noted to prove
    // that later moves no longer drag it.
    const Vec2 parked = v->sprayProbe()->position();
    rub(kShowering, 3);
    EXPECT_EQ(v->sprayProbe()->position(), parked) << "further moves of the touch do nothing";
    lift();
}

TEST_F(SpaViewWashTest, AThinFoamIsWashedOffInsteadOfComingBack) {
    SpaView* v = startOpen();
    press(v->soapIcon(3));
    rub(kSoaping, 1);
    lift();
    ASSERT_EQ(v->foam()->opacity(), 1);
    press(v->showerIcon(0));
    rub(kShowering, 1);
    // One tick takes 3 from a foam of 1. As opacities are bytes, a plain subtraction would wrap to
    // 254 and the foam would look full again, so the wash has to end at 0 instead.
    stepSeconds(2.05);
    EXPECT_EQ(v->foam()->opacity(), 0);
    EXPECT_TRUE(v->washFinished);
    EXPECT_FALSE(v->showerInHand);
    lift();
}

TEST_F(SpaViewWashTest, BothMasksWashOnTheBlueOnesCount) {
    SpaView* v = startOpen();
    toPage(2);
    v->greenMask()->setOpacity(100);
    press(v->showerIcon(2));
    EXPECT_EQ(v->blueMask()->opacity(), 255) << "shower 8 resets the blue mask";
    rub(kShowering, 63);
    stepSeconds(2.0);
    EXPECT_EQ(v->blueMask()->opacity(), 255 - 126);
    // 63 ticks of 2 take 126 from both masks. Blue goes from 255 to 129, while green goes from 100
    // to -26, which a byte holds as 230. Green passing zero does not end the wash; only blue's
    // count does.
    EXPECT_EQ(v->greenMask()->opacity(), (100 - 126) & 0xff) << "opacities are bytes";
    EXPECT_FALSE(v->washFinished);
    stepSeconds(2.1);
    EXPECT_TRUE(v->washFinished);
    EXPECT_EQ(v->blueMask()->opacity(), 255);
    EXPECT_EQ(v->greenMask()->opacity(), 255);
    EXPECT_EQ(v->blueMask()->localZOrder(), -10);
    EXPECT_EQ(v->greenMaskStage, 0) << "no mask was applied";
    lift();
}

TEST_F(SpaViewWashTest, ATowelFinishesOnlyOnceNoDropTrickles) {
    SpaView* v = startOpen();
    fillFoam();
    washFoam();
    ASSERT_EQ(v->soapStage, 2);
    clearAudio();
    press(v->towelIcon(0));
    // This point is away from the drops, so the towel meets none and stays in hand while they
    // still trickle.
    moveTo({700, 300});
    EXPECT_TRUE(v->towelInHand) << "no drop was met";
    lift();
    wipeDrops(v->towelIcon(0));
    EXPECT_FALSE(v->towelInHand);
    EXPECT_EQ(v->soapStage, 3);
    EXPECT_TRUE(v->steps.soapStepDone);
    EXPECT_TRUE(played("towel.mp3"));
    EXPECT_TRUE(played("VERY NICE .mp3"));
    for (int i = 0; i < spa::kTowelCount; ++i) {
        EXPECT_EQ(v->towelIcon(i)->opacity(), 150);
    }
    // With no drop trickling, a towel finishes at its first move.
    v->towelIcon(1)->setOpacity(255);
    toPage(1);
    press(v->towelIcon(1));
    moveTo({700, 300});
    EXPECT_FALSE(v->towelInHand);
    EXPECT_EQ(v->blueMaskStage, 0) << "page 1's chain was not waiting for its towel";
    lift();
}

TEST_F(SpaViewWashTest, TheBlueMaskNeedsAllTwentyNineProbes) {
    SpaView* v = startOpen();
    toPage(1);
    clearAudio();
    press(v->blueCreamIcon());
    EXPECT_TRUE(played("APPLY THE MASK .mp3"));
    EXPECT_FALSE(v->blueCreamIcon()->isVisible());
    EXPECT_EQ(v->blueMask()->localZOrder(), 31);
    EXPECT_EQ(v->blueMask()->opacity(), 255);
    // Leaving out one probe shows that 28 hits are not enough. The second pass goes over all of
    // them again, but only probe 6 is new, so that one completes the mask.
    rubProbes(6);
    EXPECT_EQ(probesHit(), 28);
    EXPECT_FALSE(v->blueMaskApplied);
    EXPECT_TRUE(played("green mask.mp3"));
    rubProbes(-1);
    EXPECT_TRUE(v->blueMaskApplied);
    EXPECT_EQ(v->blueMaskStage, 1);
    EXPECT_FALSE(v->blueCreamInHand);
    EXPECT_TRUE(played("GREAT MASK .mp3"));
    EXPECT_TRUE(v->blueCreamIcon()->isVisible());
    lift();

    // Leaving the page before the wash sets the chain back and the mask behind the face.
    toPage(2);
    // A mask that was applied but not washed loses its stage, so 1 falls back to 0 here.
    EXPECT_EQ(v->blueMaskStage, 0);
    EXPECT_EQ(v->blueMask()->localZOrder(), -6);
}

TEST_F(SpaViewWashTest, TheBlueMaskChainEndsWithItsTowel) {
    SpaView* v = startOpen();
    toPage(1);
    press(v->blueCreamIcon());
    rubProbes(-1);
    lift();
    ASSERT_EQ(v->blueMaskStage, 1);
    clearAudio();
    press(v->showerIcon(1));
    rub(kShowering, 63);
    // The first round of 63 ticks takes only 126 of the mask's 255, so the wait is more than twice
    // as long to let the repeated ticks finish the job.
    stepSeconds(4.2);
    EXPECT_TRUE(v->washFinished);
    EXPECT_EQ(v->blueMaskStage, 2);
    EXPECT_FALSE(v->blueMaskApplied);
    EXPECT_EQ(v->dirt(1)->opacity(), 0);
    EXPECT_TRUE(played("GOOD JOB .mp3"));
    lift();

    // Applied again after its wash, the chain keeps its stage when the page changes.
    press(v->blueCreamIcon());
    rubProbes(-1);
    lift();
    EXPECT_EQ(v->blueMaskStage, 1);
    // The sounds were cleared after the first application, so a count of 0 means that the second
    // one stayed silent.
    EXPECT_EQ(timesPlayed("GREAT MASK .mp3"), 0u) << "its wash celebration has played";
    toPage(2);
    toPage(1);
    EXPECT_EQ(v->blueMaskStage, 1);
}

TEST_F(SpaViewWashTest, TheCoverShowsTheFaceAndTheEraserClearsIt) {
    SpaView* v = startOpen();
    toPage(1);
    // The stroke below starts at (300, 200), so its stamp lands near (230, 300). The first point
    // is 5 units from there and must be cleared; the second is 154 units away and must stay
    // covered.
    const Vec2 underStroke(235, 300);
    const Vec2 elsewhere(384, 300);
    EXPECT_EQ(coverAlpha(elsewhere), 0);
    press(v->blueCreamIcon());
    // Pressing the cream takes the snapshot that fills the cover, which is why the alpha was 0
    // before the press and is 255 after it.
    EXPECT_FALSE(v->needsSnapshot);
    EXPECT_EQ(coverAlpha(underStroke), 255);
    EXPECT_EQ(coverAlpha(elsewhere), 255);
    moveTo({300, 200});
    moveTo({310, 200});
    EXPECT_EQ(coverAlpha(underStroke), 0);
    EXPECT_EQ(coverAlpha(elsewhere), 255);
    // A stroke shorter than a unit stamps nothing.
    const Vec2 lastStamp = v->eraserBrush()->position();
    moveTo({310.5f, 200});
    EXPECT_EQ(v->eraserBrush()->position(), lastStamp);
    lift();
}

}  // namespace
