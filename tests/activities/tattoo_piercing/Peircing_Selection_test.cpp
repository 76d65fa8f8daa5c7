/*
 * Tests the three-card carousel in which a piercing procedure is chosen. Arrow taps slide the
 * cards between a left, a centre and a right slot, while the level count, the title and the arrows
 * follow. A tap on the centre card stores the card's number in PHASE_NO, and one second later the
 * procedure opens with that kind. Several guards overlap in time (a sliding card, a busy marker
 * after a pick, the dispatcher switched off), so the tests step to moments just before and just
 * after each of them ends.
 */
#include <gtest/gtest.h>

#include "activities/tattoo_piercing/Peircing_Selection.h"
#include "activities/tattoo_piercing/Playarea.h"
#include "app/LevelScreen.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "support/SceneProbe.h"
#include "tests/activities/tattoo_piercing/PlayareaFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using piercingtest::StandInLayer;

class PeircingSelectionTest : public testsupport::ActivityFixture<Peircing_Selection> {
  protected:
    // A pick writes the global PHASE_NO, and several tests rely on finding it at 0.
    void TearDown() override {
        PHASE_NO = 0;
        ActivityFixture::TearDown();
    }
    void tapNextArrow() { tapLayer(Vec2(680, 553)); }
    void tapPreviousArrow() { tapLayer(Vec2(77, 553)); }
    void tapCentre() { tapLayer(view()->centreSlot()); }
    // Arrows are hidden by the scale of their menu and not by the visible flag. A missing menu
    // gives -1, which counts as hidden.
    static float menuScale(const engine::Menu* menu) { return menu ? menu->scaleX() : -1; }
    bool nextShown() const { return menuScale(view()->nextArrowMenu()) == 1; }
    bool previousShown() const { return menuScale(view()->previousArrowMenu()) == 1; }
    // Returns the number of the visible title, or 0 when there is none. It also fails the test
    // when two titles show at once, so every caller checks that as well.
    int shownTitle() const {
        int shown = 0;
        for (int k = 1; k <= 3; ++k) {
            if (view()->title(k)->isVisible()) {
                EXPECT_EQ(shown, 0) << "two titles shown";
                shown = k;
            }
        }
        return shown;
    }
};

TEST_F(PeircingSelectionTest, BuildsTheCarouselOnCardOne) {
    PrenextCount = 3;
    start();
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_TRUE(piercingtest::screenReported("Glimmerwick : Peircing_Selection"));
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
    EXPECT_EQ(platformCallCount("hideMore"), 1u);
    EXPECT_EQ(view()->levelcount(), 1);
    EXPECT_EQ(view()->card(1)->position(), Vec2(384, 586));
    // Cards 2 and 3 wait at a parking place that is not one of the slots. They reach a slot only
    // once a slide brings them in.
    EXPECT_EQ(view()->card(2)->position(), Vec2(-1024, 0));
    EXPECT_EQ(view()->card(3)->position(), Vec2(-1024, 0));
    // The slots stand 768 apart around the centre at x = 384: 384 + 768 = 1152 on the right and
    // 384 - 768 = -384 on the left.
    EXPECT_EQ(view()->rightSlot(), Vec2(1152, 586));
    EXPECT_EQ(view()->leftSlot(), Vec2(-384, 586));
    EXPECT_EQ(picture(view()->card(2)), "Piercing_level2.png");
    EXPECT_EQ(shownTitle(), 1);
    EXPECT_EQ(view()->title(1)->position(), Vec2(380, 289));
    EXPECT_EQ(view()->nextArrowMenu()->position(), Vec2(680, 553));
    EXPECT_EQ(view()->previousArrowMenu()->position(), Vec2(77, 553));
    EXPECT_EQ(view()->levelButton()->position(), Vec2(60, 1074));
    EXPECT_EQ(view()->nextButton()->position(), Vec2(650, 1074));
    EXPECT_EQ(view()->previousButton()->position(), Vec2(160, 1074));
    EXPECT_FLOAT_EQ(view()->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(view()->background()->scaleY(), 1.3f);
    EXPECT_TRUE(engine::Log::contains("levelcount=1"));
    // The back key listener stays off during the first second of the scene.
    EXPECT_FALSE(view()->keyListener()->isEnabled());
    stepSeconds(1.0);
    EXPECT_TRUE(view()->keyListener()->isEnabled());
    // The intro names no voice line, so nothing is heard.
    for (const std::string& file : playedEffects()) {
        EXPECT_TRUE(file.empty()) << file;
    }
}

TEST_F(PeircingSelectionTest, ArrowsAndTitleFollowTheCard) {
    start();
    // The hidden previous arrow takes no tap on card 1.
    clearAudio();
    tapPreviousArrow();
    EXPECT_TRUE(playedEffects().empty());
    struct Row {
        bool previous;
        bool next;
    };
    // One row per card: the first has no previous arrow, the last has no next arrow.
    const Row rows[] = {{false, true}, {true, true}, {true, false}};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(view()->levelcount(), level);
        EXPECT_EQ(view()->centreIndex(), level - 1);
        EXPECT_EQ(shownTitle(), level);
        EXPECT_EQ(previousShown(), rows[level - 1].previous);
        EXPECT_EQ(nextShown(), rows[level - 1].next);
        // In the third pass this tap lands on a hidden arrow, so the level stays at 3. The 0.6 s
        // afterwards let a slide finish before the next row is checked.
        tapNextArrow();
        stepSeconds(0.6);
    }
    // The next arrow stays hidden on card 3 although its press has run out.
    EXPECT_EQ(view()->levelcount(), 3);
    EXPECT_FLOAT_EQ(view()->nextArrow()->scaleX(), 1.0f);
    EXPECT_EQ(view()->card(3)->position(), view()->centreSlot());
}

