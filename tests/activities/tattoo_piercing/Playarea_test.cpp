/*
 * Drives the piercing screen with simulated touches, key presses and stepped time, and checks what
 * it builds, plays, logs and opens. A test calls startKind to show one kind, reaches the nodes
 * through view(), and touches them at the positions they report. Sounds and platform calls gather
 * in shared recorders, so a test that needs an exact count clears them after the build. A scene
 * change is observed in two steps: the running transition right after the press, then the shown
 * layer once time has passed the fade. A second fixture repeats building and touching with no
 * pictures to load.
 */
#include <gtest/gtest.h>

#include "activities/tattoo_piercing/Playarea.h"
#include "app/LevelScreen.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/KeyListener.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "support/SceneProbe.h"
#include "support/TempFolder.h"
#include "tests/activities/tattoo_piercing/PlayareaFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using piercingtest::at;
using piercingtest::PlayareaFixture;
using piercingtest::StandInLayer;

class PlayareaTest : public PlayareaFixture {
  protected:
    // A finger down on the button's centre, moved by `slide`, lifted there.
    void pressButton(const engine::Sprite* button, Vec2 slide = Vec2()) {
        const Vec2 p = at(button);
        down(p);
        // Without a slide the finger goes straight from down to up, with no move event in between.
        if (slide != Vec2()) {
            moveTo(p + slide);
        }
        up(p + slide);
    }
    // Null when no transition runs and also when one of another type does, so a non-null result
    // proves the kind of transition as well as its start.
    static TransitionRoundFade* roundFade() {
        return dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    }
};

// What differs between the kinds: where the dot and the blood sit, and which extra part is made.
// Kind 1 gets the stretched skin and no second gun part, kinds 2 and 3 the reverse.
struct KindCase {
    int kind;
    Vec2 dot;
    Vec2 bloodSpot;
    bool gun;
    bool skin;
};

