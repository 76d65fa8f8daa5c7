/*
 * Supplies the fixed data of the makeup station: where each picture sits and how large it is, what
 * each category shows, stores and plays, and where the thumbnails and sparkles go. Positions and
 * sizes are kept in design units and turned into screen units only when value() is called, so the
 * tables themselves do not depend on the screen scale. The paging functions and storedHue() look
 * up their category in categories(), which is built on first use. Category numbers are not checked
 * and must lie between 0 and 7.
 */
#include "activities/spa_makeup/MakeUpViewTables.h"

#include "common/DesignScale.h"
#include "common/MakeoverLook.h"
#include "engine/scene/Node.h"

namespace makeup {

using MV = MakeUpView;
using K = DesignScaleOf;

// Scales one factor separately for each axis, so a picture stretches with the screen when SX() and
// SY() differ.
engine::Vec2 designXY(float f) {
    return {f * SX(), f * SY()};
}

// Gives a pointer to the stored hue itself, so writing through it changes the look. It is null for
// Lenses, EyeShadow, Lashes, Blusher and Lips, which have no hue; test it before use.
float* storedHue(int category) {
    return categories()[category].items.worn.hue;
}

// XY may stretch the picture, Uniform keeps its proportions by using S() on both axes, and Plain
// ignores the screen scale. With SX() 0.5 and SY() 0.6, a factor of 0.8 of kind XY gives (0.4,
// 0.48).
engine::Vec2 DesignScaleOf::value() const {
    switch (kind) {
        case XY:
            return {factor * SX(), factor * SY()};
        case Uniform:
            return {factor * S(), factor * S()};
        // Leaves the switch for the unscaled return at the end.
        case Plain:
            break;
    }
    return {factor, factor};
}

// The offsets are added after scaling, so they stay the same size on every screen. For {251, 737,
// 0, -3} with both scales at 0.5 the result is (125.5, 365.5).
engine::Vec2 DesignPoint::value() const {
    return {x * SX() + dx, y * SY() + dy};
}

// One row per FacePart, found by position, so rows must stay in enum order. The bool is true just
// for hair, earrings and hat, the same three parts whose categories have a hue pointer.
const std::array<FacePartSpec, MakeUpView::kFacePartCount>& faceParts() {
    static const std::array<FacePartSpec, MV::kFacePartCount> table = {{
        {"MakeUp_Char_Eye-White-Part.png", {335, 734}, {K::XY, 1}, false, 0, 60},
        {"MakeUp_Lence_Use_Default.png", {251, 737, 0, -3}, {K::Uniform, 1}, false, -50, 60},
        {"MakeUp_Lence_Use_Default.png", {415, 736, -3, -3}, {K::Uniform, 1}, false, -50, 55},
        {"MakeUp_Char_Character.png", {338, 597}, {K::XY, 1}, false, 0, 60},
        {"MakeUp_EyeShadow_Use_1.png", {333, 744}, {K::XY, 1}, false, 0, 60},
        {"MakeUp_Char_Eye-Liner.png", {331, 736}, {K::XY, 1}, false, 0, 60},
        {"MakeUp_EyeLash_Use_1.png", {331, 742}, {K::XY, 1}, false, 0, 60},
        {"MakeUp_Eyebrow_Use_1.png", {329, 792}, {K::XY, 1}, false, 0, 60},
        {"MakeUp_Char_Lip.png", {330, 591}, {K::XY, 1}, false, -50, 60},
        {"MakeUp_Blusher_Use_1.png", {329, 611}, {K::XY, 1}, false, 0, 60},
        {"MakeupFrock.png", {332, 284}, {K::XY, 0.98f}, false, 0, 60},
        {"MakeUp_Default_Hair.png", {273, 455}, {K::XY, 1}, true, 0, 60},
        {"MakeUp_Earing_Use_1.png", {328, 564}, {K::XY, 1}, true, -20, 60},
        {"MakeUp_Het_Use_1.png", {316, 962, -20, -30}, {K::XY, 1}, true, 0, 60},
    }};
    return table;
}

namespace {

// Rows stand in Category order. The item and hue fields hold addresses of the look's variables,
// not their values, so the table always leads to the current look. A field left out of a row takes
// its default from CategorySpec, and the fields must be written in the order they are declared
// there. Hat has an empty appreciation list, so a pick from that list must allow for no entries.
// The sparklePart values run from 0 to 4, matching the five rows of sparkleParts().
std::array<CategorySpec, MakeUpView::kCategoryCount> makeCategories() {
    // Used by EyeShadow, Blusher and Lips, so an edit here changes all three.
    const std::vector<const char*> shades = {
        "AHA .mp3",     "THAT'S NICE .mp3",    "GREAT CHOICE .mp3",
        "AWESOME .mp3", "THAT'S PERFECT .mp3", "GOOD 1.mp3"};
    // Used by Lashes and Earrings.
    const std::vector<const char*> sparkles = {
        "SPARKLING .mp3",      "DAZZLING .mp3", "GREAT CHOICE .mp3",   "SO PRETTY .mp3",
        "VERY BEAUTIFUL .mp3", "AWESOME .mp3",  "THAT'S PERFECT .mp3", "GOOD 1.mp3"};
    return {{
        {.items = {.thumbPicture = "MakeUp_Hair_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_Hair_Use_%d.png",
                            .bare = "MakeUp_Default_Hair.png",
                            .item = &hairNoSet,
                            .hue = &SetHairColor}},
         .face = MV::HairPart,
         .strip = {217, 250, 0, -40},
         .built = {K::XY, 0.8f},
         .page1 = {K::XY, 0.8f},
         .page2 = {K::XY, 0.7f},
         .pictureDelay = 0,
         .sparklePart = 0,
         .sparkleDelay = 0.1f,
         .firstVoice = 2,
         .bounceKind = K::XY,
         .bounce = {0.8f, 1.0f, 0.9f, 0.8f},
         .wornPulse = {0.6f, 0.8f},
         .appreciation = {"SO STYLISH .mp3", "LOVE THE STYLE .mp3", "MY FAVORITE .mp3",
                          "SUPERB .mp3"}},
        {.items = {.thumbPicture = "MakeUp_Lence_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_Lence_Use_%d.png",
                            .bare = "MakeUp_Lence_Use_Default.png",
                            .item = &eyeColorSet,
                            .hue = nullptr}},
         .noneValue = 1,
         .face = MV::LeftLens,
         .strip = {529, 250, 0, -40},
         .firstItem = 2,
         .built = {K::Uniform, 0.2f},
         .page1 = {K::Uniform, 1},
         .page2 = {K::Uniform, 1},
         .sparklePart = 1,
         .firstVoice = 3,
         .appreciation = {"LOOKS GOOD .mp3", "TERRIFIC.mp3", "UNIQUE .mp3", "SPENDED.mp3",
                          "WOW.mp3", "GORGEOUS .mp3", "LOVE IT .mp3", "SO PRETTY.mp3",
                          "FANTASTIC .mp3", "AWESOME .mp3", "THAT'S PERFECT .mp3", "GOOD 1.mp3"}},
        {.items = {.thumbPicture = "MakeUp_EyeShadow_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_EyeShadow_Use_%d.png",
                            .bare = nullptr,
                            .item = &eyeShadowNoSet,
                            .hue = nullptr}},
         .face = MV::EyeShadowPart,
         .strip = {1050, 300, 0, -40},
         .built = {K::Plain, 1},
         .page1 = {K::Uniform, 1},
         .page2 = {K::Uniform, 1},
         .sparklePart = 1,
         .firstVoice = 4,
         .secondBounce = true,
         .appreciation = shades},
        {.items = {.thumbPicture = "MakeUp_EyeLash_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_EyeLash_Use_%d.png",
                            .bare = "MakeUp_EyeLash_Use_1.png",
                            .item = &eyeLashNoSet,
                            .hue = nullptr}},
         .noneValue = 1,
         .face = MV::LashesPart,
         .strip = {1305, 300, 0, -40},
         .firstItem = 2,
         .built = {K::Uniform, 0.2f},
         .page1 = {K::Uniform, 1},
         .page2 = {K::Uniform, 1},
         .sparklePart = 1,
         .firstVoice = 0,
         .secondBounce = true,
         .appreciation = sparkles},
        {.items = {.thumbPicture = "MakeUp_Blusher_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_Blusher_Use_%d.png",
                            .bare = nullptr,
                            .item = &blusherNoSet,
                            .hue = nullptr}},
         .face = MV::BlusherPart,
         .strip = {1758, 280, 0, -40},
         .built = {K::Plain, 0},
         .page1 = {K::XY, 1},
         .page2 = {K::XY, 1},
         .sparklePart = 2,
         .firstVoice = 6,
         .appreciation = shades},
        {.items = {.thumbPicture = "MakeUp_Lips_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_Lips_Use_%d.png",
                            .bare = "MakeUp_Char_Lip.png",
                            .item = &lipsticNoSet,
                            .hue = nullptr}},
         .face = MV::LipsPart,
         .strip = {2104, 300, 0, -40},
         .firstItem = 2,
         .built = {K::Plain, 0},
         .page1 = {K::XY, 1},
         .page2 = {K::XY, 1},
         .sparklePart = 3,
         .firstVoice = 7,
         .appreciation = shades},
        {.items = {.thumbPicture = "MakeUp_Earing_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_Earing_Use_%d.png",
                            .bare = nullptr,
                            .item = &earingNoSet,
                            .hue = &SetEaringColor}},
         .face = MV::EarringsPart,
         .strip = {2518, 280, 0, -40},
         .built = {K::Uniform, 0.7f},
         .page1 = {K::XY, 0.7f},
         .page2 = {K::XY, 0.7f},
         .sparklePart = 4,
         .firstVoice = 5,
         .bounce = {0.8f, 0.7f, 0.9f, 0.7f},
         .wornPulse = {0.6f, 0.7f},
         .appreciation = sparkles},
        {.items = {.thumbPicture = "MakeUp_Het_Thumb_%d.png",
                   .worn = {.pattern = "MakeUp_Het_Use_%d.png",
                            .bare = nullptr,
                            .item = &hetNoSet,
                            .hue = &SetHetColor}},
         .face = MV::HatPart,
         .strip = {2856, 250, 0, -40},
         .built = {K::Uniform, 0.2f},
         .page1 = {K::XY, 1},
         .page2 = {K::XY, 1},
         .sparklePart = 0,
         .firstVoice = 0,
         .appreciation = {}},
    }};
}

}  // namespace

