/*
 * Drives the Playarea layer with touches and stepped time, then reads back its icons, pictures,
 * sounds and current tool. A run begins with startKind and goes through marker and cotton, then
 * clamp and needle for kind 1 or the gun for kinds 2 and 3, and ends with the tissue; a test of a
 * late step has to play the earlier ones first. Animations and delays are crossed with
 * stepSeconds, and checks often sit just before and just after a change. Sounds are read from a
 * log, which tests clear right before the action they judge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/tattoo_piercing/Playarea.h"
#include "engine/base/Random.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "support/SceneProbe.h"
#include "tests/activities/tattoo_piercing/PlayareaFixture.h"

namespace {

using engine::Vec2;
using piercingtest::at;
using piercingtest::PlayareaFixture;

// Adds to the fixture the checks shared by the step tests: which icons are lit, where the hint is,
// and how many lines of a voice group have played.
class PlayareaStepsTest : public PlayareaFixture {
  protected:
    std::vector<int> brightIcons() const {
        std::vector<int> bright;
        for (int tool = 0; tool < piercing::kToolCount; ++tool) {
            // Full opacity marks the tool whose turn it is; a dimmed icon sits lower, as the
            // tissue's does at 127 once the blood is wiped. The list comes out in tool number
            // order.
            if (view()->toolIcon(tool)->opacity() == 255) {
                bright.push_back(tool);
            }
        }
        return bright;
    }
    // The hint bounces over the icon (100 above it, less the bounce so far).
    void expectHintOver(int tool) const {
        // The height is checked as a range because the bounce may be anywhere between 50 and 100
        // above the icon when the test looks.
        const Vec2 hint = at(view()->hintArrow());
        const Vec2 icon = at(view()->toolIcon(tool));
        EXPECT_FLOAT_EQ(hint.x, icon.x);
        EXPECT_GE(hint.y, icon.y + 50);
        EXPECT_LE(hint.y, icon.y + 100);
    }
    // Adds up the plays of all the given lines. The voice is drawn at random, so tests ask that
    // one line of the group played, not which.
    size_t voiceLines(const std::vector<std::string>& lines) const {
        size_t n = 0;
        for (const std::string& line : lines) {
            n += timesPlayed(line);
        }
        return n;
    }
    // The three lines sadVoice can return; a line added there must be added here too, or
    // voiceLines will miss it.
    static std::vector<std::string> sadLines() {
        return {"Aauch.mp3", "gently plz.mp3", "ohhh.mp3"};
    }
};

TEST_F(PlayareaStepsTest, EachKindRunsItsToolsInOrder) {
    struct Case {
        int kind;
        std::vector<int> order;
    };
    const Case cases[] = {
        {1, {kMarker, kTweezers, kClamp, kNeedle, kTissue}},
        {2, {kMarker, kTweezers, kEarGun, kTissue}},
        {3, {kMarker, kTweezers, kNoseGun, kTissue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        startKind(c.kind);
        // The tool is noted before the first step and after each one that hands over, so the list
        // must match the order exactly, with no step skipped or repeated.
        std::vector<int> seen = {view()->currentTool()};
        doMarker();
        seen.push_back(view()->currentTool());
        doCotton();
        seen.push_back(view()->currentTool());
        if (c.kind == 1) {
            doClamp();
            seen.push_back(view()->currentTool());
            // The clamp takes 1.0 s to settle and the needle's aftermath ends within 1.25 s, so
            // these waits run just past both.
            stepSeconds(1.1);
            doNeedle();
            stepSeconds(1.3);
        } else {
            doGun();
            swipeGun();
            stepSeconds(1.1);
        }
        seen.push_back(view()->currentTool());
        EXPECT_EQ(seen, c.order);
        EXPECT_EQ(brightIcons(), std::vector<int>{kTissue});
        expectHintOver(kTissue);
        EXPECT_FALSE(view()->isDecorating());
        rub(26);
        EXPECT_TRUE(brightIcons().empty());
        // The wait before decorating is 3 s: 2.9 s is still short of it and the further 0.2 s
        // passes it.
        stepSeconds(2.9);
        EXPECT_FALSE(view()->isDecorating());
        stepSeconds(0.2);
        EXPECT_TRUE(view()->isDecorating());
    }
}

TEST_F(PlayareaStepsTest, TheMarkerShowsTheDotOnceAndHandsOverToTheTweezers) {
    startKind(1);
    down(at(view()->toolIcon(kMarker)));
    clearAudio();
    // The marker's corner lies at the finger plus (-40, 20), here (560, 720), away from the dot,
    // so nothing may show yet.
    moveTo(Vec2(600, 700));
    EXPECT_FALSE(view()->dot()->isVisible());
    moveTo(markerFinger());
    EXPECT_TRUE(view()->dot()->isVisible());
    // The whole list is compared, order included, so an extra sound would fail too; that is why
    // the log was cleared after the pick-up.
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"point.mp3", "particleSound.mp3"}));
    EXPECT_TRUE(view()->heartBurst()->isActive());
    EXPECT_EQ(at(view()->heartBurst()), at(view()->dot()));
    EXPECT_FALSE(view()->targetRing()->isVisible());
    EXPECT_TRUE(view()->previousButton()->isVisible());
    // The turn passes to the tweezers as soon as the dot shows, while the marker is still in hand;
    // the release only ends the drag.
    EXPECT_EQ(brightIcons(), std::vector<int>{kTweezers});
    expectHintOver(kTweezers);
    // Still in hand and still inside the ring: nothing more plays.
    moveTo(markerFinger() + Vec2(2, 2));
    EXPECT_EQ(playedEffects().size(), 2u);
    EXPECT_TRUE(view()->isDragging());
    up(markerFinger());
    EXPECT_FALSE(view()->isDragging());
    EXPECT_EQ(view()->currentTool(), kTweezers);
}

TEST_F(PlayareaStepsTest, CottonSpotOrders) {
    struct Case {
        const char* what;
        std::vector<int> spots;
        bool completes;
    };
    // The clearing cases go on after the wrong spot. In 1 2 4 3 4, the early 4 wipes out spots 1
    // and 2, so the following 3 and 4 cannot complete without starting again from 1.
    const Case cases[] = {
        {"1 2 3 4", {1, 2, 3, 4}, true},
        {"1 3 clears", {1, 3, 4}, false},
        {"1 2 4 clears", {1, 2, 4, 3, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startKind(2);
        doMarker();
        down(at(view()->toolIcon(kTweezers)));
        // The tweezers must dip in the bowl first to hold cotton, and all the spots are visited in
        // the same drag, as a release drops the cotton.
        moveTo(bowlFinger());
        for (int spot : c.spots) {
            moveTo(cottonFinger(spotAt(spot)));
        }
        // Kind 2 goes on to the ear gun, so the current tool tells whether the cotton step was
        // completed.
        EXPECT_EQ(view()->currentTool() == kEarGun, c.completes);
        up(cottonFinger(spotAt(c.spots.back())));
    }
}

TEST_F(PlayareaStepsTest, OverlappingSpotsLetTheFirstMatchingRuleWin) {
    startKind(1);
    // Spots 80 x 80: each centre also lies in its neighbours' boxes.
    for (int spot = 1; spot <= 4; ++spot) {
        // Scaling a 24-wide spot by 80/24 makes its box reach 40 to each side of its centre,
        // enough to overlap the neighbours.
        view()->cottonSpot(spot)->setScale(80.0f / 24.0f);
    }
    doMarker();
    down(at(view()->toolIcon(kTweezers)));
    moveTo(bowlFinger());
    for (int spot = 1; spot <= 4; ++spot) {
        moveTo(cottonFinger(spotAt(spot)));
    }
    // Spot 2's centre lies in spot 1's box and spot 4's too, so rule 1 took them; spot 3's
    // centre lies in spot 2's box, so rule 2 took it. Spot 3 is never reached.
    EXPECT_TRUE(view()->cottonSpots().spot2);
    EXPECT_FALSE(view()->cottonSpots().spot3);
    EXPECT_EQ(view()->currentTool(), kTweezers);
    // Each spot's far side lies outside the earlier spots' boxes.
    const Vec2 farSides[4] = {{-50, 0}, {20, 50}, {50, -20}, {-20, -50}};
    // The walk starts over at spot 1 although spots 1 and 2 are done: going back over finished
    // spots does not clear them, so the drag can still complete at spot 4.
    for (Vec2 side : farSides) {
        moveTo(cottonFinger(dotAt() + side));
    }
    EXPECT_EQ(view()->currentTool(), kClamp);
    up(cottonFinger(dotAt() + farSides[3]));
}

TEST_F(PlayareaStepsTest, ReleasingAfterSpotTwoKeepsTheProgress) {
    startKind(3);
    doMarker();
    down(at(view()->toolIcon(kTweezers)));
    // Once the tweezers are picked up, the hint leaves their icon and points at the bowl, the next
    // place to go.
    EXPECT_EQ(at(view()->hintArrow()).x, at(view()->bowl()).x);
    moveTo(bowlFinger());
    EXPECT_TRUE(view()->cottonHeld());
    EXPECT_TRUE(view()->cotton()->isVisible());
    EXPECT_TRUE(view()->cottonRing()->isVisible());
    EXPECT_EQ(picture(view()->toolInHand(kTweezers)), "twizer-2.png");
    moveTo(cottonFinger(spotAt(1)));
    moveTo(cottonFinger(spotAt(2)));
    up(cottonFinger(spotAt(2)));
    // Letting go loses the cotton and restores the plain tweezers, but the spot flags live apart
    // from it and stay set.
    EXPECT_FALSE(view()->cottonHeld());
    EXPECT_FALSE(view()->cotton()->isVisible());
    EXPECT_EQ(picture(view()->toolInHand(kTweezers)), "USE_TOOL_4.png");
    expectHintOver(kTweezers);
    EXPECT_TRUE(view()->cottonSpots().spot2);
    // A fresh dip goes on at spot 3.
    down(at(view()->toolIcon(kTweezers)));
    moveTo(bowlFinger());
    // Cleared after the dip, so partical.mp3 can only have come from finishing the last two spots.
    clearAudio();
    moveTo(cottonFinger(spotAt(3)));
    moveTo(cottonFinger(spotAt(4)));
    EXPECT_EQ(view()->currentTool(), kNoseGun);
    EXPECT_TRUE(played("partical.mp3"));
    EXPECT_FALSE(view()->cottonRing()->isVisible());
    EXPECT_TRUE(view()->previousButton()->isVisible());
    // The hint stays over the gun after the release.
    up(cottonFinger(spotAt(4)));
    expectHintOver(kNoseGun);
}

TEST_F(PlayareaStepsTest, TouchingTheBowlAgainWhileHoldingChangesNothing) {
    startKind(1);
    doMarker();
    down(at(view()->toolIcon(kTweezers)));
    moveTo(bowlFinger());
    moveTo(cottonFinger(spotAt(1)));
    // The action count serves as a trace of the pick-up code: had the second dip started the
    // ring's animation again, the count could grow, and a reset would lose spot 1.
    const size_t ringActions = view()->cottonRing()->runningActionCount();
    moveTo(bowlFinger());
    EXPECT_EQ(view()->cottonRing()->runningActionCount(), ringActions);
    EXPECT_TRUE(view()->cottonSpots().spot1);
    up(bowlFinger());
}

TEST_F(PlayareaStepsTest, TheCottonSoundLoopsOnlyOverTheDot) {
    startKind(1);
    doMarker();
    down(at(view()->toolIcon(kTweezers)));
    moveTo(bowlFinger());
    clearAudio();
    moveTo(cottonFinger(dotAt()));
    ASSERT_EQ(audio().calls().size(), 1u);
    // Copied out so that its id stays at hand while later moves add to the log.
    const engine::AudioCall call = audio().calls().front();
    EXPECT_EQ(call.file, "cotton.mp3");
    EXPECT_TRUE(call.loop);
    // A move of 2 stays over the dot, so the running loop is kept and no second one is started on
    // top of it.
    moveTo(cottonFinger(dotAt() + Vec2(2, 0)));
    EXPECT_EQ(timesPlayed("cotton.mp3"), 1u);
    EXPECT_TRUE(audio().isEffectPlaying(call.id));
    // 100 to the side is off the dot and stops the loop; coming back starts a new play, which
    // makes two in the log.
    moveTo(cottonFinger(dotAt() + Vec2(100, 0)));
    EXPECT_FALSE(audio().isEffectPlaying(call.id));
    moveTo(cottonFinger(dotAt()));
    EXPECT_EQ(timesPlayed("cotton.mp3"), 2u);
    up(cottonFinger(dotAt()));
    // Releasing over the dot must stop the loop as well, since no later move would come to do it.
    EXPECT_EQ(audio().activeEffectCount(), 0u);
}

TEST_F(PlayareaStepsTest, TheClampComesBeforeTheNeedle) {
    startKind(1);
    doMarker();
    doCotton();
    EXPECT_EQ(brightIcons(), std::vector<int>{kClamp});
    // The needle cannot be picked yet.
    down(at(view()->toolIcon(kNeedle)));
    // A touch on an icon whose turn has not come starts no drag, so the needle cannot overtake the
    // clamp.
    EXPECT_FALSE(view()->isDragging());
    up(at(view()->toolIcon(kNeedle)));
    clearAudio();
    down(at(view()->toolIcon(kClamp)));
    EXPECT_EQ(view()->toolInHand(kClamp)->localZOrder(), 5);
    EXPECT_TRUE(view()->targetRing()->isVisible());
    moveTo(clampFinger());
    // The clamp leaves the finger the moment it meets the dot, before the release; the release
    // further down must then change nothing.
    EXPECT_FALSE(view()->isDragging());
    EXPECT_EQ(voiceLines(sadLines()), 1u);
    EXPECT_TRUE(played("scissor pluck.mp3"));
    engine::Sprite* clamp = view()->toolInHand(kClamp);
    EXPECT_EQ(picture(clamp), "Sicsser_part-2.png");
    EXPECT_EQ(clamp->contentSize(), engine::Size(120, 80));
    // The clamp snaps here first and then slides 20 left and 45 down, reaching (415, 484) after
    // 1.0 s as the skin stretches to full height.
    EXPECT_EQ(at(clamp), Vec2(435, 529));
    EXPECT_FALSE(view()->targetRing()->isVisible());
    EXPECT_EQ(brightIcons(), std::vector<int>{kNeedle});
    EXPECT_EQ(view()->hintArrow()->opacity(), 255);
    up(clampFinger());
    // The previous button is gone while the clamp is on; it comes back when the needle goes in.
    EXPECT_FALSE(view()->previousButton()->isVisible());
    EXPECT_FALSE(view()->skinBar()->isVisible());
    stepSeconds(1.0);
    EXPECT_EQ(at(clamp), Vec2(415, 484));
    EXPECT_FLOAT_EQ(view()->stretchedSkin()->scaleY(), 1);
    EXPECT_TRUE(view()->skinBar()->isVisible());
}

TEST_F(PlayareaStepsTest, TheNeedleMakesTheHoleAndTheBlood) {
    startKind(1);
    doMarker();
    doCotton();
    doClamp();
    // Waits out the clamp's 1.0 s slide before the needle is picked.
    stepSeconds(1.1);
    clearAudio();
    down(at(view()->toolIcon(kNeedle)));
    moveTo(needleFinger());
    // As with the clamp, the needle drops out of the drag on contact, and the hole, sounds and
    // tissue's turn come at once, without waiting for the release.
    EXPECT_FALSE(view()->isDragging());
    EXPECT_TRUE(played("Needle_for piercing.mp3"));
    EXPECT_EQ(voiceLines(sadLines()), 1u);
    EXPECT_TRUE(view()->previousButton()->isVisible());
    EXPECT_EQ(picture(view()->dot()), "PIRECING_hole.png");
    EXPECT_EQ(view()->dot()->localZOrder(), 2);
    EXPECT_TRUE(view()->holeBar()->isVisible());
    EXPECT_EQ(brightIcons(), std::vector<int>{kTissue});
    up(needleFinger());
    // At 1.0 s the blood has its full size but the clamp's icon is still hidden. The next 0.25 s
    // brings the icons back, parks both tools and hides the stretched skin.
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(view()->blood()->scaleX(), 1);
    EXPECT_EQ(at(view()->blood()), view()->bloodSpot());
    EXPECT_FALSE(view()->toolIcon(kClamp)->isVisible());
    stepSeconds(0.25);
    EXPECT_TRUE(view()->toolIcon(kClamp)->isVisible());
    EXPECT_TRUE(view()->toolIcon(kNeedle)->isVisible());
    EXPECT_EQ(at(view()->toolInHand(kClamp)), view()->parkingPoint());
    EXPECT_EQ(at(view()->toolInHand(kNeedle)), view()->parkingPoint());
    EXPECT_FALSE(view()->holeBar()->isVisible());
    EXPECT_FALSE(view()->stretchedSkin()->isVisible());
}

TEST_F(PlayareaStepsTest, TheEarGunShowsTheRingAndTheNoseGunDoesNot) {
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        startKind(kind);
        doMarker();
        doCotton();
        const int gun = kind == 2 ? kEarGun : kNoseGun;
        down(at(view()->toolIcon(gun)));
        EXPECT_EQ(view()->targetRing()->isVisible(), kind == 2);
        moveTo(Vec2(600, 600));
        // The gun follows the finger raised by 70. From (600, 670) the ear gun's part 2 lands at
        // (540, 765) and its part 1 at (490, 750); the nose gun's land at (548, 745) and (512,
        // 734).
        const Vec2 shifted(600, 670);
        EXPECT_EQ(at(view()->gunPart2()), shifted + (kind == 2 ? Vec2(-60, 95) : Vec2(-52, 75)));
        EXPECT_EQ(at(view()->gunPart1()), shifted + (kind == 2 ? Vec2(-110, 80) : Vec2(-88, 64)));
        up(Vec2(600, 600));
        // Released away from the dot, the gun goes back to the parking point instead of snapping
        // on.
        EXPECT_EQ(at(view()->gunPart2()), view()->parkingPoint());
    }
}

TEST_F(PlayareaStepsTest, SwipesThatDoNotFire) {
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 to;
    };
    startKind(2);
    doMarker();
    doCotton();
    const Vec2 arrow = at(view()->swipeArrow());
    // Before the gun has snapped the arrow is hidden.
    down(arrow + Vec2(95, 0));
    moveTo(arrow + Vec2(-15, 0));
    up(arrow + Vec2(-15, 0));
    EXPECT_FALSE(view()->gunFired());
    doGun();
    ASSERT_TRUE(view()->swipeArrow()->isVisible());
    EXPECT_TRUE(view()->swipeBar()->isVisible());
    // Each drag breaks one condition: the first travels 150 but begins outside the arrow, the last
    // begins well but stops at exactly 100. They share one layer, so distance left over from an
    // earlier drag would make a later one fire.
    const Case cases[] = {
        {"begun beside the arrow", arrow + Vec2(130, 0), arrow + Vec2(-20, 0)},
        {"leaves the box", arrow + Vec2(95, 0), arrow + Vec2(-5, 60)},
        {"rightwards", arrow + Vec2(-95, 0), arrow + Vec2(50, 0)},
        {"exactly 100", arrow + Vec2(95, 0), arrow + Vec2(-5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragStraight(view()->toWorldSpace(c.from), view()->toWorldSpace(c.to), 10);
        EXPECT_FALSE(view()->gunFired());
    }
    clearAudio();
    // The same start point as the last case but 120 long; in moves of 10 it passes the limit at
    // 110.
    swipeGun();
    EXPECT_TRUE(view()->gunFired());
    EXPECT_EQ(voiceLines(sadLines()), 1u);
    EXPECT_TRUE(played("Other button.mp3"));
    EXPECT_FALSE(view()->swipeArrow()->isVisible());
    EXPECT_FALSE(view()->swipeBar()->isVisible());
}

TEST_F(PlayareaStepsTest, TheShotTimeline) {
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        startKind(kind);
        doMarker();
        doCotton();
        doGun();
        EXPECT_TRUE(played("clip sound.mp3"));
        EXPECT_FALSE(view()->previousButton()->isVisible());
        // With the gun snapped on, the current tool is still the gun, and its icon stays hidden
        // until the shot is over.
        EXPECT_FALSE(view()->toolIcon(view()->currentTool())->isVisible());
        swipeGun();
        // Times count from the swipe. At 0.6 s nothing has changed; by 0.75 s the hole is there,
        // the gun is parked and it is the tissue's turn; by 1.05 s the blood is full size.
        stepSeconds(0.6);
        EXPECT_EQ(picture(view()->dot()), "Black_Dot.png");
        EXPECT_EQ(view()->currentTool(), kind == 2 ? kEarGun : kNoseGun);
        stepSeconds(0.15);
        EXPECT_EQ(picture(view()->dot()), "PIRECING_hole.png");
        EXPECT_EQ(view()->currentTool(), kTissue);
        EXPECT_TRUE(view()->previousButton()->isVisible());
        EXPECT_EQ(at(view()->gunPart2()), view()->parkingPoint());
        EXPECT_TRUE(view()->toolIcon(kind == 2 ? kEarGun : kNoseGun)->isVisible());
        // The hint stays invisible although the tissue's turn has begun; it returns with the
        // blood.
        EXPECT_EQ(view()->hintArrow()->opacity(), 0);
        stepSeconds(0.3);
        EXPECT_FLOAT_EQ(view()->blood()->scaleX(), 1);
        EXPECT_EQ(at(view()->blood()), view()->bloodSpot());
        EXPECT_EQ(view()->hintArrow()->opacity(), 255);
        expectHintOver(kTissue);
        // The gun fires once.
        swipeGun();
        EXPECT_EQ(view()->currentTool(), kTissue);
    }
}

TEST_F(PlayareaStepsTest, TheTwentySixthTissueMoveWipes) {
    startKind(3);
    doMarker();
    doCotton();
    doGun();
    swipeGun();
    stepSeconds(1.1);
    clearAudio();
    down(at(view()->toolIcon(kTissue)));
    // Each move over the blood counts as one rub, and switching between +2 and -2 keeps the finger
    // moving: 255 - 25 * 10 = 5.
    for (int i = 0; i < 25; ++i) {
        moveTo(tissueFinger(i % 2 == 0 ? 2.0f : -2.0f));
    }
    EXPECT_EQ(view()->blood()->opacity(), 5);
    EXPECT_EQ(timesPlayed("tissue.mp3"), 1u);
    EXPECT_FALSE(played("partical.mp3"));
    // The opacity of 5 is too low for another 10, so this rub wipes, ends the drag and puts the
    // tissue away without a release.
    moveTo(tissueFinger());
    EXPECT_EQ(view()->blood()->opacity(), 0);
    EXPECT_TRUE(played("partical.mp3"));
    EXPECT_FALSE(view()->isDragging());
    EXPECT_FALSE(view()->toolInHand(kTissue)->isVisible());
    EXPECT_EQ(view()->toolIcon(kTissue)->opacity(), 127);
    // The tissue sound is a loop, so it has to be stopped by the wipe; its id is looked up in the
    // log to check that.
    for (const engine::AudioCall& call : audio().calls()) {
        if (call.call == "playEffect" && call.file == "tissue.mp3") {
            EXPECT_TRUE(call.loop);
            EXPECT_FALSE(audio().isEffectPlaying(call.id));
        }
    }
    EXPECT_EQ(at(view()->hintArrow()).x, view()->parkingPoint().x);
    // Further moves of the same drag do nothing.
    moveTo(tissueFinger(2));
    EXPECT_EQ(timesPlayed("partical.mp3"), 1u);
    up(tissueFinger(2));
}

TEST_F(PlayareaStepsTest, VoicesFollowTheSeededStream) {
    startKind(1);
    engine::Random::seedAll(11);
    // A copy of the freshly seeded stream: drawing from it foretells the numbers while the game's
    // own stream stays where it was.
    engine::Random expected = engine::Random::game();
    clearAudio();
    view()->Play_Vocal_Sad();
    view()->Play_Vocal_Happy();
    // Braces evaluate left to right, so the first number goes to the sad voice and the second to
    // the happy one, in the order of the calls above. Each call must draw exactly one number.
    const std::vector<std::string> want = {piercing::sadVoice(expected.arc4random()),
                                           piercing::happyVoice(expected.arc4random())};
    EXPECT_EQ(playedEffects(), want);
}

TEST_F(PlayareaStepsTest, TheHappyVoiceWaitsTwoSeconds) {
    startKind(1);
    clearAudio();
    view()->Play_Vocal_Happy();
    EXPECT_TRUE(view()->happyVoiceLocked());
    stepSeconds(1.9);
    // At 1.9 s the lock still holds, so this call is dropped, not queued: the count stays at 1 and
    // only a new call after the 2 s plays again.
    view()->Play_Vocal_Happy();
    EXPECT_EQ(playedEffects().size(), 1u);
    stepSeconds(0.15);
    EXPECT_FALSE(view()->happyVoiceLocked());
    view()->Play_Vocal_Happy();
    EXPECT_EQ(playedEffects().size(), 2u);
    // The sad voice has no lock.
    view()->Play_Vocal_Sad();
    view()->Play_Vocal_Sad();
    EXPECT_EQ(playedEffects().size(), 4u);
}

}  // namespace
