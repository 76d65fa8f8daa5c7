#pragma once

// The tattoo studio's fixed tables: the palette's colours, the designs with their pictures and
// places, and the names of the pictures and sounds the studio uses.

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace tattoo {

constexpr int kSwatchCount = 32;
constexpr int kDesignCount = 9;
constexpr int kFontButtonCount = 30;

// Colour of palette tag k (1 to 32) at index k - 1.
extern const std::array<engine::Rgb, kSwatchCount> kPalette;
// Palette tag 1 to 32; black for any other tag.
engine::Rgb paletteColour(int tag);

// A design as an outline to trace (My Draw) and as a filled picture (My Tattoos). Places are
// offsets from (W / 2, H / 2 + 125).
struct DesignSpec {
    const char* outline;
    float outlineDx;
    const char* filled;
    float filledDx;
};
extern const std::array<DesignSpec, kDesignCount> kDesigns;
// The design of tag 1 to 9; null for any other tag.
const DesignSpec* design(int tag);
// Where the design of `tag` stands, outline or filled, in the studio layer's space.
engine::Vec2 designPlace(const DesignSpec& spec, bool outline);

// Pictures.
inline constexpr const char* kBrushPicture = "largeBrush copy.png";
inline constexpr const char* kGumButtonPicture = "GUM_BUTTON.png";
inline constexpr const char* kGumInUsePicture = "ph1_penal_1.png";
inline constexpr const char* kFirstDesignPicture = "bird1.png";
inline constexpr const char* kBlankDesignPicture = "TRANSPAREENT.png";
inline constexpr const char* kSwatchPicture = "color_thumb.png";
inline constexpr const char* kSwatchHeadPicture = "color_thumbHead.png";
inline constexpr const char* kDesignButtonFormat = "tattoo_boximages_%d.png";
inline constexpr const char* kFontButtonFormat = "font_image%d.png";
inline constexpr const char* kTextBoxPicture = "CORNER_LINE.png";

// Sounds besides the shell's tap sounds.
inline constexpr const char* kPencilSound = "Pencil.mp3";
inline constexpr const char* kGumSound = "Gum apply.mp3";
inline constexpr const char* kDrawSound = "tattoo draw.mp3";

// The shared picture the studio's Done writes and the final view shows.
inline constexpr const char* kTattooPictureFile = "Image_Save.png";

}  // namespace tattoo