// The local static is built once, on the first call, and later calls return a reference to the
// same table.
const std::array<CategorySpec, MakeUpView::kCategoryCount>& categories() {
    static const std::array<CategorySpec, MV::kCategoryCount> table = makeCategories();
    return table;
}

// A page holds five items. With firstItem 2, as for Lenses, Lashes and Lips, page one is items 2
// to 6 and page two has only 7 to 10.
int lastOfPage1(int category) {
    return categories()[category].firstItem + 4;
}

// Also true for an item below firstItem, such as item 1 of Lenses, which has no place on either
// page.
bool isOnPage1(int category, int item) {
    return item <= lastOfPage1(category);
}

float thumbnailY(int category, int item) {
    const CategorySpec& spec = categories()[category];
    // Must come before the page test: item 1 of Lenses counts as page one and would otherwise land
    // at 1075 * SY(), one step above the top slot. The huge value puts it far outside the panel.
    if (item < spec.firstItem) {
        return 100000;
    }
    if (isOnPage1(category, item)) {
        return (950 - 125 * static_cast<float>(item - spec.firstItem)) * SY();
    }
    // Items step down by 125. When firstItem is 2, page two starts lower, so Lenses items 7 to 10
    // sit at 880, 755, 630 and 505 before scaling; page one runs from 950 to 450.
    const float top = spec.firstItem == 1 ? 950.0f : 880.0f;
    return (top - 125 * static_cast<float>(item - lastOfPage1(category) - 1)) * SY();
}

