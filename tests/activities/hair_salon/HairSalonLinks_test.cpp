/*
 * Checks the ways into and out of the hair salon: the next, previous and home buttons on one side,
 * the spa, the shoe designer and the level screen on the other. The next and previous cases run
 * from one table, with the target's factory either taken away or replaced by an empty scene. A
 * test reads the salon through view(), taps a button, looks at the transition while it runs, then
 * steps past its end to see what is shown. The last tests cover the share capture and a salon
 * built from an asset pack that lacks some files.
 */
#include <gtest/gtest.h>

#include "activities/dressup_shoes_photo/ShoesDesigner.h"
#include "activities/dressup_shoes_photo/ShoesDesigner3.h"
#include "activities/spa_makeup/SpaView.h"
#include "common/ActivityList.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/director/Transition.h"
#include "engine/scene/Scene.h"
#include "tests/activities/hair_salon/HairSalonFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using hairtest::HairSalonFixture;

// Stands in for a target activity, so a test can leave the salon without building the real spa or
// shoe designer.
engine::Scene* plainScene() {
    return engine::Scene::create();
}

class HairSalonLinksTest : public HairSalonFixture {};

// One row for the two tests that loop over kLinks. The page is the PrenextCount expected once the
// button has left the salon; with no factory for the target the count stays at 2 for both rows.
// The name serves as a label in failure messages.
struct Link {
    const char* name;
    Activity target;
    const char* notBuilt;
    int page;
};

const Link kLinks[] = {
    {"next", Activity::Spa, "HairSalon: the spa activity is not built yet", 2},
    {"previous", Activity::Shoes, "HairSalon: the shoe designer activity is not built yet", 1},
};

// A target other than the spa gives the previous button, so a third row in kLinks would need its
// own branch here.
engine::Sprite* buttonOf(const HairSalon* salon, const Link& link) {
    return link.target == Activity::Spa ? salon->nextButton() : salon->previousButton();
}

TEST_F(HairSalonLinksTest, WithoutTheirActivitiesNextAndPreviousOnlySaySo) {
    for (const Link& link : kLinks) {
        SCOPED_TRACE(link.name);
        // A null factory makes the target count as not built. It is set before start() and
        // replaces the registration made at set-up.
        ActivityList::registerFactory(link.target, nullptr);
        start();
        HairSalon* salon = view();
        stepSeconds(0.5);
        clearAudio();
        engine::Log::clear();
        tapNode(buttonOf(salon, link));
        // The list is read before time is stepped on, so it holds what the tap itself played.
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_EQ(engine::Log::count(link.notBuilt), 1u);
        EXPECT_EQ(PrenextCount, 2);
        EXPECT_TRUE(dispatcher().isEnabled());
        EXPECT_EQ(buttonOf(salon, link)->runningActionCount(), 0u) << "no tap pulse";
        // Nothing of the build's timeline is stopped.
        stepSeconds(0.6);
        // The clock now stands at 0.5 + 0.6 = 1.1 s. The audio record was cleared at 0.5 s, so the
        // line must have started after the tap. The 3.2 s that follow bring it to 4.3 s, past the
        // 4.1 s at which touch comes on.
        EXPECT_TRUE(played(hairsalon::kIntroLine));
        stepSeconds(3.2);
        EXPECT_FALSE(salon->isVoiceBusy());
        tapLayer({736, 150});
        EXPECT_EQ(salon->panelPage(), 2) << "input keeps working";
        EXPECT_EQ(view(), salon);
    }
}

