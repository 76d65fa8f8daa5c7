/*
 * Checks the dress-up screen as a whole: dressing the girl from the stored look, the entry
 * animation, category switching, paging, the hue slider, Done, sharing and the ways out to other
 * screens. Tests write the look globals first, because the build reads them. They then call build
 * when the entry timing itself is under test, or buildReady to get a view that already takes taps.
 * From there tapOn and stepSeconds drive the view, and the checks read nodes, globals, played
 * sounds and recorded platform calls. Many waits stop just short of a time limit or just past it,
 * so changing one wait can move the later checks of that test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "activities/dressup_shoes_photo/PhotoshootView.h"
#include "activities/spa_makeup/MakeUpView.h"
#include "app/LevelScreen.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/native/NativeMethods.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "support/GLTestContext.h"
#include "tests/activities/dressup_shoes_photo/DressupFixture.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using dressuptest::DressupFixture;
using engine::Vec2;

class DressupSceneTest : public DressupFixture {};

// The look function runs after the reset and before the build; the remaining fields are what the
// view and the globals must show afterwards.
struct BuildCase {
    const char* name;
    std::function<void()> look;
    // Worn picture per category 1..7; empty: hidden.
    std::array<const char*, 7> worn;
    Vec2 dressAt;
    // Pairs of category and item number. They are listed apart from the worn pictures because the
    // two can differ.
    std::set<std::pair<int, int>> swaying;
    int whichHair;
    int whichEyering;
    const char* hat;  // empty: hidden
    float hatHue;
    float hairHue;
};

// Leaves WhichHair and WhichEyering alone, so a test can see the build fill them in from hairNoSet
// and earingNoSet.
void makeupLook() {
    hairNoSet = 3;
    earingNoSet = 2;
    eyeColorSet = 4;
    eyeLashNoSet = 2;
    lipsticNoSet = 5;
    hetNoSet = 6;
    blusherNoSet = 1;
    eyeShadowNoSet = 2;
    SetHairColor = 1.5f;
    SetEaringColor = 2.0f;
    SetHetColor = 3.0f;
}

// Sets the Which... memories along with the item fields for categories 3 to 7, unlike makeupLook,
// which sets item fields only.
void everythingWorn() {
    makeupLook();
    SetNeckless = 4;
    SetBreslet = 2;
    SetDress = 8;
    SetSoks = 7;
    SetShoes = 3;
    WhichNecles = 4;
    WhichBreslet = 2;
    WhichDress = 8;
    WhichSoks = 7;
    WhichShoes = 3;
    SetDressColor = 1.0f;
}

TEST_F(DressupSceneTest, DressesTheGirlFromTheLookRecord) {
    const BuildCase cases[] = {
        {"fresh",
         [] {},
         {"Dressup_Default_Hair.png", "", "", "", "dressup_ Default_dress.png", "", ""},
         {395, 504},
         {},
         0,
         0,
         "",
         0,
         0},
        {"after makeup",
         makeupLook,
         {"dressup_Hair_Use3.png", "dressup_Earing_Use2.png", "", "", "dressup_ Default_dress.png",
          "", ""},
         {395, 504},
         {{1, 3}, {2, 2}},
         3,
         2,
         "dressup_Het6.png",
         3.0f,
         1.5f},
        {"after face painting",
         [] {
             // The reset for face painting clears only part of the record. The dress goes back to
             // the default, the shoes disappear and the hair hue drops to 0, yet thumbnails {5, 8}
             // and {7, 3} still sway and the hat keeps its hue of 3.0.
             everythingWorn();
             resetLookAtFacePainting();
         },
         {"dressup_Hair_Use3.png", "dressup_Earing_Use2.png", "dressup_Neckless_Use4.png",
          "dressup_Bracelet_Use2.png", "dressup_ Default_dress.png", "dressup_Soks _Use7.png", ""},
         {395, 504},
         {{1, 3}, {2, 2}, {3, 4}, {4, 2}, {5, 8}, {6, 7}, {7, 3}},
         3,
         2,
         "dressup_Het6.png",
         3.0f,
         0},
        {"dress 7",
         [] {
             // Item and memory differ on purpose. The picture follows SetDress, no thumbnail
             // sways, and dress 7 stands at (393, 499) instead of the (395, 504) expected for the
             // default dress.
             SetDress = 7;
             WhichDress = 1;
         },
         {"Dressup_Default_Hair.png", "", "", "", "dressup_Dress _Use7.png", "", ""},
         {393, 499},
         {},
         0,
         0,
         "",
         0,
         0},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetLookAtTitle();
        // Cleared by hand so that the 3 and 2 expected in later cases come from this build and not
        // from the case before.
        WhichHair = WhichEyering = 0;
        c.look();
        ASSERT_NE(build(), nullptr);
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE(k);
            const SpriteWithHue* worn = view_->worn(k);
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(worn->isVisible(), *c.worn[k - 1] != '\0');
            if (worn->isVisible()) {
                EXPECT_EQ(picture(worn), c.worn[k - 1]);
            }
            // Goes through all ten thumbnails, so one that sways without being listed fails as
            // well as one that stands still.
            for (int n = 1; n <= 10; ++n) {
                EXPECT_EQ(view_->thumb(k, n)->runningActionCount() > 0,
                          c.swaying.count({k, n}) == 1)
                    << "thumbnail " << n;
            }
        }
        EXPECT_EQ(view_->worn(5)->position(), c.dressAt);
        EXPECT_EQ(WhichHair, c.whichHair);
        EXPECT_EQ(WhichEyering, c.whichEyering);
        EXPECT_EQ(view_->hat()->isVisible(), *c.hat != '\0');
        if (*c.hat) {
            EXPECT_EQ(picture(view_->hat()), c.hat);
        }
        EXPECT_FLOAT_EQ(view_->hat()->getHue(), c.hatHue);
        // The hat's hue never reaches the hair.
        EXPECT_FLOAT_EQ(view_->worn(1)->getHue(), c.hairHue);
        EXPECT_FLOAT_EQ(SetHairColor, c.hairHue);
    }
}

TEST_F(DressupSceneTest, FaceComesFromMakeupAndTheSceneReportsItself) {
    makeupLook();
    build();
    EXPECT_EQ(picture(view_->lips()), "dressup_Lips5.png");
    EXPECT_EQ(picture(view_->lashes()), "dressup_EyeLsh2.png");
    EXPECT_EQ(view_->lashes()->position(), Vec2(393, 848));
    EXPECT_EQ(picture(view_->leftLens()), "dressup_EyeLence4.png");
    EXPECT_EQ(picture(view_->blush()), "dressup_blush1.png");
    EXPECT_EQ(picture(view_->eyeShadow()), "dressup_EyeShadow2.png");
    // Hair is the opening category, so the slider starts at the hair hue and not at the earring or
    // hat hue.
    EXPECT_FLOAT_EQ(view_->slider()->value(), 1.5f);
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_EQ(WhichPanel, 1);
    EXPECT_FLOAT_EQ(view_->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(view_->background()->scaleY(), 1.3f);
    EXPECT_EQ(Particledressup->parent(), view_);
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
    // Reads the last platform call, so the report of the screen's name has to be the final call
    // the build makes.
    EXPECT_EQ(engine::NativeMethods::instance().calls().back().arguments,
              engine::NativeArguments{std::string("Glimmerwick : dressup_view")});
}

TEST_F(DressupSceneTest, EntryPlacesTheHairPanelAndArrowsAfterPointSevenSeconds) {
    build();
    stepSeconds(0.75);
    EXPECT_EQ(view_->panel(1)->position(), Vec2(688, 542));
    EXPECT_EQ(view_->upArrow()->position(), Vec2(707, 910));
    EXPECT_EQ(view_->downArrow()->position(), Vec2(707, 220));
    // Only the hair panel has come in; the earring panel still waits at x 1050.
    EXPECT_EQ(view_->panel(2)->position(), Vec2(1050, 512));
    // An opacity of 150 is the dimmed state: the first page has nothing above it.
    EXPECT_EQ(view_->upArrow()->opacity(), 150);
    // Button n waits 0.1 n s and slides in 0.1 n s.
    EXPECT_EQ(view_->categoryButton(2)->position(), Vec2(73, 700));
    EXPECT_NE(view_->categoryButton(7)->position(), Vec2(73, 200));
    stepSeconds(0.7);
    EXPECT_EQ(view_->categoryButton(7)->position(), Vec2(73, 200));
}

// One continuous scenario: each stretch starts from the time, category and page the previous one
// left.
TEST_F(DressupSceneTest, InputTimeline) {
    build();
    // The intro line at 1.0 s; taps before 3.1 s do nothing.
    stepSeconds(1.0);
    EXPECT_TRUE(played("TIME TO GET READY FOR THE FROSTFEAST PARTY.mp3"));
    // The clock is now at 2.9 s, just before taps are accepted; the 0.2 s step further down brings
    // it to 3.1 s.
    stepSeconds(1.9);
    clearAudio();
    tapOn(view_->categoryButton(2));
    EXPECT_EQ(WhichPanel, 1);
    EXPECT_TRUE(playedEffects().empty());
    stepSeconds(0.2);
    EXPECT_TRUE(view_->isKeypadEnabled());

    // The current category does nothing; another one switches and locks touch for 0.72 s.
    tapOn(view_->categoryButton(1));
    EXPECT_TRUE(playedEffects().empty());
    tapOn(view_->categoryButton(2));
    EXPECT_EQ(WhichPanel, 2);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    // At 0.6 s the switch still holds the 0.72 s lock, so the tap on category 3 is lost. The next
    // 0.15 s makes 0.75 s, when the lock is over and the panel and arrows have arrived.
    stepSeconds(0.6);
    tapOn(view_->categoryButton(3));
    EXPECT_EQ(WhichPanel, 2);
    stepSeconds(0.15);
    EXPECT_EQ(view_->panel(2)->position(), Vec2(688, 512));
    EXPECT_EQ(view_->upArrow()->position(), Vec2(707, 841));
    EXPECT_EQ(view_->downArrow()->position(), Vec2(707, 182));

    // The dimmed up arrow ignores taps; the down arrow ignores a second tap for 2 s.
    clearAudio();
    tapOn(view_->upArrow());
    EXPECT_TRUE(playedEffects().empty());
    tapOn(view_->downArrow());
    EXPECT_EQ(Counter, 1);
    stepSeconds(0.6);
    EXPECT_GT(view_->thumb(2, 6)->scaleX(), 0.99f);
    // A page is put away by scaling its thumbnails to 0, not by making them invisible, so the
    // tests read the scale to tell which page is up.
    EXPECT_EQ(view_->thumb(2, 1)->scaleX(), 0);
    // The up arrow works 0.6 s after the down arrow was used, so the two-second lock belongs to
    // the down arrow and not to both.
    tapOn(view_->upArrow());
    EXPECT_EQ(Counter, 0);
    stepSeconds(0.6);
    // The down arrow has full opacity again but is only 1.2 s into its lock, so looking active
    // does not mean it takes taps. One more second makes 2.2 s and the tap counts.
    EXPECT_EQ(view_->downArrow()->opacity(), 255);
    tapOn(view_->downArrow());
    EXPECT_EQ(Counter, 0);
    stepSeconds(1.0);
    tapOn(view_->downArrow());
    EXPECT_EQ(Counter, 1);
}

TEST_F(DressupSceneTest, SecondPagesGrowToTheirCategoryScale) {
    buildReady();
    // The categories differ in height only: the x scale grows to 1 in all three, the y scale to
    // the value given here.
    const std::pair<int, float> cases[] = {{1, 1.0f}, {5, 0.9f}, {6, 0.8f}};
    for (auto [category, scaleY] : cases) {
        SCOPED_TRACE(category);
        if (category != 1) {
            openCategory(category);
        }
        // The category before was left on its second page, so this also shows that a newly opened
        // category starts on its first.
        EXPECT_EQ(view_->thumb(category, 1)->scaleX(), 1);
        tapOn(view_->downArrow());
        // Waits past the down arrow's two-second lock, so that the next category can page too.
        stepSeconds(2.1);
        EXPECT_FLOAT_EQ(view_->thumb(category, 6)->scaleX(), 1);
        EXPECT_FLOAT_EQ(view_->thumb(category, 6)->scaleY(), scaleY);
    }
}

// The up tap comes 0.1 s into the change to page two. Whatever is still running from the first
// change must not bring thumbnails 6 to 10 back: in the end 1 to 5 have a scale above 0 and the
// rest have none.
TEST_F(DressupSceneTest, PagingBackQuicklyShowsOnlyOnePage) {
    buildReady();
    tapOn(view_->downArrow());
    stepSeconds(0.1);
    tapOn(view_->upArrow());
    stepSeconds(1.0);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(view_->thumb(1, n)->scaleX() > 0, n <= 5) << n;
    }
}

struct SliderCase {
    int category;
    float hue;
    float scale;
};

TEST_F(DressupSceneTest, SwitchingSetsTheSliderFromTheCategorysHue) {
    // With hue 0 only the dress, category 5, shows the slider. With any of the other hues listed
    // it shows for each category.
    const SliderCase cases[] = {
        {2, 0, 0},    {3, 0, 0},    {4, 0, 0},    {5, 0, 1},    {6, 0, 0},    {7, 0, 0},
        {2, 1.1f, 1}, {3, 2.2f, 1}, {4, 3.3f, 1}, {5, 4.4f, 1}, {6, 5.5f, 1}, {7, 6.5f, 1},
    };
    // Ordered by category, so category c is at index c - 1.
    float* fields[] = {&SetHairColor,  &SetEaringColor, &SetnecklashColor, &SetBracelateColor,
                       &SetDressColor, &SetSocksColor,  &SetshoesColor};
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " at " << c.hue);
        resetLookAtTitle();
        for (float* field : fields) {
            *field = 0;
        }
        *fields[c.category - 1] = c.hue;
        // Hair gets a hue of its own to be checked for stray writes. The cases start at category
        // 2, so this does not overwrite the hue under test.
        SetHairColor = 0.7f;
        buildReady();
        openCategory(c.category);
        EXPECT_FLOAT_EQ(view_->slider()->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(view_->slider()->value(), c.hue);
        EXPECT_FLOAT_EQ(view_->worn(c.category)->getHue(), c.hue);
        EXPECT_FLOAT_EQ(*fields[c.category - 1], c.hue);
        // Only the category switched to was touched.
        EXPECT_FLOAT_EQ(SetHairColor, 0.7f);
        // Going back moves the slider to 0.7. The last check catches that value being written into
        // the category just left.
        openCategory(1);
        EXPECT_FLOAT_EQ(view_->slider()->scaleX(), 1);
        EXPECT_FLOAT_EQ(view_->slider()->value(), 0.7f);
        EXPECT_FLOAT_EQ(*fields[c.category - 1], c.hue);
    }
}

// Setting the slider must reach both the shoe sprite and SetshoesColor, while the hair hue, which
// belongs to another category, stays 0.
TEST_F(DressupSceneTest, SliderTintsTheCurrentCategory) {
    SetShoes = 2;
    buildReady();
    openCategory(7);
    view_->slider()->setValue(4.0f);
    EXPECT_FLOAT_EQ(view_->worn(7)->getHue(), 4.0f);
    EXPECT_FLOAT_EQ(SetshoesColor, 4.0f);
    EXPECT_FLOAT_EQ(SetHairColor, 0);
}

TEST_F(DressupSceneTest, DoneEndsTheDressingAndOnlyShareAndNavigationStayAlive) {
    buildReady();
    tapOn(view_->doneButton());
    ASSERT_TRUE(view_->isDone());
    EXPECT_TRUE(played("HEY I AM COMPLETELY READY FOR THE FROSTFEAST PARTY .mp3"));
    EXPECT_TRUE(view_->shareButton()->isVisible());
    EXPECT_FLOAT_EQ(view_->slider()->scaleX(), 0);
    EXPECT_FALSE(view_->panel(1)->isVisible());
    EXPECT_FALSE(view_->categoryButton(3)->isVisible());
    // The Done button goes later than the panels and category buttons, which are already hidden
    // right after the tap.
    stepSeconds(1.0);
    EXPECT_FALSE(view_->doneButton()->isVisible());
    // Touch is off for 3 s; afterwards categories, arrows and thumbnails do nothing.
    stepSeconds(2.1);
    clearAudio();
    tapOn(view_->categoryButton(4));
    tapOn(view_->downArrow());
    tapOn(view_->thumb(1, 2));
    EXPECT_EQ(WhichPanel, 1);
    EXPECT_EQ(Counter, 0);
    EXPECT_EQ(hairNoSet, 0);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_FLOAT_EQ(view_->slider()->scaleX(), 0);
}

// Looks at 1.9 s and at 2.1 s, so the sound has to start within that 0.2 s.
TEST_F(DressupSceneTest, CompletionBurstTwoSecondsAfterDone) {
    buildReady();
    tapOn(view_->doneButton());
    stepSeconds(1.9);
    EXPECT_FALSE(played("completion particle.mp3"));
    stepSeconds(0.2);
    EXPECT_TRUE(played("completion particle.mp3"));
}

TEST_F(DressupSceneTest, ShareLeavesTheShareOperationsPictureAndRestoresTheScene) {
    buildReady();
    tapOn(view_->doneButton());
    stepSeconds(3.1);
    // An unusual scale, so that sharing has to put back the value it found; restoring a fixed 1
    // would fail the check below.
    engine::Director::instance().runningScene()->setScaleY(0.89f);
    // Snow could fall on the probed pixel.
    for (engine::Node* child : view_->children()) {
        if (dynamic_cast<engine::ParticleSystem*>(child)) {
            child->setVisible(false);
        }
    }
    clearPlatformCalls();
    tapOn(view_->shareButton());
    // The second tap follows with no wait and must be swallowed by the guard, leaving one save
    // call.
    tapOn(view_->shareButton());
    EXPECT_EQ(platformCallCount("SaveImageAndroidJNI"), 1u);
    EXPECT_FLOAT_EQ(view_->scaleX(), 1);
    EXPECT_FLOAT_EQ(view_->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(engine::Director::instance().runningScene()->scaleY(), 0.89f);
    for (const engine::Sprite* button : {view_->shareButton(), view_->nextButton(),
                                         view_->previousButton(), view_->homeButton()}) {
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_FALSE(engine::Log::contains("could not save"));
    // The final file is the whole scene with the buttons: the next button lies in it, drawn by
    // the layer's 0.8 squeeze (layer y 1106 is window y 987).
    std::string path = writable().path() + "Image_Save.png";
    engine::Image* image = engine::Image::createFromFile(path);
    // The image is read through this pointer next, so a missing file has to end the test here.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 768);
    EXPECT_EQ(image->height(), 1024);
    // The scene counts y from the bottom and the image counts rows from the top. Window y 967, 20
    // below the button's 987, is therefore row 1024 - 967 = 57.
    EXPECT_EQ(testsupport::pixelAt(*image, 217, 1024 - 967), (engine::Rgba{0x8E, 0xC5, 0xFC, 255}));
    // Two seconds later the guard is clear again.
    stepSeconds(2.1);
    tapOn(view_->shareButton());
    EXPECT_EQ(platformCallCount("SaveImageAndroidJNI"), 2u);
}

TEST_F(DressupSceneTest, LensesFollowTheFingerAndComeBackAtTheEnd) {
    buildReady();
    // A cancelled touch ends like a lifted finger.
    for (engine::TouchPhase end : {engine::TouchPhase::Ended, engine::TouchPhase::Cancelled}) {
        // Emptied for each ending, so the line logged for the lifted finger cannot satisfy the
        // check for the cancelled touch.
        engine::Log::clear();
        Vec2 point(600, 300);
        // Touches are queued in world coordinates, but the layer is squeezed to 0.8 in height, so
        // the layer point has to be converted first.
        Vec2 world = view_->toWorldSpace(point);
        test::queueTouch(engine::TouchPhase::Began, 1, world);
        stepFrames(1);
        test::queueTouch(engine::TouchPhase::Moved, 1, world);
        stepFrames(1);
        Vec2 rest(375, 846);
        // The lens moves by 0.004 of the distance to the finger. From (375, 846) to (600, 300)
        // that is (225, -546) * 0.004 = (0.9, -2.184), which gives (375.9, 843.816).
        Vec2 expected = rest + (point - rest) * 0.004f;
        EXPECT_NEAR(view_->leftLens()->position().x, expected.x, 1e-3);
        EXPECT_NEAR(view_->leftLens()->position().y, expected.y, 1e-3);
        test::queueTouch(end, 1, world);
        stepFrames(1);
        EXPECT_EQ(view_->leftLens()->position(), rest);
        EXPECT_EQ(view_->rightLens()->position(), Vec2(412, 846));
        EXPECT_TRUE(engine::Log::contains("ccp(POSX*600,POSY*300)"));
    }
}

// Gives the running scene's first child if it is a T. It returns nullptr when there is no scene,
// no child or a layer of another type, so callers can use it to ask which screen is up.
template <class T>
T* runningLayer() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front())
                                               : nullptr;
}

TEST_F(DressupSceneTest, HomeShowsAnAdAndFadesToTheLevelScreen) {
    buildReady();
    clearPlatformCalls();
    tapOn(view_->homeButton());
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    // The view's timer must already be stopped when the tap returns. This is read before time
    // moves on, because the level screen replaces the view.
    EXPECT_FALSE(view_->isScheduled(&Dressup_View::setKeyPadTouch));
    stepSeconds(0.2);
    ASSERT_NE(runningLayer<LevelScreen>(), nullptr);
    // Going home leaves the page number at the 2 that the build stored.
    EXPECT_EQ(PrenextCount, 2);
}

// The arrived function is called only after the fade, since the target layer does not exist when
// the table is written.
struct NavigationCase {
    const char* name;
    bool next;
    int page;
    std::function<bool()> arrived;
};

TEST_F(DressupSceneTest, NextAndPreviousLeaveUnderTheRoundFade) {
    const NavigationCase cases[] = {
        {"next", true, 3, [] { return runningLayer<PhotoshootView>() != nullptr; }},
        {"previous", false, 2, [] { return runningLayer<MakeUpView>() != nullptr; }},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        buildReady();
        tapOn(view_->doneButton());
        // Waits out the three seconds without touch that follow Done, or the navigation tap would
        // be lost.
        stepSeconds(3.1);
        clearAudio();
        // Neither case expects 1, so the 3 or 2 checked below has to come from the tap.
        PrenextCount = 1;
        tapOn(c.next ? view_->nextButton() : view_->previousButton());
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_EQ(PrenextCount, c.page);
        EXPECT_FALSE(view_->isScheduled(&Dressup_View::setKeyPadTouch));
        ASSERT_NE(dynamic_cast<TransitionRoundFade*>(engine::Director::instance().runningScene()),
                  nullptr);
        stepSeconds(0.3);
        // Input is off for the whole screen during the fade, 0.3 s in, and must be on again at 0.7
        // s, when the new layer is running.
        EXPECT_FALSE(engine::Director::instance().eventDispatcher().isEnabled());
        stepSeconds(0.4);
        EXPECT_TRUE(c.arrived());
        EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
        // Clears the director so that the next case builds its view without the scene this one
        // ended in.
        engine::Director::instance().reset();
        testsupport::resetDirector();
    }
}

// Enters from the other side: the level screen creates the dress-up view itself, so the test finds
// it through runningLayer and does not use view_.
TEST_F(DressupSceneTest, TheLevelScreensDressUpButtonOpensDressUp) {
    PrenextCount = 2;
    engine::Director::instance().runScene(LevelScreen::createScene());
    stepSeconds(1.3);
    LevelScreen* level = runningLayer<LevelScreen>();
    ASSERT_NE(level, nullptr);
    tapOn(level->levelButton(8));
    EXPECT_EQ(level->selectedActivity(), 8);
    stepSeconds(0.5 + 0.6 + 0.1);
    Dressup_View* dressup = runningLayer<Dressup_View>();
    ASSERT_NE(dressup, nullptr);
    EXPECT_EQ(PrenextCount, 2);
}

}  // namespace
