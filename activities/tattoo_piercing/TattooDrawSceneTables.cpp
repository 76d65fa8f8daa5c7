/*
 * Holds the studio's colour and design tables and turns one-based tags into entries of them. Both
 * lookups check the tag before subtracting 1, since tag 0 would otherwise wrap to a huge index.
 * designPlace then combines a design's offset with the window size read at the time of the call.
 */
#include "activities/tattoo_piercing/TattooDrawSceneTables.h"

#include "engine/director/Director.h"

namespace tattoo {

// Row order is the tag order: tag 1 gives {255, 254, 132} and tag 32 gives {244, 141, 211}. Moving
// a row recolours the swatch of that tag.
const std::array<engine::Rgb, kSwatchCount> kPalette = {{
    {255, 254, 132}, {10, 181, 132},  {6, 170, 170},   {218, 107, 161}, {254, 171, 48},
    {1, 211, 111},   {209, 19, 161},  {129, 63, 21},   {254, 198, 163}, {255, 102, 102},
    {166, 255, 118}, {150, 73, 255},  {204, 167, 255}, {255, 37, 98},   {255, 226, 29},
    {255, 97, 22},   {228, 16, 103},  {237, 30, 161},  {4, 19, 168},    {70, 2, 162},
    {249, 245, 158}, {254, 182, 194}, {200, 161, 230}, {166, 244, 230}, {63, 220, 54},
    {139, 101, 35},  {255, 186, 83},  {230, 159, 152}, {254, 82, 100},  {255, 189, 202},
    {248, 88, 156},  {244, 141, 211},
}};

engine::Rgb paletteColour(int tag) {
    if (tag < 1 || tag > kSwatchCount) {
        return {0, 0, 0};
    }
    return kPalette[static_cast<size_t>(tag - 1)];
}

const std::array<DesignSpec, kDesignCount> kDesigns = {{
    {"strok_bird1.png", -15, "bird1.png", -20},
    {"strok_butterfly1.png", -20, "butterfly1.png", -20},
    {"strok_refelect1.png", 0, "reflact1.png", -20},
    {"strok_design1.png", 0, "design1.png", -20},
    {"strok_design2_1.png", 0, "design2_1.png", -20},
    {"strok_dif1.png", -20, "dif1.png", -20},
    {"strok_dragon1.png", -20, "dragon1.png", -20},
    {"strok_fish1.png", -20, "fish1.png", 0},
    {"strok_flower1.png", -20, "flower1.png", 0},
}};

const DesignSpec* design(int tag) {
    if (tag < 1 || tag > kDesignCount) {
        return nullptr;
    }
    // Points into the constant table, so the caller must not free it.
    return &kDesigns[static_cast<size_t>(tag - 1)];
}

// In a 768 by 1024 window the first design's outline stands at (369, 637) and its filled picture
// at (364, 637).
engine::Vec2 designPlace(const DesignSpec& spec, bool outline) {
    const engine::Size w = engine::Director::instance().windowSize();
    return {w.width / 2 + (outline ? spec.outlineDx : spec.filledDx), w.height / 2 + 125};
}

}  // namespace tattoo
