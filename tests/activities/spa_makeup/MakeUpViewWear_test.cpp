/*
 * Checks what wearing an item does in the makeup station: the look record, the face picture, the
 * flying copies and sparkles, the tint slider, the voices and the closing sequence. A tap on a
 * thumbnail changes the record at once, while picture, sparkle and voice follow after delays, so
 * the tests step time to just before and just after each moment. Voices share one lock, and a wear
 * under that lock stays silent, which is why many waits here are sized to outlast it. Tests that
 * need a particular look set the global look fields before the view is started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/DesignScale.h"
#include "common/EffectHelpers.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/activities/spa_makeup/MakeUpViewFixture.h"
#include "toolkit/SpriteWithHue.h"

namespace {

using engine::Vec2;
using makeuptest::MakeUpViewFixture;
using MV = MakeUpView;

// Compared with the played file's name as a whole, so the space before the extension matters.
const char* const kIntro = "TIME TO DO THE MAKE UP BEFORE THE FROSTFEAST PARTY .mp3";
const char* const kClosing = "I AM LOOKING VERY BEAUTIFUL AND GORGEOUS NOW .mp3";

class MakeUpWearTest : public MakeUpViewFixture {
  protected:
    // Voice and appreciation lines played since the audio record was cleared.
    static std::vector<std::string> lines() {
        // Sounds that are not speech. An effect missing from this list would count as a spoken
        // line and break the exact comparisons below.
        static const std::set<std::string> others = {
            "Tap Button.mp3", "Other button.mp3", "make up sparkle.mp3", "completion particle.mp3"};
        std::vector<std::string> spoken;
        for (const std::string& file : playedEffects()) {
            if (!others.contains(file)) {
                spoken.push_back(file);
            }
        }
        return spoken;
    }
    // The cast is unchecked, so pass only parts that are built as SpriteWithHue; the tests here
    // use hair, earrings and hat.
    static SpriteWithHue* hue(MV::FacePart part) {
        return static_cast<SpriteWithHue*>(view()->facePart(part));
    }
    // Chooses the category unless it is the current one.
    void choose(int category) {
        if (view()->currentCategory() != category) {
            pick(category);
        }
    }
    // A touch on the face, where nothing but the completion test answers.
    void tapFace() {
        // The single frame after the tap lets the touch be handled before the caller looks at the
        // result.
        tapAt(view()->toWorldSpace({400, 400}));
        stepFrames(1);
    }
};

TEST_F(MakeUpWearTest, TappingAThumbnailWearsItAndTappingItAgainRemovesIt) {
    struct Case {
        int category;
        int* field;
        // The field's value when nothing is worn. It is 1 for lenses and lashes, whose removal
        // shows a default picture, and 0 for the rest.
        int none;
        MV::FacePart face;
        const char* worn;
        // Null: the picture is hidden once removed.
        const char* removed;
    };
    const std::vector<Case> cases = {
        {MV::Hair, &hairNoSet, 0, MV::HairPart, "MakeUp_Hair_Use_3.png", "MakeUp_Default_Hair.png"},
        {MV::Lenses, &eyeColorSet, 1, MV::RightLens, "MakeUp_Lence_Use_3.png",
         "MakeUp_Lence_Use_Default.png"},
        {MV::EyeShadow, &eyeShadowNoSet, 0, MV::EyeShadowPart, "MakeUp_EyeShadow_Use_3.png",
         nullptr},
        {MV::Lashes, &eyeLashNoSet, 1, MV::LashesPart, "MakeUp_EyeLash_Use_3.png",
         "MakeUp_EyeLash_Use_1.png"},
        {MV::Blusher, &blusherNoSet, 0, MV::BlusherPart, "MakeUp_Blusher_Use_3.png", nullptr},
        {MV::Lips, &lipsticNoSet, 0, MV::LipsPart, "MakeUp_Lips_Use_3.png", "MakeUp_Char_Lip.png"},
        {MV::Earrings, &earingNoSet, 0, MV::EarringsPart, "MakeUp_Earing_Use_3.png", nullptr},
        {MV::Hat, &hetNoSet, 0, MV::HatPart, "MakeUp_Het_Use_3.png", nullptr},
    };
    // Every case starts a new view from a reset look, so nothing worn in one category carries over
    // into the next.
    for (const Case& c : cases) {
        resetLookAtTitle();
        MakeUpView* v = startUnlocked();
        choose(c.category);
        engine::Sprite* face = v->facePart(c.face);
        tapOn(v->thumbnail(c.category, 3));
        // The look record changes at once; the picture follows after its delay.
        EXPECT_EQ(*c.field, 3) << c.category;
        stepSeconds(0.6);
        EXPECT_TRUE(face->isVisible()) << c.category;
        EXPECT_TRUE(shows(face, c.worn)) << c.category << ": " << pictureOf(face);
        // Only the worn item's thumbnail may be animated, so all the items are checked and not
        // just the tapped one.
        for (int item = 1; item <= MV::kItemCount; ++item) {
            EXPECT_EQ(v->thumbnail(c.category, item)->runningActionCount() > 0, item == 3)
                << c.category << " item " << item;
        }
        // By now the flying copy has arrived and shrunk to nothing.
        EXPECT_FLOAT_EQ(v->flySprite(0)->scaleX(), 0) << c.category;

        tapThumb(3);
        EXPECT_EQ(*c.field, c.none) << c.category;
        EXPECT_EQ(face->isVisible(), c.removed != nullptr) << c.category;
        if (c.removed) {
            EXPECT_TRUE(shows(face, c.removed)) << c.category << ": " << pictureOf(face);
        }
        // The thumbnail's animation is given longer to stop than the face picture needs to change.
        stepSeconds(0.5);
        EXPECT_EQ(v->thumbnail(c.category, 3)->runningActionCount(), 0u) << c.category;
    }
}

TEST_F(MakeUpWearTest, AFlyingCopyGoesFromTheThumbnailToTheFace) {
    MakeUpView* v = startUnlocked();
    pick(MV::Lenses);
    // Lenses are used because they send two copies, one to each eye.
    const Vec2 thumb = v->thumbnail(MV::Lenses, 4)->position();
    // Straight to the dispatcher: where the copy starts is only seen before a frame moves it.
    const Vec2 at = onWindow(v->thumbnail(MV::Lenses, 4));
    test::sendTouch(engine::TouchPhase::Began, 0, at);
    test::sendTouch(engine::TouchPhase::Ended, 0, at);
    EXPECT_EQ(v->flySprite(0)->position(), Vec2(thumb.x, thumb.y - 120));
    EXPECT_TRUE(shows(v->flySprite(1), "MakeUp_Lence_Use_4.png"));
    // Part way through the flight both copies are visible; the second has a negative x scale, so
    // it is mirrored for the other eye.
    stepSeconds(0.25);
    EXPECT_LT(v->flySprite(1)->scaleX(), 0);
    EXPECT_GT(v->flySprite(0)->scaleX(), 0);
    stepSeconds(0.3);
    const Vec2 leftLens = v->facePart(MV::LeftLens)->position();
    const Vec2 rightLens = v->facePart(MV::RightLens)->position();
    // The two copies stop at slightly different heights: 50 + 60 = 110 below the left lens and 50
    // + 65 = 115 below the right one.
    EXPECT_EQ(v->flySprite(0)->position(), Vec2(leftLens.x, leftLens.y - 50 - (120 - 60)));
    EXPECT_EQ(v->flySprite(1)->position(), Vec2(rightLens.x, rightLens.y - 50 - (120 - 55)));
    EXPECT_FLOAT_EQ(v->flySprite(0)->scaleX(), 0);
    EXPECT_FLOAT_EQ(v->flySprite(1)->scaleX(), 0);
}

TEST_F(MakeUpWearTest, SparklesMarkTheFacePart) {
    MakeUpView* v = startUnlocked();
    pick(MV::Blusher);
    clearAudio();
    tapOn(v->thumbnail(MV::Blusher, 2));
    // The two steps bracket a delay of about half a second between the tap and the sparkle with
    // its sound.
    stepSeconds(0.45);
    EXPECT_FALSE(audio().played("make up sparkle.mp3"));
    stepSeconds(0.1);
    EXPECT_TRUE(audio().played("make up sparkle.mp3"));
    EXPECT_EQ(v->sparkle(0)->position(), Vec2(240 * SX(), 600 * SY() - 120));
    EXPECT_EQ(v->sparkle(1)->position(), Vec2(459 * SX(), 598 * SY() - 120));
    EXPECT_TRUE(v->sparkle(0)->isActive());
}

TEST_F(MakeUpWearTest, WearingATintedItemStartsUntinted) {
    struct Case {
        int category;
        std::function<void()> look;
        float* stored;
        MV::FacePart face;
        // The slider once the worn item is removed.
        bool shownAfterRemoval;
    };
    const std::vector<Case> cases = {
        {MV::Hair, [] { hairNoSet = 2, SetHairColor = 3; }, &SetHairColor, MV::HairPart, true},
        {MV::Earrings, [] { earingNoSet = 2, SetEaringColor = 3; }, &SetEaringColor,
         MV::EarringsPart, false},
        {MV::Hat, [] { hetNoSet = 2, SetHetColor = 3; }, &SetHetColor, MV::HatPart, false},
    };
    for (const Case& c : cases) {
        resetLookAtTitle();
        // The look must be set after the reset, which would wipe it, and before the start, so that
        // the view opens with item 2 tinted to 3.
        c.look();
        MakeUpView* v = startUnlocked();
        // Hair is already the current category at the start, so another one is visited first and
        // hair is then entered like the others.
        if (c.category == MV::Hair) {
            pick(MV::Lenses);
        }
        pick(c.category);
        EXPECT_FLOAT_EQ(v->hueSlider()->value(), 3) << c.category;
        EXPECT_FLOAT_EQ(hue(c.face)->getHue(), 3) << c.category;
        tapThumb(4);
        EXPECT_FLOAT_EQ(*c.stored, 0) << c.category;
        EXPECT_FLOAT_EQ(hue(c.face)->getHue(), 0) << c.category;
        // The slider rests at 0.2 while the stored tint is 0, so putting the slider back must not
        // write its own value into the look.
        EXPECT_FLOAT_EQ(v->hueSlider()->value(), 0.2f) << c.category;
        EXPECT_FLOAT_EQ(v->hueSlider()->scaleX(), 1) << c.category;

        dragSliderTo(0.5f);
        EXPECT_GT(*c.stored, 0.2f) << c.category;
        EXPECT_FLOAT_EQ(hue(c.face)->getHue(), *c.stored) << c.category;
        // Item 4 is being worn, so this tap removes it, and the tint just dragged in has to go
        // with it.
        tapThumb(4);
        EXPECT_FLOAT_EQ(*c.stored, 0) << c.category;
        EXPECT_FLOAT_EQ(hue(c.face)->getHue(), 0) << c.category;
        EXPECT_FLOAT_EQ(v->hueSlider()->value(), 0.2f) << c.category;
        // The slider is hidden by scale, not by visibility. It stays for hair because default hair
        // is still on the face to be tinted, while a removed earring or hat leaves nothing.
        EXPECT_FLOAT_EQ(v->hueSlider()->scaleX(), c.shownAfterRemoval ? 1 : 0) << c.category;
    }
}

TEST_F(MakeUpWearTest, TheIntroLocksTheVoicesForTwoSeconds) {
    MakeUpView* v = start();
    stepSeconds(0.45);
    EXPECT_TRUE(lines().empty());
    stepSeconds(0.1);
    EXPECT_EQ(lines(), std::vector<std::string>{kIntro});
    EXPECT_TRUE(v->isAppreciationLocked());
    // A wear under the intro's lock says nothing and leaves the first-wear line for later.
    stepSeconds(0.6);
    // This tap comes about 1.2 s in and its wait ends near 1.8 s, inside the intro's lock. The
    // next step passes 2.5 s, so the tap after it is free to speak.
    tapThumb(2);
    EXPECT_EQ(lines(), std::vector<std::string>{kIntro});
    stepSeconds(1.0);
    EXPECT_FALSE(v->isAppreciationLocked());
    tapThumb(3);
    EXPECT_EQ(lines(), (std::vector<std::string>{kIntro, "GOOD HAIR STYLE .mp3"}));
}

TEST_F(MakeUpWearTest, FirstWearSpeaksThenTheLockHoldsThenAppreciationFollows) {
    MakeUpView* v = startUnlocked();
    clearAudio();
    tapThumb(2);
    EXPECT_EQ(lines(), std::vector<std::string>{"GOOD HAIR STYLE .mp3"});
    EXPECT_TRUE(v->isAppreciationLocked());
    tapThumb(3);
    // About 2.2 s after the first wear the lock still holds, so the second wear has added no line.
    stepSeconds(1.0);
    EXPECT_EQ(lines().size(), 1u);
    // The lock ends 4.0 s after the first wear.
    stepSeconds(2.5);
    EXPECT_FALSE(v->isAppreciationLocked());
    tapOn(v->thumbnail(MV::Hair, 4));
    stepSeconds(0.45);
    EXPECT_EQ(lines().size(), 1u);
    stepSeconds(0.1);
    // One of four lines is picked by chance, so the test accepts any of them.
    const std::set<std::string> hairLines = {"SO STYLISH .mp3", "LOVE THE STYLE .mp3",
                                             "MY FAVORITE .mp3", "SUPERB .mp3"};
    // Stops the test here if no second line was played, since the next check reads the second
    // entry.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_TRUE(hairLines.contains(lines()[1])) << lines()[1];
    EXPECT_TRUE(v->isAppreciationLocked());
}

TEST_F(MakeUpWearTest, LashesLockSilentlyAndHatsNeverLock) {
    MakeUpView* v = startUnlocked();
    pick(MV::Lashes);
    clearAudio();
    tapThumb(2);
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(v->isAppreciationLocked());
    // With the 0.6 s spent in tapThumb this makes 4.1 s, just past the lock that the lashes set
    // without speaking.
    stepSeconds(3.5);
    EXPECT_FALSE(v->isAppreciationLocked());
    pick(MV::Hat);
    // Two wears in a row, so neither the first-wear line nor a later appreciation can go
    // unnoticed.
    tapThumb(2);
    tapThumb(5);
    stepSeconds(1.0);
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(v->isAppreciationLocked());
}

TEST_F(MakeUpWearTest, CompletionOnceAllEightCategoriesAreWorn) {
    MakeUpView* v = startUnlocked();
    for (int c = 0; c < MV::kCategoryCount; ++c) {
        choose(c);
        tapThumb(3);
        if (c == MV::Lips) {
            // A removal keeps the category done.
            stepSeconds(3.5);
            tapThumb(3);
        }
        // Together with tapThumb's 0.6 s this outlasts the 4.0 s lock before the next category is
        // worn. The hat gets no wait, so that the time to the closing can be measured.
        stepSeconds(c == MV::Hat ? 0 : 3.5);
    }
    // The hat went on 0.6 s ago; the closing sequence follows 2.0 s after it.
    EXPECT_TRUE(v->isCompleted());
    clearAudio();
    // This brings the time since the hat to 1.9 s, just short of the closing; the next 0.2 s
    // carries it past 2.0 s.
    stepSeconds(1.3);
    EXPECT_TRUE(lines().empty());
    stepSeconds(0.2);
    EXPECT_EQ(lines(), std::vector<std::string>{kClosing});
    EXPECT_NE(v->nextButton()->getActionByTag(kScalePulseTag), nullptr);
    // More wears never repeat it.
    pick(MV::Earrings);
    tapThumb(5);
    stepSeconds(3.0);
    EXPECT_EQ(timesPlayed(kClosing), 1u);
}

TEST_F(MakeUpWearTest, ALastCategoryWornUnderTheLockCompletesOnTheNextTouch) {
    MakeUpView* v = startUnlocked();
    // Six categories are finished with the lock given time to end after each, which leaves lips
    // and earrings to be worn close together.
    for (int c : {MV::Hat, MV::Hair, MV::Lenses, MV::EyeShadow, MV::Lashes, MV::Blusher}) {
        choose(c);
        tapThumb(3);
        stepSeconds(3.5);
    }
    pick(MV::Lips);
    tapThumb(3);
    pick(MV::Earrings);
    // Makes sure that paging to the earrings did not outlast the lock set by the lips; otherwise
    // the case under test would not arise.
    ASSERT_TRUE(v->isAppreciationLocked());
    tapThumb(3);
    stepSeconds(3.0);
    // All eight are worn and the lock has ended, but completion is tested on a touch and not by
    // the passing of time.
    EXPECT_FALSE(v->isCompleted());
    clearAudio();
    tapFace();
    EXPECT_TRUE(v->isCompleted());
    stepSeconds(2.1);
    EXPECT_EQ(lines(), std::vector<std::string>{kClosing});
}

}  // namespace