TEST_F(PeircingSelectionTest, NextSlidesTheCardsAndPressesTheArrow) {
    start();
    clearAudio();
    tapNextArrow();
    // Compares the whole list, so a second sound from the same tap would fail.
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_TRUE(engine::Log::contains("levelcount=2"));
    stepSeconds(0.1);
    // The arrow shrinks while pressed and is back at full size by the time the slide has ended.
    EXPECT_LT(view()->nextArrow()->scaleX(), 1.0f);
    stepSeconds(0.5);
    EXPECT_EQ(view()->card(1)->position(), view()->leftSlot());
    EXPECT_EQ(view()->card(2)->position(), view()->centreSlot());
    EXPECT_FLOAT_EQ(view()->nextArrow()->scaleX(), 1.0f);
    tapPreviousArrow();
    stepSeconds(0.6);
    EXPECT_EQ(view()->levelcount(), 1);
    // Going back sends card 2 to the right slot and not to the parking place it started from.
    EXPECT_EQ(view()->card(2)->position(), view()->rightSlot());
    EXPECT_EQ(view()->card(1)->position(), view()->centreSlot());
    EXPECT_FALSE(previousShown());
}

TEST_F(PeircingSelectionTest, ArrowTapsWhileACardMovesAreIgnored) {
    start();
    tapNextArrow();
    stepSeconds(0.2);
    clearAudio();
    // The slide is only 0.2 s old here. Both taps are dropped without a sound and are not queued,
    // so the carousel still ends on card 2.
    tapNextArrow();
    tapPreviousArrow();
    EXPECT_TRUE(playedEffects().empty());
    stepSeconds(0.6);
    EXPECT_EQ(view()->levelcount(), 2);
    EXPECT_EQ(view()->centreIndex(), 1);
    EXPECT_EQ(shownTitle(), 2);
}

TEST_F(PeircingSelectionTest, ThreeNextTapsEndOnCardThreeAndPickTheNose) {
    start();
    // Two taps reach the last card and the third has no effect, so the count neither wraps round
    // to 1 nor passes 3.
    for (int i = 0; i < 3; ++i) {
        tapNextArrow();
        stepSeconds(0.6);
    }
    EXPECT_EQ(view()->levelcount(), 3);
    clearAudio();
    tapCentre();
    EXPECT_EQ(PHASE_NO, 3);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"particleSound.mp3"});
}

TEST_F(PeircingSelectionTest, APickOpensTheProcedureAfterOneSecondWithoutATransition) {
    start();
    tapNextArrow();
    stepSeconds(0.6);
    tapCentre();
    EXPECT_EQ(PHASE_NO, 2);
    // Input is off for everyone during the wait, so whatever leaves the carousel has to switch it
    // on again.
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_GT(view()->background()->runningActionCount(), 0u);
    stepSeconds(0.9);
    // At 0.9 s the carousel is still there, and at 1.05 s it is gone: the change falls at one
    // second.
    EXPECT_NE(view(), nullptr);
    stepSeconds(0.15);
    EXPECT_EQ(view(), nullptr);
    // The scene is swapped directly, so the procedure is the running scene at once, with no fade
    // to wait for.
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    Playarea* procedure = shelltest::shownLayer<Playarea>();
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(procedure->kind(), 2);
    EXPECT_TRUE(dispatcher().isEnabled());
    // The procedure takes touches at once: the marker can be picked.
    tapAt(procedure->toWorldSpace(procedure->toolIcon(kMarker)->position()));
    EXPECT_TRUE(engine::AudioEngine::instance().played("Tap Button.mp3"));
}

