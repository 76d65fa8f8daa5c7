/*
 * Drives the dress-up screen with simulated taps and checks what wearing, removing and swapping
 * items does to the stored look, the sprites, the slider and the sounds. The look lives in global
 * variables that stay set from one view to the next, so tests that loop over categories reset it
 * before each build. A test builds the view with buildReady, opens a category unless it is 1,
 * which is open from the start, then taps thumbnails and advances time with stepSeconds. Sounds
 * pile up in a record, which is cleared just before the tap whose sounds matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "tests/activities/dressup_shoes_photo/DressupFixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using dressuptest::DressupFixture;
using engine::Vec2;

// The order matters: the tests index this list with the game's draw modulo 17, so entry r must be
// the line played for r. Draw 0 is "SO STYLISH .mp3" and draw 16 is "WONDERFUL .mp3". Names are
// compared exactly, including the space before the extension.
const std::vector<std::string> kAppreciation = {
    "SO STYLISH .mp3", "GORGEOUS .mp3",    "LOVELY .mp3",  "LOVE THIS 1.mp3",  "SUPERB .mp3",
    "VERY CUTE .mp3",  "TOO GOOD .mp3",    "STYLISH .mp3", "FUNKY .mp3",       "COOL .mp3",
    "BEAUTIFUL .mp3",  "GREAT STYLE .mp3", "PERFECT .mp3", "GOOD CHOICE .mp3", "I LOVE IT .mp3",
    "VERY NICE .mp3",  "WONDERFUL .mp3"};

// Sets the item fields only; the hues and the Which... memories keep their earlier values.
void everythingWornLook() {
    hairNoSet = 3;
    earingNoSet = 2;
    SetNeckless = 4;
    SetBreslet = 2;
    SetDress = 8;
    SetSoks = 7;
    SetShoes = 3;
}

class DressupOutfitTest : public DressupFixture {
  protected:
    // Counts plays, not distinct lines, so the same line played twice gives 2. The first-wear
    // lines are not in the list and do not count.
    int appreciationLinesPlayed() const {
        std::vector<std::string> played = playedEffects();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const auto& f) {
            return std::find(kAppreciation.begin(), kAppreciation.end(), f) != kAppreciation.end();
        }));
    }
    // Looks at the direct children of Particledressup only. The pointers are good only while those
    // nodes live, so read them before stepping time again.
    std::vector<engine::ParticleSystem*> bursts() const {
        std::vector<engine::ParticleSystem*> systems;
        for (engine::Node* child : Particledressup->children()) {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
                systems.push_back(system);
            }
        }
        return systems;
    }
    // Any running action counts as swaying; this cannot tell one animation from another.
    bool sways(int category, int item) const {
        return view_->thumb(category, item)->runningActionCount() > 0;
    }
    // A seed whose first game draw picks appreciation line r.
    static uint64_t seedFor(uint32_t r) {
        // Tries seeds upwards from 1, each with a fresh generator because only its first draw
        // counts. r must be below 17, or no seed ever matches and the loop does not end.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.arc4random() % 17 == r) {
                return seed;
            }
        }
    }
};

// Holds pointers to the globals of a category so that one loop body can serve all seven. The item
// field drops to 0 on removal, while the memory field keeps the last item worn.
struct Wear {
    int category;
    int item;
    int* itemField;
    float* hueField;
    int* memory;
    const char* wornFile;
    const char* bareFile;  // empty: hidden when taken off
    float wornHue;
    float sliderAfterRemoval;
};

TEST_F(DressupOutfitTest, WearRemoveAndWearAgainPerCategory) {
    // Hair and dress have a bare picture to fall back on and keep the slider at scale 1 after
    // removal. The other five hide both sprite and slider. Hair is also the one category put on
    // with hue 0 instead of 0.2.
    const Wear cases[] = {
        {1, 3, &hairNoSet, &SetHairColor, &WhichHair, "dressup_Hair_Use3.png",
         "Dressup_Default_Hair.png", 0.0f, 1},
        {2, 7, &earingNoSet, &SetEaringColor, &WhichEyering, "dressup_Earing_Use7.png", "", 0.2f,
         0},
        {3, 1, &SetNeckless, &SetnecklashColor, &WhichNecles, "dressup_Neckless_Use1.png", "", 0.2f,
         0},
        {4, 5, &SetBreslet, &SetBracelateColor, &WhichBreslet, "dressup_Bracelet_Use5.png", "",
         0.2f, 0},
        {5, 9, &SetDress, &SetDressColor, &WhichDress, "dressup_Dress _Use9.png",
         "dressup_ Default_dress.png", 0.2f, 1},
        {6, 2, &SetSoks, &SetSocksColor, &WhichSoks, "dressup_Soks _Use2.png", "", 0.2f, 0},
        {7, 10, &SetShoes, &SetshoesColor, &WhichShoes, "dressup_Shoe_Use10.png", "", 0.2f, 0},
    };
    for (const Wear& c : cases) {
        SCOPED_TRACE(c.category);
        // The hue is set to 3.0 after this reset, so a leftover value would show up as 3.0 where 0
        // or 0.2 is expected.
        resetLookAtTitle();
        *c.hueField = 3.0f;
        buildReady();
        if (c.category != 1) {
            openCategory(c.category);
        }
        SpriteWithHue* worn = view_->worn(c.category);
        clearAudio();
        tapThumb(c.category, c.item);
        EXPECT_EQ(*c.itemField, c.item);
        EXPECT_EQ(*c.memory, c.item);
        EXPECT_TRUE(worn->isVisible());
        EXPECT_EQ(picture(worn), c.wornFile);
        // Shown, stored and on the slider: one value.
        EXPECT_FLOAT_EQ(worn->getHue(), c.wornHue);
        EXPECT_FLOAT_EQ(*c.hueField, c.wornHue);
        EXPECT_FLOAT_EQ(view_->slider()->value(), c.wornHue);
        EXPECT_FLOAT_EQ(view_->slider()->scaleX(), 1);
        EXPECT_TRUE(sways(c.category, c.item));
        EXPECT_TRUE(played("Tap Button.mp3"));
        EXPECT_TRUE(played("particleSound.mp3"));
        // The flight must be over when tapThumb returns: the copy is hidden and the worn sprite
        // carries the picture.
        EXPECT_FALSE(view_->flyingCopy(c.category)->isVisible());
        EXPECT_EQ(view_->firstWearCount(), 1);

        // Lets the two-second lock on appreciation lines run out, so that the third tap below can
        // play one.
        stepSeconds(2.0);
        clearAudio();
        tapThumb(c.category, c.item);
        EXPECT_EQ(*c.itemField, 0);
        EXPECT_EQ(*c.memory, c.item);
        EXPECT_FLOAT_EQ(*c.hueField, 0);
        EXPECT_FLOAT_EQ(worn->getHue(), 0);
        EXPECT_FLOAT_EQ(view_->slider()->scaleX(), c.sliderAfterRemoval);
        EXPECT_EQ(worn->isVisible(), *c.bareFile != '\0');
        if (*c.bareFile) {
            EXPECT_EQ(picture(worn), c.bareFile);
        }
        EXPECT_FALSE(sways(c.category, c.item));
        // The exact list shows that removal plays the tap sound alone, with no particle sound and
        // no voice line.
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});

        clearAudio();
        tapThumb(c.category, c.item);
        EXPECT_EQ(*c.itemField, c.item);
        EXPECT_EQ(picture(worn), c.wornFile);
        // Wearing the item again is not a first wear, so even a category with its own first-wear
        // line now gets an appreciation line.
        EXPECT_EQ(appreciationLinesPlayed(), 1);
        EXPECT_EQ(view_->firstWearCount(), 1);
    }
}

// Uses plain tapOn with no wait between the first two taps, so the second arrives while item 1 is
// still flying in and is dropped. After 0.5 s the same tap is accepted.
TEST_F(DressupOutfitTest, OneFlyInAtATime) {
    struct Case {
        int category;
        int* itemField;
    };
    for (Case c : {Case{1, &hairNoSet}, Case{2, &earingNoSet}, Case{6, &SetSoks}}) {
        SCOPED_TRACE(c.category);
        resetLookAtTitle();
        buildReady();
        if (c.category != 1) {
            openCategory(c.category);
        }
        tapOn(view_->thumb(c.category, 1));
        tapOn(view_->thumb(c.category, 2));
        EXPECT_EQ(*c.itemField, 1);
        stepSeconds(0.5);
        tapOn(view_->thumb(c.category, 2));
        EXPECT_EQ(*c.itemField, 2);
    }
}

// One tap swaps the items directly: no removal is needed first, and the sway moves from thumbnail
// 4 to 2.
TEST_F(DressupOutfitTest, AnotherItemReplacesTheWornOne) {
    SetNeckless = 4;
    WhichNecles = 4;
    buildReady();
    openCategory(3);
    tapThumb(3, 2);
    EXPECT_EQ(SetNeckless, 2);
    EXPECT_EQ(picture(view_->worn(3)), "dressup_Neckless_Use2.png");
    EXPECT_FALSE(sways(3, 4));
    EXPECT_TRUE(sways(3, 2));
}

struct LineCase {
    const char* name;
    int category;
    uint32_t r;
    const char* firstWearLine;  // empty: none, so an appreciation line plays
};

TEST_F(DressupOutfitTest, FirstWearLinesAndAppreciation) {
    // Bracelet and socks have no first-wear line. Their rows try both ends of the list, 0 and 16,
    // and one inside it: 5 is "VERY CUTE .mp3".
    const LineCase cases[] = {
        {"hair", 1, 0, "GOOD HAIR STYLE .mp3"},
        {"earrings", 2, 0, "GREAT EAR RINGS.mp3"},
        {"necklace", 3, 0, "PERFECT NECKLESS.mp3"},
        {"bracelet r 0", 4, 0, ""},
        {"bracelet r 16", 4, 16, ""},
        {"dress", 5, 0, "LOVELY DRESS .mp3"},
        {"socks r 5", 6, 5, ""},
        {"shoes", 7, 0, "STYLISH FOOT WARE .mp3"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetLookAtTitle();
        buildReady();
        if (c.category != 1) {
            openCategory(c.category);
        }
        stepSeconds(2.0);
        // Seeding comes last before the tap, because any draw in between would shift the line the
        // game picks.
        engine::Random::seedAll(seedFor(c.r));
        clearAudio();
        tapThumb(c.category, 1);
        if (*c.firstWearLine) {
            EXPECT_TRUE(played(c.firstWearLine));
            EXPECT_EQ(appreciationLinesPlayed(), 0);
        } else {
            EXPECT_TRUE(played(kAppreciation[c.r]));
            EXPECT_EQ(appreciationLinesPlayed(), 1);
        }
    }
}

TEST_F(DressupOutfitTest, TwoWearsWithinTwoSecondsGiveOneAppreciationLine) {
    buildReady();
    openCategory(4);
    stepSeconds(2.0);
    clearAudio();
    tapThumb(4, 1);
    tapThumb(4, 2);
    // The record is not cleared again in this test, so the later count of 2 means one new line.
    EXPECT_EQ(appreciationLinesPlayed(), 1);
    stepSeconds(2.0);
    tapThumb(4, 3);
    EXPECT_EQ(appreciationLinesPlayed(), 2);
}

TEST_F(DressupOutfitTest, PagingLocksAppreciationForTwoSeconds) {
    buildReady();
    openCategory(4);
    // Any earlier lock runs out here, so the silence after the tap on item 6 is due to paging
    // alone.
    stepSeconds(2.0);
    tapOn(view_->downArrow());
    stepSeconds(0.6);
    clearAudio();
    tapThumb(4, 6);
    EXPECT_EQ(appreciationLinesPlayed(), 0);
}

TEST_F(DressupOutfitTest, DoneButtonPulsesOneSecondAfterTheSeventhFirstWear) {
    buildReady();
    for (int c = 1; c <= 6; ++c) {
        if (c != 1) {
            openCategory(c);
        }
        tapThumb(c, 1);
    }
    // The seventh within a second of the sixth: the pending check is re-armed from the seventh.
    tapOn(view_->thumb(6, 2));
    tapOn(view_->categoryButton(7));
    stepSeconds(0.75);
    tapOn(view_->thumb(7, 1));
    EXPECT_EQ(view_->firstWearCount(), 7);
    // This is 0.9 s after the seventh tap but about 1.65 s after the swap in category 6. A check
    // still timed from the swap would have started the pulse by now. The next 0.15 s brings the
    // wait to 1.05 s.
    stepSeconds(0.9);
    EXPECT_EQ(view_->doneButton()->runningActionCount(), 0u);
    stepSeconds(0.15);
    EXPECT_GT(view_->doneButton()->runningActionCount(), 0u);
    // Taking items off does not stop it.
    stepSeconds(0.5);
    tapThumb(7, 1);
    EXPECT_EQ(SetShoes, 0);
    EXPECT_GT(view_->doneButton()->runningActionCount(), 0u);
}

// The first tap takes off the hair worn on arrival and counts nothing; the second puts the same
// item back and counts 1. The count belongs to the view, not to the stored look.
TEST_F(DressupOutfitTest, EveryVisitCountsItsOwnFirstWears) {
    everythingWornLook();
    buildReady();
    tapThumb(1, 3);
    EXPECT_EQ(hairNoSet, 0);
    EXPECT_EQ(view_->firstWearCount(), 0);
    tapThumb(1, 3);
    EXPECT_EQ(hairNoSet, 3);
    EXPECT_EQ(view_->firstWearCount(), 1);
}

// The category changes while hair 4 is still flying. The landing must use the item's own category
// and not WhichPanel, which is 2 by then, or the picture and burst would go to the earrings.
TEST_F(DressupOutfitTest, AQuickCategorySwitchStillFinishesTheItemJustWorn) {
    buildReady();
    tapOn(view_->thumb(1, 4));
    tapOn(view_->categoryButton(2));
    stepSeconds(0.6);
    EXPECT_EQ(WhichPanel, 2);
    EXPECT_EQ(picture(view_->worn(1)), "dressup_Hair_Use4.png");
    EXPECT_FALSE(view_->worn(2)->isVisible());
    std::vector<engine::ParticleSystem*> systems = bursts();
    // Must stop the test on failure, since systems[0] is read next.
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->position(), view_->worn(1)->position());
}

}  // namespace