TEST_F(HairSalonLinksTest, WithTheirActivitiesNextAndPreviousLeaveUnderTheRoundFade) {
    for (const Link& link : kLinks) {
        SCOPED_TRACE(link.name);
        ActivityList::registerFactory(link.target, &plainScene);
        start();
        HairSalon* salon = view();
        stepSeconds(kTouchOn);
        clearAudio();
        tapNode(buttonOf(salon, link));
        EXPECT_EQ(PrenextCount, link.page);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
        // The first recorded call must be the stop: if it came after the button's sound, it would
        // cut that sound off too.
        EXPECT_EQ(audio().calls().front().call, "stopAllEffects");
        auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->duration(), 0.6f);
        // The salon still exists while the fade runs, which is why its pointer can be used here.
        // Its touch and its two timers must already be off, or it could play on under the
        // transition.
        EXPECT_FALSE(salon->isTouchEnabled());
        EXPECT_FALSE(salon->isScheduled(&HairSalon::ShowHint));
        EXPECT_FALSE(salon->isScheduled(&HairSalon::Random_Animation));
        ActivityList::registerFactory(link.target, nullptr);
        // Outlasts the 0.6 s fade, so the next row starts with no transition running.
        stepSeconds(1.0);
    }
}

// Registers no factory of its own, so the activities registered at set-up are opened. Each 0.7 s
// step outlasts the 0.6 s fade before the shown layer is looked up.
TEST_F(HairSalonLinksTest, NextOpensTheSpaAndPreviousTheShoeDesignersFirstStep) {
    start();
    stepSeconds(kTouchOn);
    tapNode(view()->nextButton());
    EXPECT_EQ(PrenextCount, 2);
    stepSeconds(0.7);
    EXPECT_NE(shelltest::shownLayer<SpaView>(), nullptr);

    start();
    stepSeconds(kTouchOn);
    tapNode(view()->previousButton());
    EXPECT_EQ(PrenextCount, 1);
    stepSeconds(0.7);
    EXPECT_NE(shelltest::shownLayer<ShoesDesigner>(), nullptr);
}

TEST_F(HairSalonLinksTest, TheSpasPreviousAndTheShoeDesignersLastNextOpenTheSalon) {
    engine::Director::instance().replaceScene(ActivityList::createScene(Activity::Spa));
    stepFrames(1);
    stepSeconds(1.0);
    SpaView* spa = shelltest::shownLayer<SpaView>();
    ASSERT_NE(spa, nullptr);
    // The button belongs to another view than the salon, so the tap is given in window coordinates
    // through onWindow.
    tapAt(onWindow(spa->previousButton()));
    stepSeconds(0.7);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(PrenextCount, 2);
    // The intro line is due 1 s after the salon's build, so the 0.7 s for the transition is
    // followed by a further second before the check.
    stepSeconds(1.0);
    EXPECT_TRUE(played(hairsalon::kIntroLine));

    engine::Director::instance().replaceScene(ShoesDesigner3::createScene());
    stepFrames(1);
    stepSeconds(1.5);
    ShoesDesigner3* shoes = shelltest::shownLayer<ShoesDesigner3>();
    ASSERT_NE(shoes, nullptr);
    tapAt(onWindow(shoes->nextButton()));
    stepSeconds(0.6);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(PrenextCount, 2);
}

TEST_F(HairSalonLinksTest, AfterLeavingTheSalonIgnoresTheRestOfTheFrame) {
    ActivityList::registerFactory(Activity::Spa, &plainScene);
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    const Vec2 next = onWindow(salon->nextButton());
    const Vec2 rightArrow = salon->toWorldSpace({736, 150});
    // The next button and a tap on the arrow arrive in the same frame, after the next scene's
    // build has switched input on again.
    using Phase = host::FingerGate::Phase;
    // Fingers 1 and 2 each press and lift. The touches are queued for the next frame, so the
    // single stepFrames(1) delivers them together. If the salon still took input after the first
    // tap, the arrow would bring up page 2.
    touchNextFrame(1, Phase::Began, next);
    touchNextFrame(1, Phase::Ended, next);
    touchNextFrame(2, Phase::Began, rightArrow);
    touchNextFrame(2, Phase::Ended, rightArrow);
    stepFrames(1);
    EXPECT_EQ(salon->panelPage(), 1);
}