// Builds the kinds one after another in a single test, so the recorded platform calls and the page
// counter, which outlive a scene, are set again at the top of each round.
TEST_F(PlayareaTest, BuildsEachKind) {
    const KindCase cases[] = {
        {1, {365, 544}, {370, 534}, false, true},
        {2, {214.278366f, 532.965576f}, {218.238998f, 530.085266f}, true, false},
        {3, {447.89462f, 629.8065f}, {452, 621}, true, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::NativeMethods::instance().clearCalls();
        // Any value other than the expected 1 would do; it makes the check below prove that the
        // build sets the counter.
        PrenextCount = 2;
        startKind(c.kind);
        Playarea* p = view();
        EXPECT_EQ(p->kind(), c.kind);
        EXPECT_EQ(PrenextCount, 1);
        EXPECT_TRUE(piercingtest::screenReported("Glimmerwick : Nose piercing"));
        EXPECT_EQ(platformCallCount("hideMore"), 1u);
        EXPECT_EQ(platformCallCount("mainScreenFalse"), 0u);
        EXPECT_NEAR(at(p->dot()).x, c.dot.x, 1e-3);
        EXPECT_NEAR(at(p->dot()).y, c.dot.y, 1e-3);
        EXPECT_FALSE(p->dot()->isVisible());
        EXPECT_EQ(at(p->targetRing()), at(p->dot()));
        EXPECT_NEAR(p->bloodSpot().x, c.bloodSpot.x, 1e-3);
        EXPECT_NEAR(p->bloodSpot().y, c.bloodSpot.y, 1e-3);
        EXPECT_FLOAT_EQ(p->blood()->scaleX(), 0);
        EXPECT_EQ(p->gunPart2() != nullptr, c.gun);
        EXPECT_EQ(p->stretchedSkin() != nullptr, c.skin);
        ASSERT_NE(p->holeBar(), nullptr);
        EXPECT_FALSE(p->holeBar()->isVisible());
        EXPECT_FLOAT_EQ(p->holeBar()->percentage(), c.kind == 1 ? 50 : 40);
        for (int tool = 0; tool < piercing::kToolCount; ++tool) {
            // Icons stand 105 apart starting at x 70, so the one with index 2 belongs at 70 + 210
            // = 280.
            EXPECT_EQ(at(p->toolIcon(tool)), Vec2(70 + 105.0f * tool, 80));
            EXPECT_EQ(at(p->slotMarker(tool)), at(p->toolIcon(tool)));
            // Full opacity marks the tool whose turn it is, and 127 dims the others. The touch
            // tests rely on this, since a dimmed icon cannot be picked up.
            EXPECT_EQ(p->toolIcon(tool)->opacity(), tool == kMarker ? 255 : 127);
            EXPECT_EQ(at(p->toolInHand(tool)), Vec2(10000, 10000));
            EXPECT_EQ(picture(p->toolIcon(tool)), "Tool_" + std::to_string(tool + 1) + ".png");
        }
        EXPECT_FLOAT_EQ(p->toolInHand(kNeedle)->rotation(), 12);
        // The hint bounces 100 above the marker's icon.
        EXPECT_EQ(at(p->hintArrow()), Vec2(70, 180));
        EXPECT_EQ(at(p->previousButton()), Vec2(50, 890));
        EXPECT_EQ(at(p->levelButton()), Vec2(50, 1090));
        EXPECT_EQ(at(p->nextButton()), Vec2(50, 990));
        EXPECT_EQ(at(p->replayButton()), Vec2(50, 790));
        EXPECT_FLOAT_EQ(p->swipeArrow()->scaleX(), -1);
        EXPECT_FALSE(p->swipeArrow()->isVisible());
        for (int spot = 1; spot <= 4; ++spot) {
            EXPECT_EQ(p->cottonSpot(spot)->opacity(), 0);
        }
        // Spot 1 is 30 to the left of the dot and spot 4 is 30 below it; for kind 1 that is (335,
        // 544) and (365, 514).
        EXPECT_EQ(at(p->cottonSpot(1)), at(p->dot()) + Vec2(-30, 0));
        EXPECT_EQ(at(p->cottonSpot(4)), at(p->dot()) + Vec2(0, -30));
        EXPECT_FALSE(p->heartBurst()->isActive());
        // The two factors cancel out: 0.8 * 1.25 = 1.
        EXPECT_FLOAT_EQ(p->scaleY(), 0.8f);
        EXPECT_FLOAT_EQ(p->background()->scaleY(), 1.25f);
        EXPECT_FALSE(p->keyListener()->isEnabled());
        // The key listener starts disabled and has to be on by 1.05 seconds after the build.
        stepSeconds(1.05);
        EXPECT_TRUE(p->keyListener()->isEnabled());
    }
}

TEST_F(PlayareaTest, AKindOutsideOneToThreeIsBuiltAsTheBody) {
    // One value just below the valid range and one just above it.
    for (int phase : {0, 4}) {
        SCOPED_TRACE(phase);
        engine::Log::clear();
        startKind(phase);
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->kind(), 1);
        EXPECT_NE(view()->stretchedSkin(), nullptr);
        EXPECT_TRUE(engine::Log::contains("Playarea: piercing kind " + std::to_string(phase) +
                                          " is not 1, 2 or 3; building the body piercing"));
    }
}

TEST_F(PlayareaTest, TouchesPickOnlyTheBrightCurrentTool) {
    startKind(2);
    // Drops the sounds of the build, so the exact list below holds just the tap.
    clearAudio();
    // A dimmed icon, then empty space: nothing picked, and the hint hides until a lift with
    // every icon shown.
    down(at(view()->toolIcon(kTweezers)));
    EXPECT_FALSE(view()->isDragging());
    EXPECT_EQ(view()->hintArrow()->opacity(), 0);
    up(at(view()->toolIcon(kTweezers)));
    EXPECT_EQ(view()->hintArrow()->opacity(), 255);
    down(at(view()->toolIcon(kMarker)));
    EXPECT_TRUE(view()->isDragging());
    EXPECT_EQ(view()->draggedTool(), kMarker);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    EXPECT_FALSE(view()->toolIcon(kMarker)->isVisible());
    EXPECT_FALSE(view()->previousButton()->isVisible());
    EXPECT_TRUE(view()->targetRing()->isVisible());
    EXPECT_GT(view()->targetRing()->runningActionCount(), 0u);
    moveTo(Vec2(600, 700));
    // The tool is carried 70 above the finger, 700 + 70 = 770, while the log line at the end gives
    // the finger's own position.
    EXPECT_EQ(at(view()->toolInHand(kMarker)), Vec2(600, 770));
    up(Vec2(600, 700));
    // Released away from the ring: back to the tray.
    EXPECT_FALSE(view()->isDragging());
    EXPECT_EQ(view()->draggedTool(), -1);
    EXPECT_EQ(at(view()->toolInHand(kMarker)), view()->parkingPoint());
    EXPECT_TRUE(view()->toolIcon(kMarker)->isVisible());
    EXPECT_TRUE(view()->previousButton()->isVisible());
    EXPECT_FALSE(view()->targetRing()->isVisible());
    EXPECT_EQ(view()->currentTool(), kMarker);
    EXPECT_TRUE(engine::Log::contains("tte :: 600.000000, 700.000000"));
}

