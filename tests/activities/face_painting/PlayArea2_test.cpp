/*
 * Drives the face painting scene on a stepped clock with injected touches, key presses and direct
 * calls, then checks phases, sprites, recorded sounds and platform calls. Tests that time the
 * build begin with start(); the others use startReady(), after which navigation is accepted.
 * Outcomes are read partly from the scene through view() and partly from globals such as
 * selectedPhase and PrenextCount, which outlive a scene. view() turns null once the scene is
 * leaving, so a test that needs the scene after that must keep its own pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "activities/face_painting/FacePaintingTables.h"
#include "common/MakeoverLook.h"
#include "engine/actions/Delay.h"
#include "engine/io/SettingsStore.h"
#include "support/SceneProbe.h"
#include "tests/activities/face_painting/FacePaintingFixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;
using facetest::FacePaintingTest;

class PlayArea2Test : public FacePaintingTest {};

// rfind with start position 0 can only match at the beginning, so this is a prefix test that does
// not search the rest of the name. Order and repeats are kept, which lets callers count how often
// a voice was played.
std::vector<std::string> voicesStartingWith(const std::vector<std::string>& effects,
                                            const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(effects.begin(), effects.end(), std::back_inserter(out),
                 [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return out;
}

TEST_F(PlayArea2Test, BuildTakesNoInputForOneSecondAndSpeaksAt1_3) {
    start();
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_FALSE(view()->keyListener()->isEnabled());
    // Half way through the locked second, both the next item and the back key must be ignored: the
    // phase stays 1 and the scene is still there.
    stepSeconds(0.5);
    next();
    pressBack();
    EXPECT_EQ(selectedPhase, 1);
    EXPECT_NE(view(), nullptr);
    stepSeconds(0.5);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(view()->keyListener()->isEnabled());
    // Input comes back before the opening line is spoken, so at 1.0 s the two gates are open but
    // the voice has not been recorded yet.
    EXPECT_FALSE(played("YOU NEED TO GET READY FOR THE PARTY.mp3"));
    stepSeconds(0.25);
    EXPECT_TRUE(played("YOU NEED TO GET READY FOR THE PARTY.mp3"));
    next();
    EXPECT_EQ(selectedPhase, 2);
}

TEST_F(PlayArea2Test, BuildWritesItsSettingsAndReportsItself) {
    start();
    reopenSettings();
    EXPECT_EQ(engine::SettingsStore::instance().getInt("Number_Of_Images"), 1);
    EXPECT_TRUE(analyticsReported("glimmerwick_PlayArea2"));
    EXPECT_EQ(platformCallCount("multitouchoff"), 1u);
    EXPECT_EQ(platformCallCount("hideMore"), 1u);
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 0u);
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_EQ(selectedPhase, 1);
    EXPECT_EQ(view()->localZOrder(), 0);
    // The two vertical scales multiply to 1 (0.8 x 1.25), so changing one without the other would
    // stretch or squash the background.
    EXPECT_FLOAT_EQ(view()->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(view()->backgroundSprite()->scaleY(), 1.25f);
    EXPECT_EQ(view()->homeSprite()->position(), Vec2(60, 1074));
    EXPECT_EQ(view()->nextActivitySprite()->position(), Vec2(650, 1074));
    EXPECT_EQ(view()->prevNextMenuNode()->position(), Vec2(384, 164));
    EXPECT_EQ(view()->prevItemNode()->opacity(), 150);
    EXPECT_EQ(view()->particleLayer()->localZOrder(), 50);
}

TEST_F(PlayArea2Test, BuildClearsSixFieldsOfTheLookAndKeepsTheRest) {
    struct Field {
        const char* name;
        std::function<float()> read;
        bool cleared;
    };
    // The fields get non-zero values before the build, so a zero afterwards can only come from the
    // build and a non-zero value shows the field was left alone.
    hairNoSet = eyeShadowNoSet = blusherNoSet = lipsticNoSet = earingNoSet = hetNoSet = 3;
    SetNeckless = SetBreslet = SetSoks = SetDress = SetShoes = 4;
    SetHairColor = SetEaringColor = SetHetColor = SetnecklashColor = 0.5f;
    SetBracelateColor = SetDressColor = SetSocksColor = SetshoesColor = 0.5f;
    start();
    // The readers are functions so that the globals are read after start(). The integer fields are
    // cast to float to let one table hold both kinds.
    const std::vector<Field> fields = {
        {"SetDress", [] { return float(SetDress); }, true},
        {"SetShoes", [] { return float(SetShoes); }, true},
        {"SetHairColor", [] { return SetHairColor; }, true},
        {"SetEaringColor", [] { return SetEaringColor; }, true},
        {"SetDressColor", [] { return SetDressColor; }, true},
        {"SetBracelateColor", [] { return SetBracelateColor; }, true},
        {"hairNoSet", [] { return float(hairNoSet); }, false},
        {"hetNoSet", [] { return float(hetNoSet); }, false},
        {"SetNeckless", [] { return float(SetNeckless); }, false},
        {"SetSoks", [] { return float(SetSoks); }, false},
        {"SetHetColor", [] { return SetHetColor; }, false},
        {"SetshoesColor", [] { return SetshoesColor; }, false},
    };
    for (const Field& f : fields) {
        // Comparing two booleans checks both directions at once: a cleared field must read 0 and a
        // kept field must not.
        EXPECT_EQ(f.read() == 0, f.cleared) << f.name;
    }
}

TEST_F(PlayArea2Test, PhaseWalkSkipsThreeDimsTheEndsAndSpeaksOncePerPhase) {
    startReady();
    // The opening line comes shortly after input is enabled. It has to pass before the record is
    // cleared, or the zero count at the end would fail for a line that belongs to the build.
    stepSeconds(0.5);
    clearAudio();
    struct Step {
        bool forward;
        int phase;
        uint8_t prevOpacity;
        uint8_t nextOpacity;
        bool clearAllShown;
    };
    // Forward goes 1, 2, 4, 5 and then stays at 5; backward goes 4, 2, 1 and stays at 1. An arrow
    // that leads nowhere has opacity 150 instead of 255, and the clear-all item is shown and
    // enabled only in phases 1 and 2.
    const std::vector<Step> steps = {{true, 2, 255, 255, true},   {true, 4, 255, 255, false},
                                     {true, 5, 255, 150, false},  {true, 5, 255, 150, false},
                                     {false, 4, 255, 255, false}, {false, 2, 255, 255, true},
                                     {false, 1, 150, 255, true},  {false, 1, 150, 255, true}};
    for (const Step& step : steps) {
        step.forward ? next() : previous();
        // Two seconds outlast both the slide and the delay during which the items refuse another
        // press, so each step starts from a settled scene.
        stepSeconds(2.0);
        EXPECT_EQ(selectedPhase, step.phase);
        EXPECT_EQ(view()->prevItemNode()->opacity(), step.prevOpacity) << step.phase;
        EXPECT_EQ(view()->nextItemNode()->opacity(), step.nextOpacity) << step.phase;
        EXPECT_EQ(view()->clearAllMenuNode()->isVisible(), step.clearAllShown) << step.phase;
        EXPECT_EQ(view()->clearAllMenuNode()->isEnabled(), step.clearAllShown) << step.phase;
        EXPECT_EQ(view()->phaseLayer(step.phase)->position(), Vec2(0, 0));
    }
    // Phases 4 and 2 are entered twice in the walk, yet each line is heard once. Coming back to
    // phase 1 does not repeat the opening line either.
    EXPECT_EQ(timesPlayed("TIME TO DO SOME FACE PAINTING.mp3"), 1u);
    EXPECT_EQ(timesPlayed("TIME TO DO SOME MAKE OVER.mp3"), 1u);
    EXPECT_EQ(timesPlayed("Ph5_LET'S DO A PHOTO SESSION.mp3"), 1u);
    EXPECT_EQ(timesPlayed("YOU NEED TO GET READY FOR THE PARTY.mp3"), 0u);
    EXPECT_EQ(platformCallCount("multitouchon"), 2u);
    // Platform calls were not cleared with the audio, so this single call is the one made by the
    // build and the walk adds none.
    EXPECT_EQ(platformCallCount("multitouchoff"), 1u);
}

// The dispatcher is enabled again by 0.6 s, but the items have a longer gate of their own. The
// press at 0.6 s is dropped and not queued; the one at about 1.6 s is taken and moves from 2 to 4.
TEST_F(PlayArea2Test, ASecondNextWithinTheItemsDelayIsIgnored) {
    startReady();
    next();
    stepSeconds(0.6);
    EXPECT_TRUE(dispatcher().isEnabled());
    next();
    EXPECT_EQ(selectedPhase, 2);
    stepSeconds(1.0);
    next();
    EXPECT_EQ(selectedPhase, 4);
}

TEST_F(PlayArea2Test, AToolPressLocksThePanelUntilTheFirstUnlockThatRuns) {
    startReady();
    press(505);
    EXPECT_TRUE(view()->isPanelLocked());
    stepSeconds(1.0);
    next();
    EXPECT_EQ(selectedPhase, 1);
    // This brings the time since the tool press to 2.6 s. At 1.0 s the lock still refused
    // navigation; now it is gone and the same press works.
    stepSeconds(1.6);
    EXPECT_FALSE(view()->isPanelLocked());
    next();
    EXPECT_EQ(selectedPhase, 2);
    // The navigation's own unlock (2.5 s after it) ends a later tool press's lock early.
    stepSeconds(1.6);
    press(514);
    EXPECT_TRUE(view()->isPanelLocked());
    // The navigation is now 1.6 + 1.0 = 2.6 s old while tool 514 was pressed only 1.0 s ago, so
    // the unlock seen here is the navigation's. Unlocks are not matched to the press that set the
    // lock.
    stepSeconds(1.0);
    EXPECT_FALSE(view()->isPanelLocked());
    previous();
    EXPECT_EQ(selectedPhase, 1);
}

TEST_F(PlayArea2Test, ToolPressesWaitForTheSlidingRow) {
    startReady();
    next();
    stepFrames(5);
    // Without a running slide the test would prove nothing, so it stops here if the row has
    // already settled.
    ASSERT_GT(view()->phaseLayer(2)->runningActionCount(), 0u);
    // Calling the handler directly bypasses touch delivery, which shows that the handler itself
    // refuses while the row moves.
    view()->ActionOnMainPanel(view()->panelItem(511));
    EXPECT_FALSE(view()->isPanelLocked());
}

TEST_F(PlayArea2Test, ClearAllIsRefusedWhileItsItemStillJellies) {
    startReady();
    pressItem(view()->clearAllItemNode());
    EXPECT_EQ(timesPlayed("play button.mp3"), 1u);
    EXPECT_FALSE(dispatcher().isEnabled());
    // A press 0.6 s after the accepted one is refused, and the press 1.2 s after it is accepted.
    // The refused press does not restart the wait, since the third comes only 0.6 s after it.
    stepSeconds(0.6);
    pressItem(view()->clearAllItemNode());
    EXPECT_EQ(timesPlayed("play button.mp3"), 1u);
    stepSeconds(0.6);
    pressItem(view()->clearAllItemNode());
    EXPECT_EQ(timesPlayed("play button.mp3"), 2u);
}

engine::Scene* tattooStandIn() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("tattoo stand-in");
    return scene;
}

TEST_F(PlayArea2Test, NextActivityStaysInertWhileTheTattooStudioIsNotBuilt) {
    // The factory table outlives a test, so each test that leaves for this activity registers the
    // state it needs, here none.
    ActivityList::registerFactory(Activity::Tattoo, nullptr);
    startReady();
    clearAudio();
    tapOn(view()->nextActivitySprite());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1u);
    EXPECT_TRUE(engine::Log::contains("PlayArea2: the tattoo studio activity is not built yet"));
    // The tap also reaches the eyes, which have not had time to return to rest. The activity
    // button does not swallow the touch.
    EXPECT_NE(view()->eyeBallSprite()->position(), view()->eyeBallRest());
    // An immediate second tap is silent because the button is still busy; after 0.6 s it answers
    // again. Meanwhile input and the expression timer keep running, so the scene stays usable.
    tapOn(view()->nextActivitySprite());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1u);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(view()->isScheduled(&PlayArea2::Random_Expression));
    stepSeconds(0.6);
    tapOn(view()->nextActivitySprite());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2u);
    next();
    EXPECT_EQ(selectedPhase, 2);
}

TEST_F(PlayArea2Test, NextActivityLeavesForTheTattooStudioOnceItIsBuilt) {
    ActivityList::registerFactory(Activity::Tattoo, &tattooStandIn);
    PlayArea2* scene = startReady();
    clearAudio();
    tapOn(scene->nextActivitySprite());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_NE(shelltest::runningTransition(), nullptr);
    stepSeconds(0.7);
    EXPECT_EQ(engine::Director::instance().runningScene()->name(), "tattoo stand-in");
    EXPECT_EQ(PrenextCount, 1);
}

TEST_F(PlayArea2Test, HomeFirstTouchPlaysTwiceShowsOneAdAndFades) {
    startReady();
    clearAudio();
    clearPlatformCalls();
    tapOn(view()->homeSprite());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2u);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_NE(shelltest::runningTransition(), nullptr);
    // The scene stops being the current view in the same step that starts the transition, not when
    // the fade ends.
    EXPECT_EQ(view(), nullptr);
}

TEST_F(PlayArea2Test, BackLeavesWhenNothingIsPendingAndStaysWhileTheBackgroundIsBusy) {
    startReady();
    // A running action on the background is what makes back refuse. The delay changes nothing
    // visible, and the refused press must not show an ad either.
    view()->backgroundSprite()->runAction(engine::Delay::create(3.0f));
    pressBack();
    stepFrames(2);
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    stepSeconds(3.0);
    // Kept in a local because view() becomes null as the scene leaves, while the key listener
    // still has to be checked.
    PlayArea2* scene = view();
    pressBack();
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_FALSE(scene->keyListener()->isEnabled());
    stepSeconds(0.3);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(PlayArea2Test, ExpressionsComeAt3_0Then6_9And10_8EachWithItsVoice) {
    start();
    const auto expressionVoices = [] {
        return voicesStartingWith(testsupport::effectsPlayed(), "Ex_");
    };
    // The marks are 3.9 s apart, and each is bracketed by 0.05 s. For the second one the clock
    // goes from 3.05 by 3.80 to 6.85, where one voice is expected, then by 0.1 to 6.95, where two
    // are.
    const std::vector<double> marks = {3.0, 6.9, 10.8};
    double now = 0;
    for (size_t i = 0; i < marks.size(); ++i) {
        stepSeconds(marks[i] - 0.05 - now);
        EXPECT_EQ(expressionVoices().size(), i) << marks[i];
        stepSeconds(0.1);
        EXPECT_EQ(expressionVoices().size(), i + 1) << marks[i];
        now = marks[i] + 0.05;
    }
}

TEST_F(PlayArea2Test, EachExpressionSwapsMouthAndBrowKeepingTheirFrames) {
    struct Row {
        void (PlayArea2::*op)();
        const char* voice;
        const char* mouth;
        const char* brow;
    };
    const std::vector<Row> rows = {
        {&PlayArea2::SadExpression, "Ex_Sad.mp3", "ch1_Sad.png", "ch1_eye_brow_Sad.png"},
        {&PlayArea2::tiredExpression, "Ex_Tired.mp3", "ch1_Tired.png", "ch1_eye_brow_Tired.png"},
        {&PlayArea2::WeirdExpression, "Ex_weird.mp3", "ch1_weird.png", "ch1_eye_brow_weird.png"},
        {&PlayArea2::Pain_Expression, "Ex_Pain.mp3", "ch1_Pain.png", "ch1_eye_brow_pain.png"},
        {&PlayArea2::WonderFull_Expression, "Ex_WonderFull.mp3", "ch1_WonderFull.png",
         "ch1_eye_brow_WonderFull.png"},
    };
    startReady();
    // The random timer would otherwise replace the face under test and add its own voice to the
    // exact comparison.
    view()->unschedule(&PlayArea2::Random_Expression);
    const engine::Size mouthSize = view()->mouthSprite()->contentSize();
    for (const Row& row : rows) {
        stepSeconds(1.1);
        clearAudio();
        (view()->*row.op)();
        EXPECT_EQ(playedEffects(), std::vector<std::string>{row.voice});
        EXPECT_EQ(picture(view()->mouthSprite()), row.mouth);
        EXPECT_EQ(picture(view()->eyeBrowSprite()), row.brow);
        // Only the picture may change. The mouth keeps the size it had before the first swap,
        // whatever the size of the new image.
        EXPECT_EQ(view()->mouthSprite()->contentSize(), mouthSize);
        view()->NormalExpression();
        EXPECT_EQ(picture(view()->mouthSprite()), "ch1_normal.png");
    }
}

TEST_F(PlayArea2Test, HappyStopsTheBlinkingAndTheReturnToNormalRestartsOneBlink) {
    startReady();
    view()->HappyExpression();
    EXPECT_EQ(view()->eyeBallSprite()->position(), view()->eyeBallRest() + Vec2(0, 5));
    stepSeconds(0.2);
    EXPECT_EQ(view()->eyeLidSprite()->runningActionCount(), 0u);
    EXPECT_EQ(picture(view()->mouthSprite()), "ch1_happy_2.png");
    stepSeconds(0.9);
    EXPECT_EQ(picture(view()->mouthSprite()), "ch1_normal.png");
    // Exactly one action means that blinking was restarted once; a second would show that blinks
    // pile up with each expression.
    EXPECT_EQ(view()->eyeLidSprite()->runningActionCount(), 1u);
    EXPECT_EQ(view()->eyeBallSprite()->position(), view()->eyeBallRest());
}

TEST_F(PlayArea2Test, EyesLeanTowardTheFingerAndReturnInAFifthOfASecond) {
    startReady();
    const Vec2 window(700, 900);
    touch(engine::TouchPhase::Began, {{0, window}});
    const Vec2 point = view()->toNodeSpace(window);
    const Vec2 rest = view()->eyeBallRest();
    // The eyes move by 0.005 of the distance to the finger, so a finger 200 units away shifts them
    // by 1 unit. The touch is converted to scene coordinates first because the scene is scaled.
    const Vec2 leaned = rest + (point - rest) * 0.005f;
    EXPECT_NEAR(view()->eyeBallSprite()->position().x, leaned.x, 1e-3);
    EXPECT_NEAR(view()->eyeBallSprite()->position().y, leaned.y, 1e-3);
    touch(engine::TouchPhase::Ended, {{0, window}});
    stepSeconds(0.2);
    EXPECT_EQ(view()->eyeBallSprite()->position(), rest);
}

TEST_F(PlayArea2Test, AMoveOverThePanelBackgroundLeavesTheEyes) {
    startReady();
    // The reference is wherever the first touch leaves the eyes. A move that stays on the panel
    // must not change it, while the later move off the panel must.
    const Vec2 onPanel = onWindow(view()->bottomPanelSprite()) + Vec2(0, 20);
    touch(engine::TouchPhase::Began, {{0, onPanel}});
    const Vec2 leaned = view()->eyeBallSprite()->position();
    touch(engine::TouchPhase::Moved, {{0, onPanel + Vec2(100, 0)}});
    EXPECT_EQ(view()->eyeBallSprite()->position(), leaned);
    touch(engine::TouchPhase::Moved, {{0, Vec2(700, 900)}});
    EXPECT_NE(view()->eyeBallSprite()->position(), leaned);
    touch(engine::TouchPhase::Ended, {{0, Vec2(700, 900)}});
}

}  // namespace