// Unlike next and previous, home leaves PrenextCount at 2, and the button does pulse. After the
// 0.3 s step, which outlasts the 0.1 s fade, the salon is no longer shown, so the checks go
// through view() and not the old pointer.
TEST_F(HairSalonLinksTest, HomeShowsTheAdAndFadesToTheLevelScreen) {
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    clearAudio();
    clearPlatformCalls();
    tapNode(salon->homeButton());
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_GT(salon->homeButton()->runningActionCount(), 0u);
    auto* fade = dynamic_cast<engine::FadeTransition*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.1f);
    EXPECT_EQ(PrenextCount, 2);
    stepSeconds(0.3);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(PrenextCount, 2);
}

// The squeeze pulls heights towards the middle at 512: 724 - 512 = 212, times 0.8 is 169.6, so the
// tap lands at y 681.6 while x stays 224.
TEST_F(HairSalonLinksTest, TheLevelScreensFifthActivityOpensTheSalon) {
    PrenextCount = 2;
    engine::Director::instance().replaceScene(ActivityList::createScene(Activity::LevelScreen));
    stepFrames(1);
    stepSeconds(1.3);
    // The hair salon's button at layer (224, 724) of the squeezed level screen.
    tapAt({224, 512 + (724 - 512) * 0.8f});
    stepSeconds(1.3);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(PrenextCount, 2);
}

TEST_F(HairSalonLinksTest, TheShareCaptureHidesTheButtonsAndArrows) {
    start();
    HairSalon* salon = view();
    EXPECT_EQ(salon->hostWhichLevel(), 2);
    // The salon's own number and the activity list's entry for it must agree, so a change to one
    // needs the other.
    EXPECT_EQ(ActivityList::withWhichLevel(2)->id, Activity::HairSalon);
    const std::vector<engine::Node*> hidden = salon->shareHiddenNodes();
    // Compares the node pointers in order, so adding a hidden node or reordering them means
    // changing this list.
    EXPECT_EQ(hidden, (std::vector<engine::Node*>{salon->homeButton(), salon->nextButton(),
                                                  salon->previousButton(), salon->leftArrow(),
                                                  salon->rightArrow()}));
}

TEST_F(HairSalonLinksTest, WithoutTheStrandPictureTheSalonHasNoHair) {
    // Must come before start(): the pictures are loaded during the build, and withoutFiles also
    // empties the texture cache so that an earlier load cannot fill the gap.
    withoutFiles({"Straight_Hair_1.png"});
    engine::Log::clear();
    start();
    HairSalon* salon = view();
    ASSERT_NE(salon, nullptr);
    EXPECT_TRUE(salon->strands().empty());
    // One log line for the picture as a whole, not one for each strand that would have used it.
    EXPECT_EQ(engine::Log::count("Straight_Hair_1.png"), 1u);
    stepSeconds(kTouchOn);
    pageRight();
    EXPECT_EQ(salon->panelPage(), 2);
}

TEST_F(HairSalonLinksTest, WithoutTheProbeBatchesAndFollowersTheRestWorks) {
    withoutFiles({"Black_Dot.png", "sprywater.png", "ShampooBubble.png", "ShampooHand.png",
                  "hairsalon_moving_towel.png", "hairsalon_moving_shower.png", "DrierNew.plist",
                  "shower_view1_particle.plist", "HairOilParticalNew.plist"});
    start();
    HairSalon* salon = view();
    ASSERT_NE(salon, nullptr);
    // The number is the 69 front strands plus the 67 back strands of the style tables.
    EXPECT_EQ(salon->strands().size(), 136u);
    stepSeconds(kTouchOn);
    // Five presses lead from page 1 to page 6. The 0.35 s between them lets the arrow's pulse end,
    // since a press during the pulse is ignored.
    for (int i = 0; i < 5; ++i) {
        pageRight();
        stepSeconds(0.35);
    }
    EXPECT_EQ(salon->panelPage(), 6);
    // Well above the bottles, which stand near y 200, so the tap does not pick another one.
    tapLayer({200, 600});
    stepSeconds(0.2);
    EXPECT_EQ(view(), salon);
}

}  // namespace
