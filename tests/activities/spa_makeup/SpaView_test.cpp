/*
 * Tests the spa screen as a whole: what building it resets and schedules, how the tray pages
 * slide, what picking up and releasing each tool does, when the finale plays and how the screen is
 * entered and left. The tests run the real view through taps, moves and stepped time, then read
 * its fields, its nodes, the recorded sounds and the platform calls. Progress made on one page has
 * to survive or fall back correctly when the page changes, so many tests leave a page and return.
 * Exits are checked by catching the transition while it still runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/spa_makeup/MakeUpView.h"
#include "app/LevelScreen.h"
#include "app/SettingPanel.h"
#include "common/ActivityList.h"
#include "common/SceneFactory.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/scene/Layer.h"
#include "tests/activities/spa_makeup/SpaFixture.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using spatest::SpaFixture;

class SpaViewTest : public SpaFixture {};

// A stand-in for a neighbour: a scene with one marked layer.
class Neighbour : public engine::Layer {};
// Serves as the scene factory for the hair salon below. The empty layer type exists so that a
// lookup by type can recognise this scene among the real ones.
engine::Scene* neighbourScene() {
    return createSceneWithLayer<Neighbour>();
}

TEST_F(SpaViewTest, BuildingResetsTheLookAndSchedulesItsSteps) {
    // The globals get values that differ from the expected ones first, so the checks prove a reset
    // and not a lucky start. WhichHair is the exception that must keep its 3.
    hetNoSet = 4;
    SetHairColor = 2;
    WhichHair = 3;
    WhichDress = 2;
    PrenextCount = 3;
    SpaView* v = start();
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_EQ(hetNoSet, 0);
    EXPECT_EQ(SetHairColor, 0);
    EXPECT_EQ(eyeLashNoSet, 1);
    EXPECT_EQ(WhichHair, 3) << "dress-up's hair memory is kept";
    EXPECT_EQ(WhichDress, 0);
    EXPECT_EQ(platformCallCount("sendScreen"), 1u);
    EXPECT_GE(platformCallCount("mainScreenFalse"), 1u);
    EXPECT_FLOAT_EQ(v->scaleY(), 0.8f);
    ASSERT_NE(partObj, nullptr);
    EXPECT_EQ(partObj->parent(), v);
    EXPECT_EQ(partObj->localZOrder(), 100);
    // The hint at 200 is drawn above the celebration layer at 100.
    EXPECT_EQ(v->hint()->localZOrder(), 200);
    EXPECT_FALSE(v->isKeypadEnabled());
    EXPECT_TRUE(v->isTouchEnabled());
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(v->characterLayer()->position(), Vec2(0, -80));
    EXPECT_EQ(v->nextButton()->position(), Vec2(715, 1096));
    EXPECT_EQ(v->previousButton()->position(), Vec2(155, 1096));

    // The two steps bracket the spoken line: silent 1.5 s after the build, heard by 1.65 s. The
    // keypad starts off and must be on by 2.05 s.
    stepSeconds(1.5);
    EXPECT_FALSE(played("I NEED TO VISIT THE SPA BEFORE THE FROSTFEAST.mp3"));
    stepSeconds(0.15);
    EXPECT_TRUE(played("I NEED TO VISIT THE SPA BEFORE THE FROSTFEAST.mp3"));
    stepSeconds(0.4);
    EXPECT_TRUE(v->isKeypadEnabled());
}

TEST_F(SpaViewTest, TheEyesBlinkForFourTenthsEveryFiveSeconds) {
    SpaView* v = start();
    EXPECT_TRUE(eyesClosed());
    stepSeconds(0.45);
    EXPECT_EQ(v->openEyes()->opacity(), 255);
    EXPECT_EQ(v->closedEyes()->opacity(), 0);
    // Together with the 0.45 s above this makes 5.05 s, just inside the closed part of the second
    // blink, which lasts only 0.4 s.
    stepSeconds(4.6);
    EXPECT_TRUE(eyesClosed()) << "the next blink, 5 s after the first";
    stepSeconds(0.45);
    EXPECT_FALSE(eyesClosed());
}

TEST_F(SpaViewTest, ArrowsPageTheTrayAndAnInactiveOneOnlyRollsBack) {
    SpaView* v = startOpen();
    // An arrow with no page to go to is dimmed to 150 but still answers taps, as the last page
    // shows further down.
    EXPECT_EQ(v->leftArrow()->opacity(), 150);
    EXPECT_EQ(v->rightArrow()->opacity(), 255);
    EXPECT_EQ(v->leftArrow()->parent()->parent(), v) << "the arrows do not slide with the tray";
    clearAudio();
    tapArrow(true);
    EXPECT_EQ(v->trayPage, 1);
    EXPECT_TRUE(played("Other button.mp3"));
    // At 0.2 s the tray is still sliding, so the second tap has to be dropped; otherwise the page
    // would count ahead of the tray.
    stepSeconds(0.2);
    tapArrow(true);
    EXPECT_EQ(v->trayPage, 1) << "a tap while the tray slides is ignored";
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(v->trayLayer()->positionX(), -768);
    toPage(6);
    EXPECT_EQ(v->rightArrow()->opacity(), 150);
    EXPECT_EQ(v->leftArrow()->opacity(), 255);
    // Pages are 768 units apart, so page 6 puts the tray at -4608.
    EXPECT_FLOAT_EQ(v->trayLayer()->positionX(), -6 * 768);

    // The foam opacity of 90 is a marker. The tap on the dimmed arrow changes no page and makes no
    // button sound, yet the marker is wiped, which shows that the unfinished work was rolled back.
    v->foam()->setOpacity(90);
    clearAudio();
    tapArrow(true);
    EXPECT_EQ(v->trayPage, 6);
    EXPECT_FALSE(played("Other button.mp3"));
    EXPECT_EQ(v->foam()->opacity(), 0) << "the roll-back still runs";
    toPage(0);
    EXPECT_EQ(v->leftArrow()->opacity(), 150);
    EXPECT_FALSE(v->rightArrowUsed);
}

TEST_F(SpaViewTest, EachPickSetsItsToolAndClosesTheEyesOrNot) {
    // The icon is a function and not a pointer because each case builds a new spa, and a node from
    // an earlier one would no longer be valid. The member pointer names the flag that must be set
    // while the tool is held and cleared on release.
    struct Case {
        const char* name;
        int page;
        std::function<engine::Node*()> icon;
        int tool;
        bool SpaView::*inHand;
        bool closes;
    };
    // Tool numbers are not unique markers of a pick: both plates give 14, and the powder leaves
    // SpaTool at 0, so the in-hand flag is checked as well. The remover, the tweezers and the
    // powder leave the eyes open.
    const std::vector<Case> cases = {
        {"soap", 0, [] { return view()->soapIcon(3); }, 1, &SpaView::soapInHand, true},
        {"shower 2", 0, [] { return view()->showerIcon(0); }, 2, &SpaView::showerInHand, true},
        {"blue cream", 1, [] { return view()->blueCreamIcon(); }, 4, &SpaView::blueCreamInHand,
         true},
        {"shower 5", 1, [] { return view()->showerIcon(1); }, 5, &SpaView::showerInHand, true},
        {"green cream", 2, [] { return view()->greenCreamIcon(); }, 7, &SpaView::greenCreamInHand,
         true},
        {"shower 8", 2, [] { return view()->showerIcon(2); }, 8, &SpaView::showerInHand, true},
        {"remover", 3, [] { return view()->removerIcon(); }, 10, &SpaView::removerInHand, false},
        {"tweezers", 3, [] { return view()->tweezersIcon(); }, 13, &SpaView::tweezersInHand, false},
        {"plate 2", 4, [] { return view()->plate(2); }, 14, &SpaView::cucumberInHand, true},
        {"plate 3", 4, [] { return view()->plate(3); }, 14, &SpaView::cucumberInHand, true},
        {"shower 15", 4, [] { return view()->showerIcon(3); }, 15, &SpaView::showerInHand, true},
        {"steamer", 5, [] { return view()->steamerIcon(); }, 20, &SpaView::steamerInHand, true},
        {"powder", 6, [] { return view()->powderIcon(); }, 0, &SpaView::powderInHand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new spa for each case keeps one tool's progress from changing how the next one
        // behaves.
        startOpen();
        toPage(c.page);
        stepSeconds(0.5);
        // The regular blink also closes the eyes. Starting from open eyes makes sure that closed
        // ones come from the pick and not from a blink that happened to be running.
        waitForOpenEyes();
        clearAudio();
        press(c.icon());
        EXPECT_EQ(view()->SpaTool, c.tool);
        EXPECT_TRUE(view()->*c.inHand);
        EXPECT_TRUE(played("Tap Button.mp3"));
        EXPECT_EQ(eyesClosed(), c.closes);
        lift();
        EXPECT_FALSE(view()->*c.inHand);
    }
}

TEST_F(SpaViewTest, ATowelIsTakenOnlyAtFullOpacity) {
    SpaView* v = startOpen();
    clearAudio();
    // Towels start at 150, so this press must change nothing: no tool number, no flag and no
    // sound.
    press(v->towelIcon(0));
    EXPECT_FALSE(v->towelInHand);
    EXPECT_EQ(v->SpaTool, 0);
    EXPECT_TRUE(playedEffects().empty());
    lift();
    for (int i = 0; i < spa::kTowelCount; ++i) {
        EXPECT_EQ(v->towelIcon(i)->opacity(), 150);
    }
    v->towelIcon(0)->setOpacity(255);
    press(v->towelIcon(0));
    EXPECT_TRUE(v->towelInHand);
    EXPECT_EQ(v->SpaTool, 3);
    EXPECT_TRUE(eyesClosed());
    lift();
    // Only towel 0 was raised by hand, so the other four show that the release itself sets the
    // opacity. A towel that finishes its work dims them all instead.
    for (int i = 0; i < spa::kTowelCount; ++i) {
        EXPECT_EQ(v->towelIcon(i)->opacity(), 255) << "a released towel lifts all five";
    }
}

TEST_F(SpaViewTest, NavigationButtonsHideWhileAToolMovesAndComeBackOnRelease) {
    SpaView* v = startOpen();
    press(v->soapIcon(3));
    moveTo({300, 200});
    // The buttons are hidden by a horizontal scale of 0, so their visibility flag would not show
    // it.
    EXPECT_EQ(v->nextButton()->scaleX(), 0);
    EXPECT_EQ(v->homeButton()->scaleX(), 0);
    lift();
    EXPECT_EQ(v->nextButton()->scaleX(), 1);
    EXPECT_EQ(v->previousButton()->scaleX(), 1);
}

TEST_F(SpaViewTest, TheHintComesBackOnPageZeroUntilTheFoamWasFull) {
    SpaView* v = startOpen();
    engine::Sprite* hand = v->hint()->hand();
    const Vec2 start(165 + 50, 159 - 120);
    stepSeconds(1.0);
    tapArrow(true);
    EXPECT_NE(hand->position(), start) << "the right arrow hides the hint";
    // Taps are ignored while the tray slides, so the slide has to end before the left arrow is
    // used.
    stepSeconds(0.6);
    tapArrow(false);
    EXPECT_EQ(hand->position(), start);
    stepSeconds(0.6);
    fillFoam();
    EXPECT_TRUE(v->soapApplied);
    toPage(1);
    toPage(0);
    // Once the foam has been full, soapApplied keeps the hint from starting again on page 0.
    EXPECT_NE(hand->position(), start);
}

TEST_F(SpaViewTest, PageChangesSetUnfinishedStagesBack) {
    SpaView* v = startOpen();
    fillFoam();
    EXPECT_EQ(v->soapStage, 1);
    washFoam();
    EXPECT_EQ(v->soapStage, 2);
    toPage(1);
    toPage(0);
    // Stage 2 means washed but not yet dried, and it outlives the page change. Stage 3, reached
    // further down, goes back to 0, while the step's done flag stays set.
    EXPECT_EQ(v->soapStage, 2) << "between the shower and the towel the stage stays";

    start();
    stepSeconds(1.0);
    fillFoam();
    washFoam();
    // The start above replaced the scene that v pointed into, so v has to be read again before it
    // is used.
    v = view();
    v->towelIcon(0)->setOpacity(255);
    wipeDrops(v->towelIcon(0));
    EXPECT_EQ(v->soapStage, 3);
    EXPECT_TRUE(v->steps.soapStepDone);
    toPage(1);
    EXPECT_EQ(v->soapStage, 0);
    EXPECT_TRUE(v->steps.soapStepDone);
    EXPECT_EQ(v->blueMask()->localZOrder(), -6);
    EXPECT_EQ(v->greenMask()->localZOrder(), -6);
    EXPECT_TRUE(v->needsSnapshot);
}

TEST_F(SpaViewTest, TheFinalePlaysOnceAfterTheSeventhStepWithoutTheCucumbers) {
    SpaView* v = startOpen();
    // Sets every step but the pimples, so the remover alone can complete the seven. The cucumbers
    // have no part in this count.
    spa::StepsDone six;
    six.soapStepDone = six.blueMaskStepDone = six.greenMaskStepDone = six.tweezerStepDone =
        six.steamStepDone = six.powderStepDone = true;
    v->steps = six;
    stepFrames(2);
    EXPECT_FALSE(v->finaleShown) << "the pimples are still there";

    // The remover stands on page 3 within reach; the tip stands (-110, +152) from the finger in
    // the face layer.
    toPage(3);
    EXPECT_EQ(onWindow(v->removerIcon()).x, 230);
    clearAudio();
    press(v->removerIcon());
    ASSERT_TRUE(v->removerInHand);
    for (int i = 0; i < spa::kPimpleCount; ++i) {
        // For a pimple at (300, 400) the finger has to be at (410, 248), since adding (-110, +152)
        // brings the tip back to (300, 400). The point is in the face layer's space, which is
        // offset from the view, so it goes through world space before the move.
        const Vec2 finger = v->pimple(i)->position() + Vec2(110, -152);
        moveTo(v->toNodeSpace(v->characterLayer()->toWorldSpace(finger)));
    }
    EXPECT_TRUE(v->pimplesCleared);
    EXPECT_TRUE(v->steps.pimpleStepDone);
    EXPECT_FALSE(v->removerInHand);
    EXPECT_TRUE(played("NO PIMPLES .mp3"));
    lift();
    stepFrames(1);
    EXPECT_TRUE(v->finaleShown);
    EXPECT_EQ(timesPlayed("HEY I AM LOOKING BEAUTIFUL NOW .mp3"), 1u);
    EXPECT_GT(v->nextButton()->runningActionCount(), 0u) << "next pulses";
    EXPECT_EQ(v->homeButton()->runningActionCount(), 0u);
    EXPECT_FALSE(played("completion particle.mp3"));
    stepSeconds(1.05);
    EXPECT_TRUE(played("completion particle.mp3"));
    // The steps remain complete on every later frame, so another second shows that the line is not
    // started again.
    stepSeconds(1.0);
    EXPECT_EQ(timesPlayed("HEY I AM LOOKING BEAUTIFUL NOW .mp3"), 1u);
}

TEST_F(SpaViewTest, ACancelledShowerStopsItsLoopAndBringsTheButtonsBack) {
    SpaView* v = startOpen();
    press(v->showerIcon(0));
    rub(kShowering, 5);
    // Stops the test here if no tick is running, because the checks after the cancel would then
    // prove nothing.
    ASSERT_GT(v->sprayProbe()->runningActionCount(), 0u);
    EXPECT_TRUE(audio().isEffectPlaying(v->showerSoundId));
    cancelTouch();
    EXPECT_FALSE(audio().isEffectPlaying(v->showerSoundId));
    EXPECT_FALSE(v->showerInHand);
    EXPECT_EQ(v->sprayProbe()->runningActionCount(), 0u);
    EXPECT_EQ(v->nextButton()->scaleX(), 1);
}

TEST_F(SpaViewTest, HomeShowsTheAdAndFadesToTheLevelScreen) {
    SpaView* v = startOpen();
    // Building the spa makes platform calls of its own, so they are cleared to count only those
    // made by the tap.
    clearPlatformCalls();
    clearAudio();
    tapOn(v->homeButton());
    // Touches go off at once, so a second tap cannot start another scene change during the fade.
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    // The effects are stopped before the button sound starts; in the other order the stop would
    // cut off the click.
    EXPECT_EQ(audio().calls().front().call, "stopAllEffects");
    EXPECT_TRUE(played("Other button.mp3"));
    stepFrames(1);
    auto* fade = dynamic_cast<engine::FadeTransition*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.1f);
    EXPECT_NE(shelltest::shownLayer<LevelScreen>(), nullptr);
    // Outlasts the 0.1 s fade. The old scene is released after it, and the global pointer must
    // then be null and not point at a deleted layer.
    stepSeconds(0.3);
    EXPECT_EQ(partObj, nullptr) << "the celebration layer went with the spa";
}

TEST_F(SpaViewTest, NextOpensMakeupUnderTheRoundFade) {
    SpaView* v = startOpen();
    PrenextCount = 3;
    clearAudio();
    tapOn(v->nextButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_TRUE(played("Other button.mp3"));
    stepFrames(1);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.6f);
    EXPECT_NE(shelltest::shownLayer<MakeUpView>(), nullptr);
    // The round fade takes 0.6 s, so by now the spa is gone and has cleared its global.
    stepSeconds(0.7);
    EXPECT_EQ(partObj, nullptr);
}

TEST_F(SpaViewTest, PreviousAnswersUntilTheHairSalonIsBuiltAndThenLeadsThere) {
    // With no factory registered the button only logs and clicks. Touches stay on and the same
    // view remains, so the player is not left on a dead screen.
    ActivityList::registerFactory(Activity::HairSalon, nullptr);
    SpaView* v = startOpen();
    engine::Log::clear();
    clearAudio();
    tapOn(v->previousButton());
    EXPECT_TRUE(engine::Log::contains("SpaView: the hair salon activity is not built yet"));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_TRUE(dispatcher().isEnabled());
    stepSeconds(1.0);
    EXPECT_EQ(view(), v);

    // The view was built before this registration, so the factory must be looked up at the tap and
    // not kept from the build.
    ActivityList::registerFactory(Activity::HairSalon, &neighbourScene);
    PrenextCount = 3;
    tapOn(v->previousButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 2);
    stepFrames(1);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.6f);
    EXPECT_NE(shelltest::shownLayer<Neighbour>(), nullptr);
}

TEST_F(SpaViewTest, TheLevelScreenOpensTheSpaOnItsSecondPage) {
    PrenextCount = 2;
    engine::Director::instance().replaceScene(LevelScreen::createScene());
    stepSeconds(1.3);
    LevelScreen* level = shelltest::shownLayer<LevelScreen>();
    ASSERT_NE(level, nullptr);
    tapOn(level->levelButton(6));
    // The wait has to be long enough for the button to open the spa but short enough to catch the
    // 0.6 s transition still running.
    stepSeconds(0.55);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.6f);
    EXPECT_NE(view(), nullptr);
}

TEST_F(SpaViewTest, MakeupsPreviousButtonLeadsBackToTheSpa) {
    engine::Director::instance().replaceScene(MakeUpView::scene());
    stepSeconds(2.6);
    MakeUpView* makeup = shelltest::shownLayer<MakeUpView>();
    ASSERT_NE(makeup, nullptr);
    PrenextCount = 3;
    clearAudio();
    tapOn(makeup->previousButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_TRUE(played("Other button.mp3"));
    stepFrames(1);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.6f);
    EXPECT_NE(view(), nullptr);
    // Touches went off at the tap and must be on again once the fade has ended, or the spa would
    // not respond.
    stepSeconds(0.7);
    EXPECT_TRUE(dispatcher().isEnabled());
}

TEST_F(SpaViewTest, TheSettingsPanelOpensTheSpaAsLevelOneAndHidesItsButtons) {
    start();
    engine::Scene* host = engine::Director::instance().runningScene();
    // The panel is placed on a layer of its own inside the running scene, and its action is called
    // directly below instead of through a tap.
    Neighbour* layer = createLayer<Neighbour>();
    host->addChild(layer);
    SettingPanel* panel = createLayer<SettingPanel>();
    layer->addChild(panel);
    panel->setSettingPanel(true, true, 0);
    whichLevel = 2;
    panel->ActionOnSettingPanel(panel->item(SettingPanel::kPrevious));
    EXPECT_EQ(whichLevel, 1);
    stepFrames(2);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 1.5f);
    // The spa opened at the top is still part of the outgoing scene, so the new one is taken from
    // the incoming scene to avoid testing the wrong view.
    SpaView* spa = shelltest::layerOf<SpaView>(fade->incomingScene());
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->hostWhichLevel(), 1);
    EXPECT_EQ(
        spa->shareHiddenNodes(),
        (std::vector<engine::Node*>{spa->homeButton(), spa->nextButton(), spa->previousButton()}));
    // Puts the global back so that later tests do not start on a chosen level.
    whichLevel = 0;
}

TEST_F(SpaViewTest, MembersNothingCallsDoWhatTheySay) {
    SpaView* v = startOpen();
    v->HideUI();
    EXPECT_EQ(v->previousButton()->scaleX(), 0);
    v->ShowUI();
    EXPECT_EQ(v->previousButton()->scaleX(), 1);
    v->TouchOff();
    EXPECT_FALSE(dispatcher().isEnabled());
    v->TouchOn();
    EXPECT_TRUE(dispatcher().isEnabled());
    v->stopEyeBlink();
    EXPECT_TRUE(eyesClosed());
    // Longer than the five seconds between blinks, so a blink that was still scheduled would have
    // opened the eyes by now.
    stepSeconds(5.5);
    EXPECT_TRUE(eyesClosed()) << "the blink stays stopped";
    clearAudio();
    v->randomAppretiation();
    const uint32_t first = v->voiceId;
    v->randomAppretiation();
    EXPECT_FALSE(audio().isEffectPlaying(first)) << "each line stops the one before";
    const std::vector<std::string> lines = playedEffects();
    ASSERT_EQ(lines.size(), 2u);
    // The lines are picked at random, so the test can only ask that each one is in the list, not
    // which one it is.
    for (const std::string& line : lines) {
        EXPECT_NE(std::find(spa::appreciationLines().begin(), spa::appreciationLines().end(), line),
                  spa::appreciationLines().end());
    }
}

TEST_F(SpaViewTest, WithoutItsFaceAndToolPicturesEveryToolStillTakesAndLetsGo) {
    std::set<std::string> missing;
    // Starts from every picture and particle file, then takes out the few that must stay loadable.
    // Whatever remains missing leaves null nodes, which the view has to cope with in each tool.
    for (const char* file : spa::allPictures()) {
        missing.insert(file);
    }
    for (const char* file : spa::allParticles()) {
        missing.insert(file);
    }
    // The tray, its arrows and the buttons stay, so every tool can still be picked.
    const spa::TrayIcons& t = spa::trayIcons();
    for (const char* kept :
         {t.soap[2].picture, t.showers[0].picture, t.towels[0].picture, t.blueCream[1].picture,
          t.greenCream[1].picture, t.tweezers.picture, t.plates[1].picture, t.steamer.picture,
          t.powder[1].picture, spa::kRemoverIcon, spa::kLeftArrow, spa::kRightArrow,
          spa::kNextButton}) {
        missing.erase(kept);
    }
    withoutFiles(missing);
    SpaView* v = startOpen();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->blueMask(), nullptr);
    EXPECT_EQ(v->openEyes(), nullptr);
    EXPECT_EQ(v->homeButton(), nullptr);
    const std::vector<std::pair<int, std::function<engine::Node*()>>> icons = {
        {0, [] { return view()->soapIcon(3); }},    {0, [] { return view()->showerIcon(0); }},
        {0, [] { return view()->towelIcon(0); }},   {1, [] { return view()->blueCreamIcon(); }},
        {1, [] { return view()->showerIcon(1); }},  {2, [] { return view()->greenCreamIcon(); }},
        {2, [] { return view()->showerIcon(2); }},  {3, [] { return view()->removerIcon(); }},
        {3, [] { return view()->tweezersIcon(); }}, {4, [] { return view()->plate(2); }},
        {4, [] { return view()->showerIcon(3); }},  {5, [] { return view()->steamerIcon(); }},
        {5, [] { return view()->towelIcon(4); }},   {6, [] { return view()->powderIcon(); }},
    };
    for (const auto& [page, icon] : icons) {
        toPage(page);
        stepSeconds(0.5);
        // Needed for the towels, which are only taken at full opacity.
        icon()->setOpacity(255);
        press(icon());
        EXPECT_TRUE(played("Tap Button.mp3"));
        // Three spots spread over the face make each tool run its move code in different places
        // while the nodes it would change are absent.
        for (Vec2 at : {Vec2(380, 300), Vec2(300, 500), Vec2(450, 420)}) {
            rub(at, 3);
        }
        lift();
        // Cleared after each tool so that the pick sound expected in the next round cannot be left
        // over from this one.
        clearAudio();
        // Gives delayed actions time to fire, since they too may reach for nodes that were never
        // made.
        stepSeconds(2.5);
    }
    tapOn(v->nextButton());
    stepSeconds(0.7);
    EXPECT_NE(shelltest::shownLayer<MakeUpView>(), nullptr);
}

TEST_F(SpaViewTest, TheBackKeyDoesNothing) {
    SpaView* v = startOpen();
    // The keypad is off just after the build. Waiting lets it come on, so the key press is really
    // delivered, and lets the opening line play before the sounds are cleared.
    stepSeconds(1.5);
    clearAudio();
    pressBack();
    stepSeconds(0.5);
    EXPECT_EQ(view(), v);
    EXPECT_TRUE(playedEffects().empty());
}

}  // namespace