// Each row has a point, a flag and a second point. Where the flag is false the second point is
// just {0, 0}, so check the flag before using it.
const std::array<SparklePart, 5>& sparkleParts() {
    static const std::array<SparklePart, 5> table = {{
        {{339, 853}, false, {0, 0}},
        {{274, 687}, true, {435, 688}},
        {{240, 600}, true, {459, 598}},
        {{342, 579}, false, {0, 0}},
        {{206, 611}, true, {495, 606}},
    }};
    return table;
}

// Types count from 1, so 2 gives the hair line, the same number as firstVoice in the Hair row.
const char* voiceLine(int type) {
    static const std::array<const char*, 8> lines = {
        "TIME TO DO THE MAKE UP BEFORE THE FROSTFEAST PARTY .mp3",
        "GOOD HAIR STYLE .mp3",
        "DIFFERENT EYE COLOR LENCE .mp3",
        "LOVE THE SHADE .mp3",
        "GREAT EAR RINGS.mp3",
        "LOVELY SHADE .mp3",
        "LOVE THE COLOR .mp3",
        "I AM LOOKING VERY BEAUTIFUL AND GORGEOUS NOW .mp3",
    };
    // The range test guards the index: 0 or 9 gives null instead of reading outside the array, and
    // callers must expect that null. The 8 here has to change together with the array size.
    return type >= 1 && type <= 8 ? lines[type - 1] : nullptr;
}

}  // namespace makeup
