/*
 * Supplies the scene with its per-category data, its compliments and the places where things
 * stand. The scene walks the categories by number and reads pictures, look fields, z order and
 * slider rules from the entry, so one loop can serve all seven. Positions are written in design
 * units and multiplied by the screen factors on each call. `category` does not check its number,
 * so one that may be out of range has to pass `isCategory` first.
 */
#include "activities/dressup_shoes_photo/Dressup_ViewCatalog.h"

#include "common/DesignScale.h"
#include "common/LookPieces.h"
#include "common/MakeoverLook.h"

namespace dressup {

namespace {

constexpr float kCategoryButtonX = 73;
// The dress and the socks stand their thumbnails a few points off the others.
constexpr std::array<float, 5> kDressSlots = {639, 510, 390, 275, 159};

constexpr std::array<const char*, 17> kAppreciationLines = {
    "SO STYLISH .mp3", "GORGEOUS .mp3",    "LOVELY .mp3",  "LOVE THIS 1.mp3",  "SUPERB .mp3",
    "VERY CUTE .mp3",  "TOO GOOD .mp3",    "STYLISH .mp3", "FUNKY .mp3",       "COOL .mp3",
    "BEAUTIFUL .mp3",  "GREAT STYLE .mp3", "PERFECT .mp3", "GOOD CHOICE .mp3", "I LOVE IT .mp3",
    "VERY NICE .mp3",  "WONDERFUL .mp3",
};

}  // namespace

bool isCategory(int c) {
    return c >= 1 && c <= Dressup_View::kCategoryCount;
}

// The table is built on the first call and lives as long as the program, so callers may keep the
// reference. Its memory pointers lead to the live globals, so reading through them gives the
// current value.
const Category& category(int c) {
    // In category order: hair, earrings, necklace, bracelet, dress, socks, shoes.
    static const std::array<Category, Dressup_View::kCategoryCount> table = {{
        {.items = {.thumbPicture = "dressup_Hair_Th%d.png", .worn = look::hair},
         .firstWearLine = "GOOD HAIR STYLE .mp3",
         .memory = &WhichHair,
         .wornPosition = {393, 777},
         .z = 7,
         .keepsSlider = true,
         .wearHue = 0.0f},
        {.items = {.thumbPicture = "dressup_Earing_Th%d.png", .worn = look::earrings},
         .firstWearLine = "GREAT EAR RINGS.mp3",
         .memory = &WhichEyering,
         .wornPosition = {392, 801},
         .z = 7},
        {.items = {.thumbPicture = "dressup_Neckless_Th%d.png", .worn = look::necklace},
         .firstWearLine = "PERFECT NECKLESS.mp3",
         .memory = &WhichNecles,
         .wornPosition = {394, 742},
         .z = 6},
        {.items = {.thumbPicture = "dressup_Bracelet_Th%d.png", .worn = look::bracelet},
         .firstWearLine = nullptr,
         .memory = &WhichBreslet,
         .wornPosition = {523, 584},
         .z = 5},
        {.items = {.thumbPicture = "dressup_Dress _Th%d.png", .worn = look::dress},
         .firstWearLine = "LOVELY DRESS .mp3",
         .memory = &WhichDress,
         .wornPosition = {395, 499},
         .z = 6,
         .keepsSlider = true,
         .thumbSlots = kDressSlots,
         .firstPageScaleY = 0.9f,
         .secondPageScaleY = 0.9f,
         .swayAbove = 1},
        {.items = {.thumbPicture = "dressup_Soks _Th%d.png", .worn = look::socks},
         .firstWearLine = nullptr,
         .memory = &WhichSoks,
         .wornPosition = {389, 299},
         .z = 5,
         .thumbSlots = kDressSlots,
         .firstPageScaleY = 0.9f,
         .secondPageScaleY = 0.8f},
        {.items = {.thumbPicture = "dressup_Shoe_Th%d.png", .worn = look::shoes},
         .firstWearLine = "STYLISH FOOT WARE .mp3",
         .memory = &WhichShoes,
         .wornPosition = {388, 300},
         .z = 5},
    }};
    return table[c - 1];
}

const char* appreciationLine(uint32_t random) {
    // The remainder keeps any number inside the list: with 17 lines, 20 gives index 3, "LOVE THIS
    // 1.mp3".
    return kAppreciationLines[random % kAppreciationLines.size()];
}

engine::Vec2 scaled(float x, float y) {
    return {x * SX(), y * SY()};
}

engine::Vec2 categoryButtonPosition(int c) {
    // The buttons run down the side in steps of 100 units: category 1 at 800, category 7 at 200.
    return scaled(kCategoryButtonX, 900.0f - 100.0f * c);
}

engine::Vec2 dressPosition(int dress) {
    // The extra 5 is added after scaling, so it stays 5 units on every screen.
    return dress == 7 || dress == 9 ? scaled(393, 499) : engine::Vec2(395 * SX(), 499 * SY() + 5);
}

engine::Vec2 lensRest(int lens) {
    // Any number other than 0 gets the right lens's place.
    return lens == 0 ? scaled(375, 846) : scaled(412, 846);
}

}  // namespace dressup
