/*
 * Checks the tattoo tables against the asset pack on disk and checks the look-ups by number.
 * catalog() gathers file names from the table constants, the design list, two numbered formats and
 * a literal list, and the first test looks for each of them in the pack's Vek folder. The second
 * test needs no files: it reads paletteColour and design inside and outside their ranges.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "activities/tattoo_piercing/TattooDrawSceneTables.h"

namespace {

std::string numbered(const char* format, int k) {
    // snprintf stops at 63 characters and a terminator, so a longer name would be cut and then
    // looked up in its cut form.
    char name[64];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

std::set<std::string> catalog() {
    // A set, so a name that several designs or lists share is looked up once.
    std::set<std::string> names = {
        tattoo::kBrushPicture,
        tattoo::kGumButtonPicture,
        tattoo::kGumInUsePicture,
        tattoo::kFirstDesignPicture,
        tattoo::kBlankDesignPicture,
        tattoo::kSwatchPicture,
        tattoo::kSwatchHeadPicture,
        tattoo::kTextBoxPicture,
        tattoo::kPencilSound,
        tattoo::kGumSound,
        tattoo::kDrawSound,
        "DRAW_TATTOO_BG.png",
        "tattooPopup.png",
        "penal.png",
        "GUM_BOTTLE.png",
        "DELETE_BUTTON.png",
        "UNDO_btn11.png",
        "ROTATE_RIGHT.png",
        "ROTATE_LEFT.png",
        "MY_DRAW_BTN.png",
        "MY_TATTOOS_BTN.png",
        "MY_TEXT_BTN.png",
        "DRAW_BUTTON.png",
        "ERASER_BUTTON.png",
        "COLOR_BUTTON.png",
        "DONE_BUTTON.png",
        "Setting_close.png",
        "PLUS_STROKE.png",
        "MINUS_STROKE.png",
        "Panel_Color.png",
        "DESIGNS_btn.png",
        "TEXT_BUTTON.png",
        "1_DRAW_SELECTED.png",
        "Setting_Home.png",
        "Setting_menu.png",
        "FONT-STYLE.png",
        "levelBtn.png",
        "nextButton.png",
        "previousButton.png",
        "Tap Button.mp3",
        "Other button.mp3",
        "particleSound.mp3",
        "eventPartical1.plist",
    };
    for (const tattoo::DesignSpec& d : tattoo::kDesigns) {
        names.insert(d.outline);
        names.insert(d.filled);
    }
    // The numbers in the file names start at 1, so both loops include the count itself.
    for (int k = 1; k <= tattoo::kDesignCount; ++k) {
        names.insert(numbered(tattoo::kDesignButtonFormat, k));
    }
    for (int k = 1; k <= tattoo::kFontButtonCount; ++k) {
        names.insert(numbered(tattoo::kFontButtonFormat, k));
    }
    return names;
}

// The placeholder pack holds exactly what the asset manifest lists.
TEST(TattooTablesTest, EveryPictureAndSoundIsInTheManifest) {
    const std::filesystem::path pack = std::filesystem::path(GW_ASSET_PACK) / "Vek";
    for (const std::string& name : catalog()) {
        // EXPECT rather than ASSERT lets the loop go on, so one run names all the absent files.
        EXPECT_TRUE(std::filesystem::exists(pack / name)) << name;
    }
}

TEST(TattooTablesTest, PaletteAndDesignLookUps) {
    EXPECT_EQ(tattoo::paletteColour(1), (engine::Rgb{255, 254, 132}));
    EXPECT_EQ(tattoo::paletteColour(19), (engine::Rgb{4, 19, 168}));
    EXPECT_EQ(tattoo::paletteColour(32), (engine::Rgb{244, 141, 211}));
    // 32 still gives a colour, while 33 falls back to black.
    EXPECT_EQ(tattoo::paletteColour(33), (engine::Rgb{0, 0, 0}));
    // Numbers outside the table give null, not the nearest design, so a caller has to test the
    // pointer before reading a name.
    EXPECT_EQ(tattoo::design(0), nullptr);
    EXPECT_EQ(tattoo::design(10), nullptr);
    EXPECT_STREQ(tattoo::design(3)->filled, "reflact1.png");
    EXPECT_STREQ(tattoo::design(3)->outline, "strok_refelect1.png");
}

}  // namespace
