/*
 * Drives the makeup screen the way a player would and checks what it shows, stores and plays. The
 * look lives in global variables such as hairNoSet and SetHetColor, which the view reads while it
 * is being built, so a test sets them before start() or startUnlocked(). After that, taps, drags
 * and category picks go in through the fixture, and stepSeconds() moves the clock past slides and
 * input locks before results are read. The waits are therefore part of the checks: read too early,
 * a position is still in motion and a tap can meet a locked dispatcher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "app/LevelScreen.h"
#include "common/ActivityList.h"
#include "common/DesignScale.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "support/TouchInput.h"
#include "tests/activities/spa_makeup/MakeUpViewFixture.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteWithHue.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using makeuptest::MakeUpViewFixture;
using MV = MakeUpView;

class MakeUpViewTest : public MakeUpViewFixture {
  protected:
    // The cast is unchecked, so ask only for parts that are built as SpriteWithHue. The tests ask
    // for hair, earrings and hat, the three parts that have a stored hue.
    static SpriteWithHue* hue(MV::FacePart part) {
        return static_cast<SpriteWithHue*>(view()->facePart(part));
    }
    static bool hasLine(const std::string& text) { return engine::Log::contains(text); }
};

TEST_F(MakeUpViewTest, BuildingReportsTheScreenAndShowsTheHairPanel) {
    MakeUpView* v = start();
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_EQ(platformCallCount("sendScreen"), 1u);
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(particalPhase3, nullptr);
    EXPECT_EQ(particalPhase3->parent(), v);
    EXPECT_FLOAT_EQ(v->scaleY(), 0.8f);
    EXPECT_TRUE(dispatcher().isEnabled());
    // Positions are read only after the opening slide-in of the hair thumbnails has ended.
    stepSeconds(0.6);
    // Page 1 of the hair is items 1 to 5 at x 690. Later hair items wait at 830, whereas a waiting
    // lens thumbnail stands at 850.
    for (int item = 1; item <= MV::kItemCount; ++item) {
        EXPECT_FLOAT_EQ(v->thumbnail(MV::Hair, item)->positionX(), item <= 5 ? 690 : 830) << item;
    }
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 2)->positionX(), 850);
    // An arrow with nowhere to go is dimmed to 150. Both the strip and the thumbnails open on
    // their first page, so left and up are dim while down is at full 255.
    EXPECT_EQ(v->leftArrow()->opacity(), 150);
    EXPECT_EQ(v->upArrow()->opacity(), 150);
    EXPECT_EQ(v->downArrow()->opacity(), 255);
}

// Each case fills the look record, builds a new view from it and compares the face and the pulses.
// The face list may name just some of the parts, but the pulse list has to be complete, since
// every thumbnail is checked against it. An item number beyond the thumbnails, such as hat 12,
// still shows a hat, with picture 1.
TEST_F(MakeUpViewTest, EntryRebuildsTheFaceFromTheLookRecord) {
    struct Case {
        const char* name;
        std::function<void()> look;
        // Face part, picture shown ("" = hidden).
        std::vector<std::pair<MV::FacePart, std::string>> face;
        // Category and item of every thumbnail that pulses, apart from hair's slide-in.
        std::vector<std::pair<int, int>> pulses;
    };
    const std::vector<Case> cases = {
        {"reset look",
         [] {},
         {{MV::LeftLens, "MakeUp_Lence_Use_Default.png"},
          {MV::RightLens, "MakeUp_Lence_Use_Default.png"},
          {MV::LashesPart, "MakeUp_EyeLash_Use_1.png"},
          {MV::HairPart, "MakeUp_Default_Hair.png"},
          {MV::LipsPart, "MakeUp_Char_Lip.png"},
          {MV::EyeShadowPart, ""},
          {MV::BlusherPart, ""},
          {MV::EarringsPart, ""},
          {MV::HatPart, ""}},
         {}},
        {"hat 4 only",
         [] { hetNoSet = 4; },
         {{MV::HatPart, "MakeUp_Het_Use_4.png"}, {MV::EarringsPart, ""}},
         {{MV::Hat, 4}}},
        {"everything worn",
         [] {
             // The eight numbers all differ, so a part or pulse that reads another category's
             // variable ends up with the wrong item and fails.
             hairNoSet = 3;
             eyeColorSet = 5;
             eyeShadowNoSet = 2;
             eyeLashNoSet = 7;
             blusherNoSet = 9;
             lipsticNoSet = 10;
             earingNoSet = 6;
             hetNoSet = 1;
         },
         {{MV::HairPart, "MakeUp_Hair_Use_3.png"},
          {MV::LeftLens, "MakeUp_Lence_Use_5.png"},
          {MV::RightLens, "MakeUp_Lence_Use_5.png"},
          {MV::EyeShadowPart, "MakeUp_EyeShadow_Use_2.png"},
          {MV::LashesPart, "MakeUp_EyeLash_Use_7.png"},
          {MV::BlusherPart, "MakeUp_Blusher_Use_9.png"},
          {MV::LipsPart, "MakeUp_Lips_Use_10.png"},
          {MV::EarringsPart, "MakeUp_Earing_Use_6.png"},
          {MV::HatPart, "MakeUp_Het_Use_1.png"}},
         {{MV::Hair, 3},
          {MV::Lenses, 5},
          {MV::EyeShadow, 2},
          {MV::Lashes, 7},
          {MV::Blusher, 9},
          {MV::Lips, 10},
          {MV::Earrings, 6},
          {MV::Hat, 1}}},
        // Item numbers from elsewhere that have no thumbnail pulse nothing and break nothing.
        {"out of range", [] { hetNoSet = 12; }, {{MV::HatPart, "MakeUp_Het_Use_1.png"}}, {}},
    };
    for (const Case& c : cases) {
        // The record is global and outlives the view, so without this reset the items of one case
        // would still be worn in the next.
        resetLookAtTitle();
        c.look();
        MakeUpView* v = start();
        for (const auto& [part, picture] : c.face) {
            engine::Sprite* sprite = v->facePart(part);
            if (picture.empty()) {
                EXPECT_FALSE(sprite->isVisible()) << c.name << " part " << part;
            } else {
                EXPECT_TRUE(sprite->isVisible()) << c.name << " part " << part;
                EXPECT_TRUE(shows(sprite, picture)) << c.name << ": " << pictureOf(sprite);
            }
        }
        // The hair's slide-in is a running action too. Once it is over, a thumbnail that still has
        // an action is a pulsing one: in "hat 4 only" that is hat 4 alone.
        stepSeconds(0.6);
        for (int cat = 0; cat < MV::kCategoryCount; ++cat) {
            for (int item = 1; item <= MV::kItemCount; ++item) {
                // The comparison works both ways, so a missing pulse fails just as an unexpected
                // one does.
                const bool pulses = std::find(c.pulses.begin(), c.pulses.end(),
                                              std::make_pair(cat, item)) != c.pulses.end();
                EXPECT_EQ(v->thumbnail(cat, item)->runningActionCount() > 0, pulses)
                    << c.name << " category " << cat << " item " << item;
            }
        }
        // The ruling: building sets the slider before its target, so no hue is written.
        EXPECT_FLOAT_EQ(v->hueSlider()->value(), 0.2f) << c.name;
        // No case sets a hue, so anything but 0 here means that building the view wrote one.
        EXPECT_EQ(SetHairColor, 0) << c.name;
        EXPECT_EQ(SetEaringColor, 0) << c.name;
        EXPECT_EQ(SetHetColor, 0) << c.name;
    }
}

// Three different hues show that each part takes its own. The slider takes the hair's 2.5 because
// hair is the category the screen opens on.
TEST_F(MakeUpViewTest, StoredHuesTintTheirItemsAndTheSliderShowsTheHair) {
    SetHairColor = 2.5f;
    SetEaringColor = 1.5f;
    SetHetColor = 3.0f;
    hetNoSet = 2;
    earingNoSet = 4;
    start();
    EXPECT_FLOAT_EQ(hue(MV::HairPart)->getHue(), 2.5f);
    EXPECT_FLOAT_EQ(hue(MV::EarringsPart)->getHue(), 1.5f);
    EXPECT_FLOAT_EQ(hue(MV::HatPart)->getHue(), 3.0f);
    EXPECT_FLOAT_EQ(view()->hueSlider()->value(), 2.5f);
    // On entry a shown slider has the scale SX(); after a category has been picked it has 1.
    EXPECT_FLOAT_EQ(view()->hueSlider()->scaleX(), SX());
    // Building must only read the stored hues. If moving the slider to 2.5 fed back into the
    // record, one of these would change.
    EXPECT_FLOAT_EQ(SetHairColor, 2.5f);
    EXPECT_FLOAT_EQ(SetEaringColor, 1.5f);
    EXPECT_FLOAT_EQ(SetHetColor, 3.0f);
}

// The rule differs by category. Hair shows the slider only when it has a stored hue, while
// earrings and hat show it whenever an item is worn, even at hue 0. Choosing earrings with none
// worn also clears their stored hue, from 2 to 0 in the second earrings case.
TEST_F(MakeUpViewTest, ChoosingACategorySetsTheSliderByWhatIsWorn) {
    struct Case {
        const char* name;
        std::function<void()> look;
        int category;
        bool shown;
        float value;
        // The stored hue of the category afterwards (hair's for the untinted categories).
        float stored;
    };
    const std::vector<Case> cases = {
        {"hair untinted", [] {}, MV::Hair, false, 0, 0},
        {"hair tinted", [] { SetHairColor = 3; }, MV::Hair, true, 3, 3},
        {"earrings none", [] { SetEaringColor = 2; }, MV::Earrings, false, 0, 0},
        {"earrings worn", [] { earingNoSet = 2, SetEaringColor = 1.5f; }, MV::Earrings, true, 1.5f,
         1.5f},
        {"hat none", [] {}, MV::Hat, false, 0, 0},
        {"hat worn", [] { hetNoSet = 5, SetHetColor = 2; }, MV::Hat, true, 2, 2},
        {"hat worn untinted", [] { hetNoSet = 5; }, MV::Hat, true, 0, 0},
        // Lenses hide the slider and leave its value and the hair's hue alone.
        {"lenses", [] { SetHairColor = 4; }, MV::Lenses, false, 4, 4},
    };
    for (const Case& c : cases) {
        resetLookAtTitle();
        c.look();
        start();
        // Hair is already current after start(), and tapping the current category only bounces its
        // button. Going to the lenses first makes the pick of hair a real change.
        if (c.category == MV::Hair) {
            pick(MV::Lenses);
        }
        pick(c.category);
        engine::Slider* slider = view()->hueSlider();
        // Hiding is done by scale: 0 across means hidden, while the slider's value can still be
        // read.
        EXPECT_FLOAT_EQ(slider->scaleX(), c.shown ? 1.0f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.name;
        float* stored = c.category == MV::Earrings ? &SetEaringColor
                        : c.category == MV::Hat    ? &SetHetColor
                                                   : &SetHairColor;
        EXPECT_FLOAT_EQ(*stored, c.stored) << c.name;
        EXPECT_EQ(view()->currentCategory(), c.category) << c.name;
    }
}

TEST_F(MakeUpViewTest, AHiddenSliderCannotBeDraggedAndAShownOneStoresTheHue) {
    hetNoSet = 3;
    startUnlocked();
    pick(MV::Hat);
    // The far end of the track stands for hue 6.5, and the drag both stores it and tints the hat
    // at once.
    dragSliderTo(1.0f);
    EXPECT_FLOAT_EQ(SetHetColor, 6.5f);
    EXPECT_FLOAT_EQ(hue(MV::HatPart)->getHue(), 6.5f);
    pick(MV::Lenses);
    // If the hidden slider still took the finger, a drag to the middle would move the value off
    // 6.5 and might write it to the hat.
    dragSliderTo(0.5f);
    EXPECT_FLOAT_EQ(SetHetColor, 6.5f);
    EXPECT_FLOAT_EQ(view()->hueSlider()->value(), 6.5f);
}

TEST_F(MakeUpViewTest, ReTappingTheCurrentCategoryOnlyBounces) {
    MakeUpView* v = startUnlocked();
    const Vec2 thumb = v->thumbnail(MV::Hair, 3)->position();
    tapOn(v->categoryButton(MV::Hair));
    // Even the plain bounce locks input, and the lock is gone within 0.55 s.
    EXPECT_FALSE(dispatcher().isEnabled());
    stepSeconds(0.55);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(v->thumbnail(MV::Hair, 3)->position(), thumb);
    EXPECT_EQ(v->currentCategory(), MV::Hair);
}

TEST_F(MakeUpViewTest, StripArrowsStopAtTheEndPages) {
    MakeUpView* v = startUnlocked();
    // The strip is on page 0 already, so this tap must leave it there.
    tapOn(v->leftArrow());
    stepSeconds(1.1);
    EXPECT_EQ(v->stripPage(), 0);
    // Each step locks input for 1.0 s.
    tapOn(v->rightArrow());
    // The two waits, 0.95 s and then 0.1 s, bracket the end of the lock: still locked before 1.0
    // s, open after it.
    stepSeconds(0.95);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepSeconds(0.1);
    EXPECT_TRUE(dispatcher().isEnabled());
    // One step was made above, so these taps ask for pages 2, 3 and 4. The last is refused and the
    // strip stays on page 3.
    for (int tap = 0; tap < 3; ++tap) {
        tapOn(v->rightArrow());
        stepSeconds(1.1);
    }
    EXPECT_EQ(v->stripPage(), 3);
    EXPECT_EQ(v->rightArrow()->opacity(), 150);
    EXPECT_EQ(v->leftArrow()->opacity(), 255);
    // Each page shifts the strip left by 768 design units, scaled by SX(), so page 3 lies at three
    // times that.
    EXPECT_FLOAT_EQ(v->stripLayer()->positionX(), -3 * 768 * SX());
    tapOn(v->leftArrow());
    stepSeconds(1.1);
    EXPECT_EQ(v->stripPage(), 2);
    // Leaving the last page brings the dimmed arrow back to full opacity.
    EXPECT_EQ(v->rightArrow()->opacity(), 255);
}

TEST_F(MakeUpViewTest, ThumbnailPagesAndTheInactiveUpArrow) {
    MakeUpView* v = startUnlocked();
    pick(MV::Lenses);
    // Thumbnail 1 of the lenses is never shown.
    EXPECT_FALSE(v->thumbnail(MV::Lenses, 1)->isVisible());
    // Thumbnail 1 is also placed far off the screen. The lens pages therefore start at item 2:
    // items 2 to 6 on the first page and the rest from 7 on the second, one later than for hair.
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 1)->positionY(), 100000);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 2)->positionX(), 690);
    // On the first page the up arrow must not move anything, so item 2 stays in view at 690.
    tapOn(v->upArrow());
    stepSeconds(1.1);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 2)->positionX(), 690);
    tapOn(v->downArrow());
    stepSeconds(1.1);
    for (int item = 2; item <= MV::kItemCount; ++item) {
        EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, item)->positionX(), item <= 6 ? 850 : 690) << item;
    }
    // Rows start at y 880 and go down by 125. Item 7 heads the second page, so item 10 is three
    // rows lower, at 505.
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 7)->positionY(), 880);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 10)->positionY(), 880 - 3 * 125);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 7)->scaleX(), S());
    tapOn(v->upArrow());
    stepSeconds(1.1);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 3)->positionX(), 690);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 7)->positionX(), 850);
    // A new category sends the old thumbnails out and brings its own page 1 in.
    pick(MV::Hair);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Lenses, 3)->positionX(), 850);
    // Hair that comes in by a pick rests at 706, not at the 690 it has on entry, and its second
    // page waits at 830 again.
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Hair, 1)->positionX(), 706);
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Hair, 6)->positionX(), 830);
}

// The lenses shift by 0.009 of the way from their rest to the finger, so a finger 100 units to the
// right moves them 0.9. The cases sit on the edges of the region: x must be below 630 and y above
// 250, which makes (629, 251) the last corner point that still counts.
TEST_F(MakeUpViewTest, LensesFollowTheFingerInsideTheFaceRegion) {
    MakeUpView* v = startUnlocked();
    engine::Sprite* left = v->facePart(MV::LeftLens);
    engine::Sprite* right = v->facePart(MV::RightLens);
    const Vec2 leftRest = left->position();
    const Vec2 rightRest = right->position();
    struct Case {
        Vec2 layerPoint;
        bool follows;
    };
    for (Case c : {Case{{300, 700}, true}, Case{{300, 250}, false}, Case{{630, 700}, false},
                   Case{{629, 251}, true}}) {
        const Vec2 touch = v->toWorldSpace(c.layerPoint);
        // The local touch point hides the fixture's method of the same name, hence the explicit
        // this.
        this->touch(engine::TouchPhase::Began, {{0, v->toWorldSpace({400, 400})}});
        this->touch(engine::TouchPhase::Moved, {{0, touch}});
        const Vec2 expected = c.follows ? leftRest + (c.layerPoint - leftRest) * 0.009f : leftRest;
        EXPECT_NEAR(left->positionX(), expected.x, 1e-3) << c.layerPoint.x << "," << c.layerPoint.y;
        EXPECT_NEAR(left->positionY(), expected.y, 1e-3) << c.layerPoint.x << "," << c.layerPoint.y;
        this->touch(engine::TouchPhase::Ended, {{0, touch}});
        // Compared exactly, not within a tolerance: the lenses must return to their stored rest,
        // or small errors would add up from one drag to the next.
        EXPECT_EQ(left->position(), leftRest);
        EXPECT_EQ(right->position(), rightRest);
    }
    // The counter stands at 4 after four finished drags.
    EXPECT_EQ(tempPhase3, 4);
    EXPECT_TRUE(hasLine("_bottomSideSelectesNo_INT : 0"));
}

TEST_F(MakeUpViewTest, ACancelledTouchPutsTheLensesBack) {
    MakeUpView* v = startUnlocked();
    const Vec2 rest = v->facePart(MV::LeftLens)->position();
    // A cancel never comes from the platform: the engine sends it, so it goes in below the gate.
    test::sendTouch(engine::TouchPhase::Began, 0, v->toWorldSpace({400, 400}));
    test::sendTouch(engine::TouchPhase::Moved, 0, v->toWorldSpace({100, 900}));
    // Shows that the lens really moved first; otherwise the check after the cancel would hold even
    // if nothing had been put back.
    EXPECT_NE(v->facePart(MV::LeftLens)->position(), rest);
    test::sendTouch(engine::TouchPhase::Cancelled, 0, v->toWorldSpace({100, 900}));
    EXPECT_EQ(v->facePart(MV::LeftLens)->position(), rest);
    // A cancelled touch counts like a lifted one.
    EXPECT_EQ(tempPhase3, 1);
}

TEST_F(MakeUpViewTest, PreviousOnlyAnswersWhileTheSpaIsNotBuilt) {
    // Without a factory the spa counts as not built. This has to be in place before the button is
    // tapped.
    ActivityList::registerFactory(Activity::Spa, nullptr);
    MakeUpView* v = startUnlocked();
    // Clearing the log and the audio record ties the line and the single sound found below to this
    // tap.
    engine::Log::clear();
    clearAudio();
    tapOn(v->previousButton());
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(hasLine("the spa activity is not built yet"));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    // Leaves time for a scene change to happen, so that the same view afterwards means none was
    // started.
    stepSeconds(1.0);
    EXPECT_EQ(view(), v);
}

TEST_F(MakeUpViewTest, NextLeadsToDressUpUnderTheRoundFade) {
    MakeUpView* v = startUnlocked();
    stepSeconds(0.5);
    clearAudio();
    // The value is 2 after entry already, so it is set to something else to prove that the tap
    // writes the 2.
    PrenextCount = 3;
    tapOn(v->nextButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 2);
    // Stopping the effects has to be the first audio call: made after the button's sound, it would
    // cut that sound off.
    EXPECT_EQ(audio().calls().front().call, "stopAllEffects");
    EXPECT_TRUE(audio().played("Other button.mp3"));
    // The new scene is not there at the tap itself; one frame later the transition is running and
    // holds the next layer.
    stepFrames(1);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition()), nullptr);
    EXPECT_NE(shelltest::shownLayer<Dressup_View>(), nullptr);
    EXPECT_FLOAT_EQ(shelltest::runningTransition()->duration(), 0.6f);
}

TEST_F(MakeUpViewTest, HomeShowsTheAdAndFadesToTheLevelScreen) {
    MakeUpView* v = startUnlocked();
    // Drops the calls made while the view was built, so the count below covers the tap alone.
    clearPlatformCalls();
    tapOn(v->homeButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_TRUE(audio().played("Other button.mp3"));
    EXPECT_EQ(PrenextCount, 2);
    stepFrames(1);
    EXPECT_NE(shelltest::shownLayer<LevelScreen>(), nullptr);
    stepSeconds(0.3);
    EXPECT_TRUE(dispatcher().isEnabled());
    // The particle node was a child of the makeup view. Once that view is gone the global must be
    // null, or later code could use a destroyed node.
    EXPECT_EQ(particalPhase3, nullptr);
}

TEST_F(MakeUpViewTest, TheBackKeyDoesNothing) {
    MakeUpView* v = startUnlocked();
    clearAudio();
    pressBack();
    stepSeconds(0.5);
    EXPECT_EQ(view(), v);
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(MakeUpViewTest, ClosingThePanelParksEveryThumbnailAndTurnsThePulseToTheStrip) {
    MakeUpView* v = startUnlocked();
    v->zoomInZoomOut(0);
    size_t pulsing = 0;
    for (int item = 1; item <= MV::kItemCount; ++item) {
        // Adds up actions, not thumbnails, so a total of 1 means one thumbnail running one action.
        pulsing += v->thumbnail(MV::Hair, item)->runningActionCount();
    }
    EXPECT_EQ(pulsing, 1u);
    v->closeRightSidePanel();
    stepSeconds(0.55);
    EXPECT_EQ(v->panelLayer()->position(), Vec2(200 * SX(), -120 - 20 * SY()));
    for (int item = 1; item <= MV::kItemCount; ++item) {
        // Closing parks all hair items at 850, including those that waited at 830 for the second
        // page.
        EXPECT_FLOAT_EQ(v->thumbnail(MV::Hair, item)->positionX(), 850) << item;
    }
    // Clears whatever the button is already running, so that the next count shows only what
    // zoomInZoomOut() starts.
    v->categoryButton(MV::Hair)->stopAllActions();
    v->zoomInZoomOut(0);
    // The pulse may fall on either of the two buttons, so only their sum is fixed.
    EXPECT_EQ(v->categoryButton(MV::Hair)->runningActionCount() +
                  v->categoryButton(MV::Lenses)->runningActionCount(),
              1u);
    // With the panel closed, the current category's button opens it again.
    tapOn(v->categoryButton(MV::Hair));
    stepSeconds(1.1);
    EXPECT_EQ(v->panelLayer()->position(), Vec2(0, -120 - 20 * SY()));
    EXPECT_FLOAT_EQ(v->thumbnail(MV::Hair, 1)->positionX(), 706);
}

TEST_F(MakeUpViewTest, TouchOffDropsInputUntilTheNextUnlock) {
    MakeUpView* v = startUnlocked();
    v->TouchOff();
    EXPECT_FALSE(dispatcher().isEnabled());
    // The unlock callback alone must undo TouchOff(), both for the dispatcher and for the view's
    // own touch flag.
    v->touchOnOff(0);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(v->isTouchEnabled());
}

// Enters through the level screen instead of start(), which proves that its button 7 is wired to
// this view. Both waits leave time for a scene change to finish before the next lookup.
TEST_F(MakeUpViewTest, TheLevelScreenOpensMakeup) {
    PrenextCount = 2;
    engine::Director::instance().replaceScene(LevelScreen::createScene());
    stepSeconds(1.5);
    LevelScreen* level = shelltest::shownLayer<LevelScreen>();
    ASSERT_NE(level, nullptr);
    tapOn(level->levelButton(7));
    stepSeconds(1.5);
    EXPECT_NE(view(), nullptr);
}

}  // namespace
