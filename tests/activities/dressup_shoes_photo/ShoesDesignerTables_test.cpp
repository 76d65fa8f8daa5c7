/*
 * Checks the shoe designer's tables against the asset pack and its rules against worked cases,
 * without building a screen. The table tests expand the name formats and look the results up in
 * one manifest, loaded on first use and shared from then on. The rule tests pass literal values to
 * plain functions and need no manifest. A name that a step uses but no table loop here produces
 * has to be added to the list by hand, or the pack check will not see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "activities/dressup_shoes_photo/ShoesRules.h"
#include "host/AssetManifest.h"

namespace {

using engine::Vec2;

// The static local runs its loader once, in whichever test asks first, so a test can also run
// alone. A failed load is reported in that test and leaves an empty manifest, which avoids
// dereferencing an empty result.
const host::AssetManifest& manifest() {
    static const host::AssetManifest loaded = [] {
        std::string error;
        auto m = host::AssetManifest::load(std::string(GW_ASSET_PACK) + "/manifest.tsv", &error);
        EXPECT_TRUE(m) << error;
        return m ? *m : host::AssetManifest();
    }();
    return loaded;
}

// For formats that take a single number; the 0 only fills the second argument of formatted.
std::string filled(const char* format, int n) {
    return shoes::formatted(format, n, 0);
}

std::vector<std::string> everyFileTheStepsName() {
    using namespace shoes;
    std::vector<std::string> files = {kBackground,
                                      kTable,
                                      kShadow,
                                      kToolPanel,
                                      kHomeButton,
                                      kNextButton,
                                      kPreviousButton,
                                      kRightPanel,
                                      kPageDown,
                                      kPageUp,
                                      kVariantNext,
                                      kVariantPrevious,
                                      kMainShoe,
                                      kPaper,
                                      kLabelFont,
                                      kPaintTabs[0],
                                      kPaintTabs[1],
                                      kPaintItemButton,
                                      kStickerTabs[0],
                                      kStickerTabs[1],
                                      kStickerButton,
                                      kPiecesIntro,
                                      kPiecesDone,
                                      kPaintIntro,
                                      kPaintHowTo,
                                      kStickerIntro,
                                      kStickersDone,
                                      kDoneSound,
                                      kDoneParticles,
                                      "Other button.mp3",
                                      "particleSound.mp3",
                                      "eraser 2.mp3",
                                      "Pencil_Brush.png",
                                      "eventPartical1.plist",
                                      kTargets[kBodyTarget].picture,
                                      kTargets[kBodyTarget].outline};
    for (const char* line : kAppreciationLines) {
        files.push_back(line);
    }
    for (const auto* table : {&kStickerLines, &kOtherStickerLines}) {
        for (const char* line : *table) {
            // Table entries may be null, and building a std::string from a null pointer is
            // undefined, so those are skipped.
            if (line) {
                files.push_back(line);
            }
        }
    }
    // Pieces count from 1 but kTargets from 0, so piece 2 uses kTargets[1]. The body's target
    // takes no variant number and is therefore listed above by its plain names.
    for (int k = 1; k <= kPieceCount; ++k) {
        files.push_back(filled(kThumbFormat, k));
        for (int v = 1; v <= 3; ++v) {
            files.push_back(formatted(kPieceFormat, k, v));
            files.push_back(filled(kTargets[k - 1].picture, v));
            files.push_back(filled(kTargets[k - 1].outline, v));
        }
    }
    for (int i = 1; i <= kItemCount; ++i) {
        files.push_back(filled(kColourIconFormat, i));
        files.push_back(filled(kPatternIconFormat, i));
        files.push_back(filled(kPatternFormat, i));
        // Each entry is the first number of a run of stickers: i = 1 gives that number itself and
        // i = 3 gives it plus 2, hence the - 1.
        for (int first : kStickerFirst) {
            files.push_back(filled(kStickerIconFormat, first + i - 1));
            files.push_back(filled(kStickerFormat, first + i - 1));
        }
    }
    return files;
}

TEST(ShoesDesignerTables, EveryFileTheStepsNameIsInThePack) {
    // EXPECT rather than ASSERT, so one run names every absent file instead of stopping at the
    // first.
    for (const std::string& file : everyFileTheStepsName()) {
        EXPECT_TRUE(manifest().contains(file)) << file;
    }
}

TEST(ShoesDesignerTables, ThreeVariantsOfEachPieceAndNoneBeyond) {
    for (int k = 1; k <= shoes::kPieceCount; ++k) {
        // 0 and 4 are the neighbours of the valid range 1 to 3. The designer finds its variants by
        // the files present, so an extra file could change how far a piece steps.
        for (int v : {0, 4}) {
            EXPECT_FALSE(manifest().contains(shoes::formatted(shoes::kPieceFormat, k, v)));
            EXPECT_FALSE(manifest().contains(filled(shoes::kTargets[k - 1].picture, v)));
        }
    }
}

TEST(ShoesDesignerTables, PictureSizesFitTheLayouts) {
    const host::AssetEntry* paper = manifest().find(shoes::kPaper);
    // Fatal, because the checks below read through the pointer.
    ASSERT_NE(paper, nullptr);
    EXPECT_LE(paper->width, 1001);
    EXPECT_LE(paper->height, 1001);
    EXPECT_EQ(paper->colour, 0xFFFFFFFFu) << "opaque white: the tint is the palette colour";
    // The canvas from the layer origin covers the shoe and every piece.
    EXPECT_GE(paper->width, 386 + 360 / 2);
    // The two lower bounds come to 566 wide and 786 high, each a position plus half a size. With
    // the upper limit of 1001, replacement paper must stay between those values.
    EXPECT_GE(paper->height, 626 + 320 / 2);
    // A pattern smaller than the paper in either direction would leave part of the canvas
    // uncovered, so each one is measured against the paper itself and not against fixed numbers.
    for (int i = 1; i <= shoes::kItemCount; ++i) {
        const host::AssetEntry* pattern = manifest().find(filled(shoes::kPatternFormat, i));
        ASSERT_NE(pattern, nullptr);
        EXPECT_GE(pattern->width, paper->width);
        EXPECT_GE(pattern->height, paper->height);
    }
    // Slots are 135 apart at the closest in the second step and 123 in the third.
    EXPECT_LT(manifest().find(shoes::kPaintItemButton)->height, 135);
    // The strict comparison keeps neighbours apart: a button 122 high in slots 123 apart leaves a
    // gap of one.
    EXPECT_LT(manifest().find(shoes::kStickerButton)->height, 123);
    EXPECT_LT(manifest().find(shoes::kPageDown)->height, 60);
    EXPECT_LT(manifest().find(shoes::kPageUp)->height, 60);
    for (int first : shoes::kStickerFirst) {
        const host::AssetEntry* sticker = manifest().find(filled(shoes::kStickerFormat, first));
        ASSERT_NE(sticker, nullptr);
        EXPECT_LT(sticker->width, 537);
        EXPECT_LT(sticker->height, 595);
    }
}

TEST(ShoesRules, VariantStepsWriteTheirKeysAndExcludeEachOther) {
    // One step of piece k: the variants and visibility going in, then the writes and visibility
    // expected back. The variants already include the step, as in the first case, where piece 1
    // stands at 2 and 2 is written.
    struct Case {
        int k;
        std::array<int, 4> variants;
        std::array<bool, 4> shownBefore;
        std::vector<shoes::SettingWrite> writes;
        std::array<bool, 4> shownAfter;
    };
    // Pieces 1 and 2 are worn together and exclude piece 3; piece 4 is independent. Writes use the
    // index k - 1, and 0 stands for a hidden piece. In the second case piece 2 steps to 2: its own
    // value goes first, then pieces 1 and 2 are written as 3 and 2, and piece 3 as 0 although its
    // variant is still 2.
    const std::vector<Case> cases = {
        {1,
         {2, 1, 1, 1},
         {true, true, false, true},
         {{0, 2}, {0, 2}, {1, 1}, {2, 0}},
         {true, true, false, true}},
        {2,
         {3, 2, 2, 1},
         {false, false, true, true},
         {{1, 2}, {0, 3}, {1, 2}, {2, 0}},
         {true, true, false, true}},
        {3,
         {3, 2, 2, 1},
         {true, true, false, true},
         {{2, 2}, {1, 0}, {0, 0}},
         {false, false, true, true}},
        {4, {3, 2, 3, 2}, {false, false, true, true}, {{3, 2}}, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        const shoes::StepOutcome out = shoes::variantStep(c.k, c.variants, c.shownBefore);
        // Compares the writes in order and with their repeats, so dropping the double {0, 2} of
        // the first case would fail here.
        EXPECT_EQ(out.writes, c.writes) << c.k;
        EXPECT_EQ(out.shown, c.shownAfter) << c.k;
    }
    // Index 2 belongs to piece 3; the stored keys count from 0.
    EXPECT_EQ(shoes::settingKey(2), "ShoesPart[2]");
}

TEST(ShoesRules, LabelsCountTheShownPiecesThenTheBody) {
    const shoes::LabelNumbers first = shoes::numberLabels({true, true, false, true});
    // A hidden piece receives the running number without using it up: piece 3 is hidden and gets
    // 3, and piece 4, the next one shown, gets 3 as well. The body follows with 4.
    EXPECT_EQ(first.pieces, (std::array<int, 4>{1, 2, 3, 3}));
    EXPECT_EQ(first.body, 4);
    const shoes::LabelNumbers other = shoes::numberLabels({false, false, true, true});
    EXPECT_EQ(other.pieces[2], 1);
    EXPECT_EQ(other.pieces[3], 2);
    EXPECT_EQ(other.body, 3);
}

TEST(ShoesRules, TheDragAreaIncludesItsEdges) {
    EXPECT_TRUE(shoes::inDragArea(Vec2(192, 224)));
    EXPECT_TRUE(shoes::inDragArea(Vec2(729, 819)));
    // Each failing point leaves the area by 0.1 on one side while its other coordinate stays in
    // range, so the four sides are tested separately.
    EXPECT_FALSE(shoes::inDragArea(Vec2(191.9f, 500)));
    EXPECT_FALSE(shoes::inDragArea(Vec2(500, 819.1f)));
    EXPECT_FALSE(shoes::inDragArea(Vec2(729.1f, 224)));
    EXPECT_FALSE(shoes::inDragArea(Vec2(400, 223.9f)));
}

}  // namespace