TEST_F(PeircingSelectionTest, TheProcedureGetsInputEvenWithoutTheCarouselsOwnSwitchBack) {
    start();
    tapCentre();
    // Without the 1 s action that switches the dispatcher back on, the change itself does.
    view()->stopAllActions();
    stepSeconds(1.05);
    ASSERT_NE(shelltest::shownLayer<Playarea>(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled());
}

TEST_F(PeircingSelectionTest, ThePickKeepsTheSceneBusyForTwoSeconds) {
    start();
    tapCentre();
    EXPECT_EQ(PHASE_NO, 1);
    // Kept here to watch the busy marker.
    view()->unschedule(&Peircing_Selection::Navigation);
    stepSeconds(1.1);
    EXPECT_TRUE(dispatcher().isEnabled());
    // Cleared so that a pick wrongly accepted during the busy time would show up as a value other
    // than 0.
    PHASE_NO = 0;
    tapCentre();
    tapNextArrow();
    EXPECT_EQ(PHASE_NO, 0);
    // Brings the time since the pick to 1.7 s, long enough for a slide to have finished if the
    // arrow tap had been taken.
    stepSeconds(0.6);
    EXPECT_EQ(view()->levelcount(), 1);
    // Now 2.1 s after the pick, just past the busy time, so the same tap counts again.
    stepSeconds(0.4);
    tapCentre();
    EXPECT_EQ(PHASE_NO, 1);
}

TEST_F(PeircingSelectionTest, ALiftOffTheCentreCardChangesNothing) {
    start();
    clearAudio();
    // Card 1 is centred on (384, 586). Both points miss it, one below and one up to the right.
    tapLayer(Vec2(384, 200));
    tapLayer(Vec2(700, 900));
    EXPECT_EQ(PHASE_NO, 0);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(engine::Log::contains("Peircing_Selection touch ended at x = 384.000000"));
}

TEST_F(PeircingSelectionTest, LevelButtonFadesToTheLevelScreenAfterAnAd) {
    start();
    clearAudio();
    tapOn(view()->levelButton());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    // Leaving shuts the dispatcher and both listeners at once, so a second tap cannot start
    // another change while the ad and the fade are pending.
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_FALSE(view()->touchListener()->isEnabled());
    EXPECT_FALSE(view()->keyListener()->isEnabled());
    // The ad belongs to the delayed step and not to the tap, so it has not been asked for yet.
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    stepSeconds(0.3);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_NE(dynamic_cast<engine::FadeTransition*>(shelltest::runningTransition()), nullptr);
    stepSeconds(0.2);
    EXPECT_NE(shelltest::shownLayer<LevelScreen>(), nullptr);
}

TEST_F(PeircingSelectionTest, NextAndPreviousRoundFadeIntoTheirActivities) {
    struct Case {
        Activity target;
        bool next;
    };
    for (Case c : {Case{Activity::Shoes, true}, Case{Activity::Tattoo, false}}) {
        SCOPED_TRACE(c.next ? "next" : "previous");
        ActivityList::registerFactory(c.target, &piercingtest::standInScene);
        start();
        PrenextCount = 3;
        tapOn(c.next ? view()->nextButton() : view()->previousButton());
        EXPECT_EQ(PrenextCount, 1);
        EXPECT_FALSE(dispatcher().isEnabled());
        stepSeconds(0.25);
        // Nothing fades yet at 0.25 s, but a fade runs at 0.35 s: the button waits briefly before
        // it changes the scene.
        EXPECT_EQ(shelltest::runningTransition(), nullptr);
        stepSeconds(0.1);
        auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
        stepSeconds(1.1);
        EXPECT_NE(shelltest::shownLayer<StandInLayer>(), nullptr);
        EXPECT_TRUE(dispatcher().isEnabled());
    }
}

TEST_F(PeircingSelectionTest, NextStaysInertWhileTheShoeDesignerIsNotBuilt) {
    ActivityList::registerFactory(Activity::Shoes, nullptr);
    start();
    clearAudio();
    tapOn(view()->nextButton());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_TRUE(
        engine::Log::contains("Peircing_Selection: the shoe designer activity is not built yet"));
    // A button that leads nowhere must not lock the input. The pick at the end also shows that it
    // leaves no busy marker behind.
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(view()->touchListener()->isEnabled());
    stepSeconds(0.5);
    EXPECT_NE(view(), nullptr);
    tapCentre();
    EXPECT_EQ(PHASE_NO, 1);
}

TEST_F(PeircingSelectionTest, BackKeyDoesNothing) {
    start();
    // Waits until the key listener is on, about a second after the start. An earlier press would
    // prove nothing, as the listener would still be off.
    stepSeconds(1.1);
    pressBack();
    stepSeconds(0.5);
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(PeircingSelectionTest, UnusedHelpers) {
    start();
    clearAudio();
    view()->Tap_Sound();
    view()->Entry_Sound();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"Other button.mp3", ""}));
    // Switches the touch listener off for the given time: off at once, and on again by 0.55 s.
    view()->Touch_Method(0.5f);
    EXPECT_FALSE(view()->touchListener()->isEnabled());
    stepSeconds(0.55);
    EXPECT_TRUE(view()->touchListener()->isEnabled());
    engine::Sprite* card = view()->card(2);
    // Moves the sprite to the given point within half a second and leaves it at z 1.
    view()->Touch_End_MovingSprite(card, Vec2(100, 100));
    stepSeconds(0.5);
    EXPECT_EQ(card->position(), Vec2(100, 100));
    EXPECT_EQ(card->localZOrder(), 1);
    // More than a second has passed by now, so the listener had already come on by itself and this
    // call is what turns it off.
    view()->DisableKeyBack();
    EXPECT_FALSE(view()->keyListener()->isEnabled());
}

}  // namespace
