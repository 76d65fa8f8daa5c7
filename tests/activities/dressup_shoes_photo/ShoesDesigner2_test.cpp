/*
 * Drives the second shoe step, where the pieces chosen earlier are painted, through taps and drags
 * on a running scene. Each test stores piece variants under the "ShoesPart[i]" settings and then
 * starts the view, which reads them while it is built, so the order matters. Checks then follow
 * the chosen tab, item and target into the painters, and the painted shoe into the picture file
 * that the third step loads. Delays are tested by stepping the clock to just before and just after
 * the expected moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesigner.h"
#include "activities/dressup_shoes_photo/ShoesDesigner2.h"
#include "activities/dressup_shoes_photo/ShoesDesigner3.h"
#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "painting/SpriteFloodFill.h"
#include "tests/activities/dressup_shoes_photo/ShoesFixture.h"

namespace {

using engine::Rgb;
using engine::Rgba;
using engine::Vec2;
using SD2 = ShoesDesigner2;

class ShoesDesigner2Test : public testsupport::ActivityFixture<ShoesDesigner2> {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        assets_ = std::make_unique<shoestest::ShoesAssets>();
    }
    void TearDown() override {
        assets_.reset();
        ActivityFixture::TearDown();
    }
    // Writes one setting per value and leaves the rest alone: an empty list stores nothing, and a
    // short one keeps older values behind it. Call it before start().
    static void store(std::vector<int> values) {
        for (size_t i = 0; i < values.size(); ++i) {
            engine::SettingsStore::instance().setInt("ShoesPart[" + std::to_string(i) + "]",
                                                     values[i]);
        }
    }
    // The colour a target's brush would paint at a canvas pixel.
    static Rgba source(int target) { return view()->painter(target)->sourceArray().at(300, 600); }
    static Rgba opaque(Rgb c) { return {c.r, c.g, c.b, 255}; }
    // Counts the targets whose painter accepts strokes. The tests expect 1, or 0 when the open tab
    // has nothing chosen to paint with.
    static int painting() {
        int n = 0;
        for (int t = 0; t < shoes::kTargetCount; ++t) {
            n += view()->painter(t)->isPaintEnabled ? 1 : 0;
        }
        return n;
    }
    void tapItem(int i) { tapOn(view()->pager().button(i)); }
    std::string shoePath() const { return writable().path() + shoes::kShoeFile; }

    std::unique_ptr<shoestest::ShoesAssets> assets_;
};

TEST_F(ShoesDesigner2Test, BuildNumbersTheShownPiecesAndLeavesBadOnesOut) {
    struct Case {
        std::vector<int> stored;
        std::vector<bool> shown;
        std::vector<std::string> labels;  // pieces 1 to 4, then the body
        const char* logged;
    };
    // A label's number is 1 plus the count of shown pieces before it. With 1, 1, 0, 1 the third
    // piece is hidden and keeps "3", the fourth shows "3" as well, and the body gets "4". Variant
    // 0 hides a piece quietly, while 99 and -1 name pictures that do not exist, so those pieces
    // are hidden and the file name is logged.
    const std::vector<Case> cases = {
        {{1, 1, 0, 1}, {true, true, false, true}, {"1", "2", "3", "3", "4"}, nullptr},
        {{0, 0, 3, 1}, {false, false, true, true}, {"1", "1", "1", "2", "3"}, nullptr},
        {{}, {false, false, false, false}, {"1", "1", "1", "1", "1"}, nullptr},
        {{99, 1, 0, 1},
         {false, true, false, true},
         {"1", "1", "2", "2", "3"},
         "Shoes_View2_1_99.png"},
        {{1, -1, 0, 2},
         {true, false, false, true},
         {"1", "2", "2", "2", "3"},
         "Shoes_View2_2_-1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        for (int i = 0; i < shoes::kPieceCount; ++i) {
            // Clears what the case before stored; without this the empty case would build from old
            // variants instead of from absent settings.
            engine::SettingsStore::instance().remove("ShoesPart[" + std::to_string(i) + "]");
        }
        engine::Log::clear();
        store(c.stored);
        SD2* v = start();
        ASSERT_NE(v, nullptr);
        for (int t = 0; t < shoes::kPieceCount; ++t) {
            EXPECT_EQ(v->isShown(t), c.shown[t]) << t;
            EXPECT_EQ(v->picture(t)->isVisible(), c.shown[t]) << t;
            EXPECT_EQ(v->label(t)->opacity(), c.shown[t] ? 255 : 0) << t;
            // The outline of a hidden piece is parked at x 100000, far outside the window, while a
            // shown one lies at its picture's x.
            EXPECT_EQ(v->outline(t)->positionX(), c.shown[t] ? v->picture(t)->positionX() : 100000);
            if (c.shown[t]) {
                // Targets count from 0 but file names from 1: target 3 with variant 1 shows
                // "Shoes_View2_4_1.png", and its outline is the same name with an "L" in front.
                const int variant = c.stored[t];
                EXPECT_EQ(picture(v->picture(t)), "Shoes_View2_" + std::to_string(t + 1) + "_" +
                                                      std::to_string(variant) + ".png");
                EXPECT_EQ(picture(v->outline(t)), "L" + picture(v->picture(t)));
                // Outlines mark the selected target, and a new view selects the body, so the piece
                // outlines start invisible.
                EXPECT_FALSE(v->outline(t)->isVisible());
            }
        }
        for (int t = 0; t < shoes::kTargetCount; ++t) {
            EXPECT_EQ(v->label(t)->string(), c.labels[t]) << t;
            EXPECT_EQ(v->label(t)->localZOrder(), 5);
        }
        EXPECT_TRUE(v->outline(shoes::kBodyTarget)->isVisible());
        EXPECT_EQ(v->selectedTarget(), shoes::kBodyTarget);
        if (c.logged) {
            EXPECT_TRUE(engine::Log::contains(c.logged));
        }
    }
}

TEST_F(ShoesDesigner2Test, TheBodyStartsPaintingColourZeroAndButtonZeroPulsesUntinted) {
    SD2* v = start();
    EXPECT_EQ(painting(), 1);
    EXPECT_TRUE(v->painter(shoes::kBodyTarget)->isPaintEnabled);
    EXPECT_EQ(source(shoes::kBodyTarget), opaque(shoes::kPalette[0]));
    // The starting colour is in use and its icon pulses, yet its button keeps full white. A button
    // turns grey only once it has been chosen, as the next test shows.
    EXPECT_EQ(v->pager().button(0)->color(), (Rgb{255, 255, 255}));
    EXPECT_NE(v->pager().icon(0)->runningActionCount(), 0u);
    EXPECT_EQ(v->pager().icon(1)->runningActionCount(), 0u);
    for (int t = 0; t < shoes::kTargetCount; ++t) {
        // The target's picture is the stencil and its painter the clipped child, so paint shows
        // only where the picture's alpha is above one half. ShoesCaptureTest checks that limit
        // with alpha 127 and 128.
        EXPECT_FLOAT_EQ(v->clip(t)->alphaThreshold(), 0.5f);
        EXPECT_EQ(v->clip(t)->stencil(), v->picture(t));
        EXPECT_EQ(v->painter(t)->parent(), v->clip(t));
        EXPECT_EQ(v->painter(t)->canvasWidth(), 1000);
    }
    EXPECT_EQ(v->tab(0)->color(), (Rgb{100, 100, 100}));
    stepSeconds(1.0);
    EXPECT_TRUE(played(shoes::kPaintIntro));
    stepSeconds(1.9);
    EXPECT_TRUE(played(shoes::kPaintHowTo));
}

TEST_F(ShoesDesigner2Test, FeedingFollowsTheTabTheItemAndTheTarget) {
    // Piece 1 has to be shown here, because its label is tapped later and hidden labels ignore
    // taps.
    store({1, 1, 0, 1});
    SD2* v = start();
    clearAudio();
    tapItem(3);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
    EXPECT_EQ(source(shoes::kBodyTarget), opaque(shoes::kPalette[3]));
    EXPECT_EQ(v->pager().button(3)->color(), (Rgb{100, 100, 100}));
    EXPECT_FALSE(dispatcher().isEnabled()) << "input pauses after an item";
    EXPECT_EQ(v->pager().icon(0)->runningActionCount(), 0u);
    EXPECT_NE(v->pager().icon(3)->runningActionCount(), 0u);
    // Waits out the input pause. A tap sent earlier would not be delivered, and the silence
    // checked below would then prove nothing about the selected item.
    stepSeconds(0.3);
    EXPECT_TRUE(dispatcher().isEnabled());
    clearAudio();
    tapItem(3);
    EXPECT_TRUE(playedEffects().empty()) << "the selected item ignores taps";

    // The pattern tab without a pattern keeps the colour; a new target then cannot paint.
    tapOn(v->tab(1));
    EXPECT_EQ(v->currentTab(), SD2::kPatternTab);
    EXPECT_EQ(source(shoes::kBodyTarget), opaque(shoes::kPalette[3]));
    EXPECT_EQ(picture(v->pager().icon(0)), "Shoes_View2_Pattern_1.png");
    // Both tabs share the same buttons. Item 3 is the chosen colour, not a chosen pattern, so the
    // grey tint must go when the pattern tab opens.
    EXPECT_EQ(v->pager().button(3)->color(), (Rgb{255, 255, 255}));
    tapLayer(v->label(0)->position());
    EXPECT_EQ(v->selectedTarget(), 0);
    // The new target has no paint source, as no pattern has been picked, and the body's painter
    // was switched off when it lost the selection.
    EXPECT_EQ(painting(), 0);
    EXPECT_TRUE(v->outline(0)->isVisible());
    EXPECT_FALSE(v->outline(shoes::kBodyTarget)->isVisible());
    tapItem(1);
    stepSeconds(0.3);
    EXPECT_EQ(painting(), 1);
    EXPECT_TRUE(v->painter(0)->isPaintEnabled);
    EXPECT_EQ(v->selectedItem(SD2::kPatternTab), 1);

    // Back to colours: the colour is fed again and its button is tinted on page 0.
    tapOn(v->tab(0));
    // The selected target survives the tab change, so the remembered colour now goes to piece 1
    // and not to the body.
    EXPECT_EQ(source(0), opaque(shoes::kPalette[3]));
    EXPECT_EQ(v->pager().button(3)->color(), (Rgb{100, 100, 100}));
    EXPECT_TRUE(engine::Log::contains("if ma aavyu"));
    EXPECT_NE(v->pager().icon(3)->runningActionCount(), 0u);
    EXPECT_EQ(painting(), 1);
}

TEST_F(ShoesDesigner2Test, LabelSquaresLaterOnesWinAndHiddenOnesDoNothing) {
    // Labels 1 (488, 462) and 3 (521, 470) overlap around (505, 466).
    struct Case {
        std::vector<int> stored;
        int target;
    };
    // Each label answers in a 60 x 60 square, 30 to either side of its centre. Label 1 covers x
    // 458 to 518 and label 3 covers x 491 to 551, so x 505 lies in both. Whichever of the two is
    // shown gets the tap, and label 3 wins when both are.
    const std::vector<Case> cases = {
        {{1, 1, 0, 1}, 0},
        {{0, 0, 1, 1}, 2},
        {{1, 1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        store(c.stored);
        SD2* v = start();
        tapLayer(Vec2(505, 466));
        EXPECT_EQ(v->selectedTarget(), c.target);
        EXPECT_EQ(painting(), 1);
    }
    start();
    // x 560 is 31 from the centre at 529, one beyond the half width of 30, so the selection stays
    // on the body.
    tapLayer(Vec2(529 + 31, 535));
    EXPECT_EQ(view()->selectedTarget(), shoes::kBodyTarget) << "outside the 60 x 60 square";
}

TEST_F(ShoesDesigner2Test, ThePagerShowsFourFourAndTwoButtons) {
    SD2* v = start();
    const ShoesItemPager& pager = v->pager();
    struct Step {
        bool down;
        int page;
        uint8_t downOpacity, upOpacity;
    };
    // Ten items at four a page fill pages 0, 1 and 2, the last with items 8 and 9 only. An arrow
    // dims to 150 when there is no page left in its direction, and a tap on it then changes
    // nothing.
    const std::vector<Step> steps = {
        {true, 1, 255, 255},  {true, 2, 150, 255},  {true, 2, 150, 255},   // spent
        {false, 1, 255, 255}, {false, 0, 255, 150}, {false, 0, 255, 150},  // spent
    };
    for (const Step& s : steps) {
        clearAudio();
        // Kept to tell a real page change, which plays the button sound once, from a tap on a
        // spent arrow, which is silent.
        const int before = pager.page();
        tapOn(s.down ? pager.pageDown() : pager.pageUp());
        stepSeconds(0.5);
        SCOPED_TRACE(s.page);
        EXPECT_EQ(pager.page(), s.page);
        EXPECT_EQ(timesPlayed(kOtherButtonSound), before == s.page ? 0u : 1u);
        EXPECT_EQ(pager.pageDown()->opacity(), s.downOpacity);
        EXPECT_EQ(pager.pageUp()->opacity(), s.upOpacity);
        for (int i = 0; i < shoes::kItemCount; ++i) {
            // Integer division gives the item's page: 7 / 4 = 1 and 9 / 4 = 2. Buttons of the
            // other pages are shrunk to scale 0.
            EXPECT_FLOAT_EQ(pager.button(i)->scale(), i / 4 == s.page ? 1.0f : 0.0f) << i;
        }
    }
}

// Fixture shapes: a body whose left half has alpha 127 and right half 128, an opaque outline
// over it, a wide piece 1 (hidden) and a small piece 4.
class ShoesCaptureTest : public ShoesDesigner2Test {
  protected:
    // The pictures and settings must be in place before a test calls start(). Only piece 4 is
    // shown, so the place of piece 1 should stay empty in the saved file.
    void SetUp() override {
        ShoesDesigner2Test::SetUp();
        assets_->write("Shoes_View2_MainShoes.png", 200, 100, Rgb{0, 0, 255},
                       [](int x, int) { return static_cast<uint8_t>(x < 100 ? 127 : 128); });
        assets_->writeSolid("LShoes_View2_MainShoes.png", 200, 100, Rgb{0, 255, 0});
        assets_->writeSolid("Shoes_View2_1_1.png", 700, 40, Rgb{255, 0, 0});
        assets_->writeSolid("Shoes_View2_4_1.png", 100, 40, Rgb{255, 255, 0});
        store({0, 0, 0, 1});
    }
    // A stroke along the body at y 660 (layer space), one move a frame.
    void paintBody() {
        // The stroke runs over both x 300 and x 470, the two places probed later, so a difference
        // between them comes from the clipping and not from where the finger went.
        const Vec2 from = view()->toWorldSpace(Vec2(290, 660));
        const Vec2 to = view()->toWorldSpace(Vec2(482, 660));
        dragStraight(from, to, 24);
    }
};

TEST_F(ShoesCaptureTest, NextSavesThePaintedShoeAloneWithItsAlpha) {
    SD2* v = start();
    paintBody();
    // Drops earlier lines, so the path found in the log below was written by the tap on Next.
    engine::Log::clear();
    tapOn(v->nextButton());
    ASSERT_TRUE(std::filesystem::is_regular_file(shoePath()));
    EXPECT_TRUE(engine::Log::contains(shoePath()));
    // The layer still has its vertical squeeze after the save, while the picture is probed at
    // plain, unsqueezed layer positions.
    EXPECT_FLOAT_EQ(v->scaleY(), 0.8f);
    engine::Image* image = engine::Image::createFromFile(shoePath());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 768);
    EXPECT_EQ(image->height(), 1024);
    // This probe lies in the half with alpha 128: 128 / 255 is about 0.502, just above the 0.5
    // threshold.
    const Rgba painted = shoestest::pixelAtGL(*image, 470, 660);
    EXPECT_EQ(painted, opaque(shoes::kPalette[0])) << "alpha 128 lets the paint through";
    // Here the alpha is 127, and 127 / 255 is about 0.498, just below the threshold, so the stroke
    // leaves no colour.
    const Rgba unpainted = shoestest::pixelAtGL(*image, 300, 660);
    EXPECT_NEAR(unpainted.a, 127, 1) << "alpha 127 keeps it out: the body's own pixel";
    EXPECT_LT(unpainted.r, 100) << "blue, not the palette colour";
    EXPECT_GT(unpainted.b, 100);
    EXPECT_EQ(shoestest::pixelAtGL(*image, 386, 623), (Rgba{255, 255, 0, 255})) << "piece 4";
    EXPECT_EQ(shoestest::pixelAtGL(*image, 60, 625).a, 0) << "hidden piece 1";
    EXPECT_EQ(shoestest::pixelAtGL(*image, 700, 665).a, 0) << "right panel";
    EXPECT_EQ(shoestest::pixelAtGL(*image, 387, 60).a, 0) << "left panel";
    EXPECT_EQ(shoestest::pixelAtGL(*image, 50, 1100).a, 0) << "buttons";
    // Samples the whole label square in steps of 3, 20 x 20 points. ASSERT stops at the first hit
    // instead of reporting up to 400 of them.
    for (int dx = -30; dx < 30; dx += 3) {
        for (int dy = -30; dy < 30; dy += 3) {
            ASSERT_EQ(shoestest::pixelAtGL(*image, 529.0f + dx, 535.0f + dy).a, 0) << "label";
        }
    }
    // The panels slide away and the third step follows 0.8 s later under a 1.0 s fade.
    stepSeconds(0.7);
    // 0.7 s is still before the change at 0.8 s; the next 0.2 s go past it, and the last 1.1 s
    // outlast the fade.
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    stepSeconds(0.2);
    EXPECT_NE(shelltest::shownLayer<ShoesDesigner3>(), nullptr);
    stepSeconds(1.1);
    ShoesDesigner3* next = shelltest::shownLayer<ShoesDesigner3>();
    ASSERT_NE(next, nullptr);
    // The third step has a shoe only if it could load the file saved here.
    EXPECT_NE(next->shoe(), nullptr);
}

TEST_F(ShoesCaptureTest, AFailedSaveTakesTheOlderPictureAway) {
    // A folder where the picture goes cannot be written over.
    std::filesystem::create_directory(shoePath());
    SD2* v = start();
    tapOn(v->nextButton());
    EXPECT_TRUE(engine::Log::contains("could not save"));
    // The old entry must be gone after a failed save, or the third step could show a shoe from an
    // earlier visit. It opens without a shoe instead.
    EXPECT_FALSE(std::filesystem::exists(shoePath()));
    stepSeconds(2.0);
    ShoesDesigner3* next = shelltest::shownLayer<ShoesDesigner3>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->shoe(), nullptr);
}

TEST_F(ShoesDesigner2Test, PreviousWritesNothingAndReturnsToTheFirstStep) {
    SD2* v = start();
    clearAudio();
    tapOn(v->previousButton());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
    EXPECT_FALSE(dispatcher().isEnabled());
    // Unlike Next, this way back does not wait 0.8 s: the first step is already shown when the tap
    // returns.
    EXPECT_NE(shelltest::shownLayer<ShoesDesigner>(), nullptr);
    stepSeconds(1.1);
    EXPECT_FALSE(std::filesystem::exists(shoePath()));
    ShoesDesigner* first = shelltest::shownLayer<ShoesDesigner>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->variant(1), 1) << "a fresh visit";
}

// Helpers nothing in the game calls.
TEST_F(ShoesDesigner2Test, TheUncalledInputSwitchesAndTapSound) {
    SD2* v = start();
    v->DisableTouch();
    EXPECT_FALSE(v->touchListener()->isEnabled());
    EXPECT_FALSE(dispatcher().isEnabled());
    v->EnableTouch();
    EXPECT_TRUE(dispatcher().isEnabled());
    // Lets sounds queued for the first second play now, so that clearAudio removes them and only
    // the calls below are counted.
    stepSeconds(1.0);
    v->DisableKeyBack();
    EXPECT_FALSE(v->keyListener()->isEnabled());
    clearAudio();
    v->Tap_Sound();
    // Expected to add no sound: the list below holds just the one from Tap_Sound.
    v->unsh_label_vocal();
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
}

}  // namespace