TEST_F(PlayareaTest, ButtonsActOnlyWithinTwentyOfTheirPress) {
    ActivityList::registerFactory(Activity::Tattoo, &piercingtest::standInScene);
    startKind(1);
    // 25 along one axis is too far: the press is dropped and input stays on.
    pressButton(view()->previousButton(), Vec2(25, 0));
    stepFrames(2);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled());
    // Exactly 20 on both axes still counts, so the limit is inclusive and applies per axis. The
    // straight distance here is about 28.3, more than the 25 that was refused above.
    pressButton(view()->previousButton(), Vec2(20, -20));
    ASSERT_NE(roundFade(), nullptr);
    EXPECT_FLOAT_EQ(roundFade()->duration(), 0.5f);
    stepSeconds(0.6);
    EXPECT_NE(shelltest::shownLayer<StandInLayer>(), nullptr);
}

TEST_F(PlayareaTest, PreviousAndNextRoundFadeThroughTheList) {
    // Previous leads to Tattoo and next to Shoes, so the target also decides which button is
    // pressed.
    for (Activity target : {Activity::Tattoo, Activity::Shoes}) {
        ActivityList::registerFactory(target, &piercingtest::standInScene);
        startKind(1);
        PrenextCount = 3;
        // A looping effect plays the part of a sound still running when the player leaves.
        // Previous and next must stop it, whereas replay lets it go on.
        const uint32_t loop = audio().playEffect("cotton.mp3", true);
        clearAudio();
        pressButton(target == Activity::Tattoo ? view()->previousButton() : view()->nextButton());
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_FALSE(audio().isEffectPlaying(loop));
        EXPECT_EQ(PrenextCount, 1);
        // Input is off during the fade, so a second press cannot start another change. It is back
        // on once the new scene is shown.
        EXPECT_FALSE(dispatcher().isEnabled());
        ASSERT_NE(roundFade(), nullptr);
        EXPECT_FLOAT_EQ(roundFade()->duration(), 0.5f);
        stepSeconds(0.6);
        EXPECT_NE(shelltest::shownLayer<StandInLayer>(), nullptr);
        EXPECT_TRUE(dispatcher().isEnabled());
    }
}

// Level differs from previous and next: it shows an ad, uses a plain fade and leaves PrenextCount
// at 3 instead of setting it to 1.
TEST_F(PlayareaTest, LevelShowsAnAdAndFadesWithoutThePageCounter) {
    startKind(3);
    PrenextCount = 3;
    pressButton(view()->levelButton());
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_NE(dynamic_cast<engine::FadeTransition*>(shelltest::runningTransition()), nullptr);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepSeconds(0.2);
    EXPECT_NE(shelltest::shownLayer<LevelScreen>(), nullptr);
    EXPECT_EQ(PrenextCount, 3);
}

TEST_F(PlayareaTest, ReplayKeepsTheSoundsAndOpensTheCarousel) {
    startKind(2);
    const uint32_t loop = audio().playEffect("cotton.mp3", true);
    pressButton(view()->replayButton());
    EXPECT_TRUE(audio().isEffectPlaying(loop));
    EXPECT_TRUE(played("Other button.mp3"));
    ASSERT_NE(roundFade(), nullptr);
    EXPECT_FLOAT_EQ(roundFade()->duration(), 0.5f);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepSeconds(0.6);
    EXPECT_NE(shelltest::shownLayer<Peircing_Selection>(), nullptr);
}

TEST_F(PlayareaTest, ButtonsAreTriedPreviousNextLevelReplay) {
    ActivityList::registerFactory(Activity::Tattoo, &piercingtest::standInScene);
    startKind(1);
    // Next laid over previous: previous wins.
    view()->nextButton()->setPosition(at(view()->previousButton()));
    pressButton(view()->previousButton());
    stepSeconds(0.6);
    EXPECT_NE(shelltest::shownLayer<StandInLayer>(), nullptr);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
}

