/*
 * Checks the studio as a whole: its opening state, the three modes and their widgets, the links to
 * neighbouring activities, the back key, and the scenes that follow it. Tests for the modes and
 * links run from tables of member pointers, so one body covers each button. Leaving is a sequence
 * of tap sound, input off, a short wait and then a transition, and the tests step time to look at
 * both sides of that wait. The activity factories are registered before the tap that needs them,
 * so a link does not depend on the real neighbour.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/FinalViewScene.h"
#include "activities/tattoo_piercing/SkingPartScene.h"
#include "common/ActivityList.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/KeyListener.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "support/SceneProbe.h"
#include "tests/activities/tattoo_piercing/TattooFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using tattootest::kDim;
using tattootest::kWhite;

class TattooStudioTest : public tattootest::TattooFixture {};

// A stand-in for a neighbouring activity, so the links run their own steps whatever the
// neighbour's state.
class NeighbourLayer : public engine::Layer {};
// Has the plain function form that registerFactory takes. The layer's own type lets a test
// recognise it later through shownLayer.
engine::Scene* neighbourScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new NeighbourLayer();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

TEST_F(TattooStudioTest, AFreshVisitOpensInMyDrawSilently) {
    // start() is used in place of open(), which empties the audio record and would hide a sound
    // made on opening.
    start();
    TattooDrawScene* s = studio();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(s->mode(), TattooMode::MyDraw);
    EXPECT_EQ(s->tool(), TattooTool::Pen);
    EXPECT_EQ(tint(s->penButton()), kDim);
    EXPECT_EQ(tint(s->myDrawButton()), kDim);
    // The list type is spelled out because the getters return different pointer types, from which
    // a common one cannot be deduced.
    for (const engine::Node* n : std::initializer_list<const engine::Node*>{
             s->deleteButton(), s->clearButton(), s->penButton(), s->eraserButton(),
             s->colourButton(), s->designsButton(), s->strokePlusButton(), s->strokeMinusButton(),
             s->homeButton(), s->nextButton(), s->previousButton()}) {
        EXPECT_TRUE(shown(n));
    }
    for (const engine::Node* n : std::initializer_list<const engine::Node*>{
             s->doneButton(), s->rotateRightButton(), s->rotateLeftButton(), s->textButton(),
             s->gumButton(), s->designSprite(), s->palette(), s->designPanel()}) {
        EXPECT_FALSE(shown(n));
    }
    EXPECT_EQ(s->brush()->color(), (engine::Rgb{0, 0, 0}));
    EXPECT_FLOAT_EQ(s->brush()->scaleX(), 0.3f);
    EXPECT_EQ(s->textLabel()->string(), "");
    EXPECT_FLOAT_EQ(s->scaleY(), 0.8f);
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_EQ(platformCallCount("multitouchon"), 1u);
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
    EXPECT_EQ(s->canvas()->localZOrder(), 10);
    EXPECT_EQ(s->palette()->localZOrder(), 51);
    // The tool strip's row sits 2 I5_Width below 225.
    EXPECT_EQ(s->penButton()->parent()->position(), Vec2(131, 137));
    // Both rows share the height 225 - 2 * 44 = 137, with the 44 coming from the fixture's
    // I5_Width.
    EXPECT_EQ(s->designsButton()->parent()->position(), Vec2(261, 137));
}

// One row per mode: the button that enters it, the mode and tool it must set, and which widgets
// must then be visible.
struct ModeCase {
    const char* name;
    engine::PictureItem* (TattooDrawScene::*button)() const;
    int mode;
    int tool;
    bool pen, eraser, designs, text, clear, stroke;
};

// The delete and colour buttons have no column because they show in every mode.
const ModeCase kModes[] = {
    {"MyDraw", &TattooDrawScene::myDrawButton, TattooMode::MyDraw, TattooTool::Pen, true, true,
     true, false, true, true},
    {"MyTattoos", &TattooDrawScene::myTattoosButton, TattooMode::MyTattoos, TattooTool::Tattoos,
     false, false, true, false, false, false},
    {"MyText", &TattooDrawScene::myTextButton, TattooMode::MyText, TattooTool::Text, false, false,
     false, true, false, true},
};

TEST_F(TattooStudioTest, ModeButtonsSetTheirWidgetsAndPlayOneTap) {
    // All nine pairs run, each in a fresh studio, so that leftovers of the mode being left show up
    // and tapping the current mode is covered too.
    for (const ModeCase& from : kModes) {
        for (const ModeCase& to : kModes) {
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            open();
            TattooDrawScene* s = studio();
            tapItem((s->*from.button)());
            clearAudio();
            tapItem((s->*to.button)());
            if (from.mode == to.mode) {
                // Tapping the mode already in force must be silent, but the state checks below
                // still apply to it.
                EXPECT_TRUE(playedEffects().empty());
            } else {
                EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
                // Asks only whether the effect is sounding now, so one that was started and then
                // stopped passes.
                EXPECT_FALSE(stillPlaying("Other button.mp3"));
            }
            EXPECT_EQ(s->mode(), to.mode);
            EXPECT_EQ(s->tool(), to.tool);
            EXPECT_EQ(shown(s->penButton()), to.pen);
            EXPECT_EQ(shown(s->eraserButton()), to.eraser);
            EXPECT_TRUE(shown(s->colourButton()));
            EXPECT_EQ(shown(s->designsButton()), to.designs);
            EXPECT_EQ(shown(s->textButton()), to.text);
            EXPECT_EQ(shown(s->clearButton()), to.clear);
            EXPECT_EQ(shown(s->strokePlusButton()), to.stroke);
            EXPECT_TRUE(shown(s->deleteButton()));
            // Only the current mode's button is dimmed; the member pointers are compared to find
            // which one that is.
            for (auto button : {&TattooDrawScene::myDrawButton, &TattooDrawScene::myTattoosButton,
                                &TattooDrawScene::myTextButton}) {
                EXPECT_EQ(tint((s->*button)()), button == to.button ? kDim : kWhite);
            }
            const bool boxShown = to.mode == TattooMode::MyText;
            EXPECT_EQ(s->textBox()->position(), boxShown ? Vec2(384, 700) : Vec2(100000, 100000));
            if (boxShown) {
                EXPECT_TRUE(s->textBox()->isEditing());
            }
        }
    }
}

TEST_F(TattooStudioTest, SwitchingModesKeepsTheWork) {
    open();
    TattooDrawScene* s = studio();
    // Drawn before the design is chosen, because chooseDesign leaves its panel open and the pen
    // idle.
    stroke(Vec2(300, 500), Vec2(340, 540));
    chooseDesign(2);
    tapItem(s->myTextButton());
    typeText("hi");
    const engine::Image* before = s->canvas()->readImage();
    ASSERT_NE(before, nullptr);
    // Copied, so that a later readImage call cannot change what the canvas is compared with.
    const std::vector<uint8_t> pixels = before->data();
    const Vec2 designAt = s->designSprite()->position();
    // The tour starts from My Text and passes through all three modes, comparing the whole canvas
    // after each step.
    for (const ModeCase& m : kModes) {
        tapItem((s->*m.button)());
        EXPECT_EQ(s->canvas()->readImage()->data(), pixels) << m.name;
        EXPECT_TRUE(shown(s->designSprite()));
        EXPECT_EQ(s->designSprite()->position(), designAt);
        EXPECT_EQ(s->textLabel()->string(), "hi");
        EXPECT_TRUE(shown(s->doneButton()));
        EXPECT_TRUE(shown(s->rotateRightButton()));
    }
}

TEST_F(TattooStudioTest, PenButtonSelectsThePenWithoutClosingAPanel) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->eraserButton());
    EXPECT_EQ(s->tool(), TattooTool::Eraser);
    EXPECT_EQ(tint(s->eraserButton()), kDim);
    // Selecting one tool must also take the dimming off the other.
    EXPECT_EQ(tint(s->penButton()), kWhite);
    tapItem(s->penButton());
    EXPECT_EQ(s->tool(), TattooTool::Pen);
    EXPECT_EQ(tint(s->penButton()), kDim);
    EXPECT_TRUE(engine::Log::contains("Draw Button Clicked"));
    // Already the pen: nothing happens.
    clearAudio();
    tapItem(s->penButton());
    EXPECT_TRUE(playedEffects().empty());
}

// One row per navigation sprite: where it leads, whether it leaves by the round fade or the plain
// one, and how long that lasts.
struct LinkCase {
    const char* name;
    engine::Sprite* (TattooDrawScene::*button)() const;
    Activity target;
    bool roundFade;
    float duration;
};

const LinkCase kLinks[] = {
    {"home", &TattooDrawScene::homeButton, Activity::LevelScreen, false, 0.1f},
    {"next", &TattooDrawScene::nextButton, Activity::Piercing, true, 0.5f},
    {"previous", &TattooDrawScene::previousButton, Activity::FacePainting, true, 0.5f},
};

// TEST_P needs the parameter interface, which is mixed in here because the studio fixture does not
// bring it.
class TattooLinkTest : public tattootest::TattooFixture,
                       public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TattooLinkTest, NavigationSpritesLeaveAfterTheirGuard) {
    {
        const LinkCase& link = GetParam();
        // Registered before the tap, so that the link finds an activity to open.
        ActivityList::registerFactory(link.target, &neighbourScene);
        open();
        // Set to 3, unlike the 1 a fresh studio has, so that home leaving it alone can be told
        // from the other links setting it to 1.
        PrenextCount = 3;
        TattooDrawScene* s = studio();
        engine::Sprite* button = (s->*link.button)();
        clearAudio();
        tapOn(button);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
        // Input goes off at the tap, not when the transition starts, so nothing else can be
        // pressed during the wait.
        EXPECT_FALSE(dispatcher().isEnabled());
        EXPECT_EQ(PrenextCount, link.target == Activity::LevelScreen ? 3 : 1);
        EXPECT_GT(button->runningActionCount(), 0u);
        // The per-frame text copy is stopped with everything else.
        engine::TextField* box = s->textBox();
        box->setText("late");
        stepFrames(2);
        EXPECT_EQ(s->textLabel()->string(), "");
        stepSeconds(0.2);
        // About 0.2 seconds after the tap no transition may be running yet, and 0.1 seconds later
        // it must be, which brackets the wait.
        EXPECT_EQ(shelltest::runningTransition(), nullptr);
        stepSeconds(0.1);
        engine::Transition* t = shelltest::runningTransition();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(t) != nullptr, link.roundFade);
        EXPECT_EQ(dynamic_cast<engine::FadeTransition*>(t) != nullptr, !link.roundFade);
        EXPECT_FLOAT_EQ(t->duration(), link.duration);
        // Only the way home asks for an advert.
        EXPECT_EQ(platformCallCount("showInterstitialAd"),
                  link.target == Activity::LevelScreen ? 1u : 0u);
        // Runs a little past the transition's own length, after which input has to be on again.
        stepSeconds(link.duration + 0.1);
        EXPECT_TRUE(dispatcher().isEnabled());
        if (link.target != Activity::LevelScreen) {
            EXPECT_NE(shelltest::shownLayer<NeighbourLayer>(), nullptr);
        }
    }
}

// The row's name becomes the end of the test's name, and GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Links, TattooLinkTest, ::testing::ValuesIn(kLinks),
                         [](const ::testing::TestParamInfo<LinkCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(TattooStudioTest, ASecondTapWithinTheGuardIsIgnored) {
    ActivityList::registerFactory(Activity::Piercing, &neighbourScene);
    open();
    TattooDrawScene* s = studio();
    tapOn(s->nextButton());
    // Input is off until the next scene has faded in; even with it on, the guard holds.
    dispatcher().setEnabled(true);
    clearAudio();
    tapOn(s->nextButton());
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(TattooStudioTest, NextStaysInertWhileThePiercingStudioIsNotBuilt) {
    // A null factory stands for an activity that is not available.
    ActivityList::registerFactory(Activity::Piercing, nullptr);
    open();
    TattooDrawScene* s = studio();
    tapOn(s->nextButton());
    // The tap still sounds, but none of the leaving steps may follow: input stays on and the
    // button does not animate.
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_TRUE(
        engine::Log::contains("TattooDrawScene: the piercing studio activity is not built yet"));
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(s->nextButton()->runningActionCount(), 0u);
    // Well past the wait of a working link, so a departure that was merely delayed would show.
    stepSeconds(1.0);
    EXPECT_EQ(studio(), s);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(TattooStudioTest, TheBackKeyDoesNothing) {
    start();
    TattooDrawScene* s = studio();
    // start() stops short of the first second, so the listener is still off and the first press
    // falls in that time.
    EXPECT_FALSE(s->keyListener()->isEnabled());
    pressBack();
    stepSeconds(1.0);
    EXPECT_TRUE(s->keyListener()->isEnabled());
    // Now the key is listened to, and a press must still neither leave the studio nor make a
    // sound.
    pressBack();
    stepFrames(2);
    EXPECT_EQ(studio(), s);
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(TattooStudioTest, EveryVisitIsANewEmptyStudio) {
    open();
    chooseDesign(1);
    TattooDrawScene* first = studio();
    // A second visit replaces the first, and the design chosen there must not appear in it.
    start();
    EXPECT_NE(studio(), first);
    EXPECT_FALSE(shown(studio()->designSprite()));
}

}  // namespace

namespace {

// Face painting's next-activity button (layer (650, 1074)) opens the studio under its round fade.
TEST_F(TattooStudioTest, FacePaintingsNextButtonOpensTheStudio) {
    engine::Director::instance().replaceScene(ActivityList::createScene(Activity::FacePainting));
    stepSeconds(1.2);
    // The button's height of 1074 is squeezed by 0.8 about 512 on the window: 512 + 562 * 0.8 =
    // 961.6.
    tapAt(Vec2(650, 961.6f));
    stepSeconds(0.1);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition()), nullptr);
    // Leaves enough time for the fade to finish, since input comes back on only after it.
    stepSeconds(0.6);
    EXPECT_NE(studio(), nullptr);
    EXPECT_FALSE(engine::Log::contains("PlayArea2: the tattoo studio activity is not built yet"));
    EXPECT_TRUE(dispatcher().isEnabled());
}

}  // namespace

namespace {

// Without any picture every scene of the chain still builds and takes input (without a brush
// picture nothing can be drawn or rubbed in, so the chain is walked scene by scene).
TEST_F(TattooStudioTest, WithoutItsPicturesTheChainStillRuns) {
    // Set before the studio is built, so that its pictures are looked up in a folder that has
    // none.
    engine::Files::instance().setSearchPaths({writable().path() + "no-pictures"});
    open();
    TattooDrawScene* s = studio();
    ASSERT_NE(s, nullptr);
    stroke(Vec2(300, 500), Vec2(340, 540));
    // From here the handlers are called directly, in roughly the order of a visit: colour, design,
    // filled design, text, turn, delete, clear, done, gum.
    s->tapeColorBtn();
    s->colorPanel(s->swatch(1));
    s->tapTattoo_btn();
    s->tattooPanel(s->designButton(1));
    s->tapeReadymadeBtn();
    s->tapeTextBtn();
    s->tap_RotPlus();
    s->tapDeleteBtn();
    s->tap_clear();
    s->zoomMenuBtn_1();
    s->tapeDoneBtn();
    s->tapeGumBtn();
    // Stroked again with the gum step reached, so that rubbing also runs without a picture.
    stroke(Vec2(300, 500), Vec2(340, 540));
    s->tapeDoneBtn();
    stepSeconds(0.5);

    // The next scene is put up by hand, as the empty canvas offers no way to reach it by playing.
    engine::Director::instance().replaceScene(BoddyPartScene::scene());
    stepFrames(1);
    auto* parts = shelltest::shownLayer<BoddyPartScene>();
    ASSERT_NE(parts, nullptr);
    tapAt(Vec2(300, 300));
    parts->tapBodyBtn2();
    // Long enough for the chosen body part to bring up the next scene by itself.
    stepSeconds(2.2);
    auto* transfer = shelltest::shownLayer<SkingPartScene>();
    // Stops here on failure, because the pointer is used straight away.
    ASSERT_NE(transfer, nullptr);
    transfer->tapNapkinBtn();
    transfer->tapStickerBtn();
    drag(Vec2(460, 566), {Vec2(461, 566), Vec2(462, 567)});
    transfer->tapDoneBtn();
    stepFrames(2);
    ASSERT_NE(shelltest::shownLayer<FinalViewScene>(), nullptr);
    touch(engine::TouchPhase::Began, {{0, {400, 400}}, {1, {500, 400}}});
    // The fingers spread from 100 to 140 apart, in window points rather than layer points, to run
    // the two-finger path on a tattoo with no picture.
    touch(engine::TouchPhase::Moved, {{0, {380, 400}}, {1, {520, 400}}});
    touch(engine::TouchPhase::Ended, {{0, {380, 400}}, {1, {520, 400}}});
    stepSeconds(0.5);
    EXPECT_NE(shelltest::shownLayer<FinalViewScene>(), nullptr);
}

}  // namespace

namespace {

TEST_F(TattooStudioTest, MembersNothingReachesStillDoWhatTheySay) {
    open();
    TattooDrawScene* s = studio();
    // My Text brings the box onto the screen, so that parking it is a visible change.
    tapItem(s->myTextButton());
    s->taptextdoneBtn();
    EXPECT_EQ(s->textBox()->position(), Vec2(100000, 100000));
    s->TouchOff();
    EXPECT_FALSE(dispatcher().isEnabled());
    // TouchOff disables the shared dispatcher, so input has to be turned back on before the test
    // goes on.
    s->TouchOn();
    EXPECT_TRUE(dispatcher().isEnabled());
    // open() has run past the first second, so the listener was on and turning it off is a real
    // change.
    s->DisableKeyBack();
    EXPECT_FALSE(s->keyListener()->isEnabled());
    clearAudio();
    // Unlike a tap on the home sprite, a direct call makes no sound.
    s->home();
    EXPECT_TRUE(playedEffects().empty());
}

}  // namespace