TEST_F(PlayareaTest, AHiddenButtonStillWorksAndATrayToolInHandIsPutBack) {
    Playarea* p = startKind(1);
    // First finger holds the marker, which hides the buttons; a second finger taps level.
    down(at(view()->toolIcon(kMarker)), 0);
    moveTo(Vec2(600, 600), 0);
    ASSERT_FALSE(view()->levelButton()->isVisible());
    // Being hidden does not stop a button from reacting. Leaving in the middle of a drag also has
    // to end that drag, so the marker is parked and its icon returns although the first finger has
    // not lifted.
    down(at(view()->levelButton()), 1);
    up(at(view()->levelButton()), 1);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_FALSE(p->isDragging());
    EXPECT_EQ(at(p->toolInHand(kMarker)), p->parkingPoint());
    EXPECT_TRUE(p->toolIcon(kMarker)->isVisible());
    EXPECT_TRUE(p->levelButton()->isVisible());
}

TEST_F(PlayareaTest, ButtonsStayInertForActivitiesNotBuilt) {
    // A null factory marks the activity as not built. The press still sounds and is logged, but
    // input must stay on, because no new scene will arrive to turn it on again.
    ActivityList::registerFactory(Activity::Tattoo, nullptr);
    startKind(1);
    clearAudio();
    pressButton(view()->previousButton());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_TRUE(engine::Log::contains("Playarea: the tattoo studio activity is not built yet"));
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(PlayareaTest, BackKeyNeverDoesAnything) {
    startKind(1);
    // Pressed once while the key listener is still off and once after it has come on, so both
    // states are covered.
    pressBack();
    stepSeconds(1.1);
    pressBack();
    stepFrames(2);
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(PlayareaTest, UnusedHelpers) {
    startKind(1);
    clearAudio();
    view()->Lang_Button_Action();
    // Building the screen reports hideMore too, so the calls are cleared for the count of 1 to
    // belong to the next helper alone.
    clearPlatformCalls();
    view()->Minigame_Button_Action();
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // separate macro arguments.
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"buton.mp3", "buton.mp3"}));
    EXPECT_EQ(platformCallCount("hideMore"), 1u);
    view()->SettingHide();
    EXPECT_FALSE(view()->replayButton()->isVisible());
    view()->SettingShow();
    EXPECT_TRUE(view()->replayButton()->isVisible());
    view()->TouchOff();
    EXPECT_FALSE(dispatcher().isEnabled());
    view()->TouchOn();
    EXPECT_TRUE(dispatcher().isEnabled());
    // The listener has to be on first, or the check after DisableKeyBack would pass even if that
    // call did nothing.
    stepSeconds(1.1);
    view()->DisableKeyBack();
    EXPECT_FALSE(view()->keyListener()->isEnabled());
}

}  // namespace

namespace {

// A pack without a single picture: both scenes build, take touches and leave without a crash.
class PlayareaEmptyPackTest : public PlayareaFixture {
  protected:
    void SetUp() override {
        PlayareaFixture::SetUp();
        // Set after the base setup, so that the empty folder is the search path in force when the
        // scenes load their pictures.
        engine::Files::instance().setSearchPaths({empty_.path()});
    }
    test::TempFolder empty_;
};

TEST_F(PlayareaEmptyPackTest, EveryKindBuildsAndPlaysWithoutPictures) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        startKind(kind);
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->dot(), nullptr);
        EXPECT_EQ(view()->toolIcon(kMarker), nullptr);
        // (70, 80) is where the marker's icon would stand, so the touch code has to cope with a
        // null icon.
        tapLayerPoint(Vec2(70, 80));
        down(Vec2(300, 600));
        moveTo(Vec2(200, 600));
        up(Vec2(200, 600));
        // Enters the decorating stage directly, without working through the tools, so that its
        // touch handling meets the missing pictures too.
        view()->Setup_Decorate();
        tapLayerPoint(Vec2(60, 500));
        tapLayerPoint(Vec2(70, 80));
        stepSeconds(0.5);
        EXPECT_TRUE(view()->isDecorating());
    }
}

TEST_F(PlayareaEmptyPackTest, TheCarouselBuildsWithoutPictures) {
    engine::Director::instance().replaceScene(Peircing_Selection::createScene());
    stepFrames(1);
    auto* carousel = shelltest::shownLayer<Peircing_Selection>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->card(1), nullptr);
    tapAt(Vec2(384, 571.2f));
    tapAt(Vec2(680, 544.8f));
    // Waits longer than the 0.5 second round fades, so a change started by either tap would have
    // shown another layer by now.
    stepSeconds(1.2);
    EXPECT_EQ(PHASE_NO, 0);
    EXPECT_NE(shelltest::shownLayer<Peircing_Selection>(), nullptr);
}

}  // namespace
