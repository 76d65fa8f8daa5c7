#include "activities/spa_makeup/MakeUpViewTables.h"

#include "common/DesignScale.h"
#include "common/MakeoverLook.h"
#include "engine/scene/Node.h"

namespace makeup {

using MV = MakeUpView;
using K = DesignScaleOf;

engine::Vec2 designXY(float f) {
    return {f * SX(), f * SY()};
}

float* storedHue(int category) {
    switch (category) {
        case MV::Hair:
            return &SetHairColor;
        case MV::Earrings:
            return &SetEaringColor;
        case MV::Hat:
            return &SetHetColor;
        default:
            return nullptr;
    }
}

engine::Vec2 DesignScaleOf::value() const {
    switch (kind) {
        case XY:
            return {factor * SX(), factor * SY()};
        case Uniform:
            return {factor * S(), factor * S()};
        case Plain:
            break;
    }
    return {factor, factor};
}

engine::Vec2 DesignPoint::value() const {
    return {x * SX() + dx, y * SY() + dy};
}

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

std::array<CategorySpec, MakeUpView::kCategoryCount> makeCategories() {
    const std::vector<const char*> shades = {
        "AHA .mp3",     "THAT'S NICE .mp3",    "GREAT CHOICE .mp3",
        "AWESOME .mp3", "THAT'S PERFECT .mp3", "GOOD 1.mp3"};
    const std::vector<const char*> sparkles = {
        "SPARKLING .mp3",      "DAZZLING .mp3", "GREAT CHOICE .mp3",   "SO PRETTY .mp3",
        "VERY BEAUTIFUL .mp3", "AWESOME .mp3",  "THAT'S PERFECT .mp3", "GOOD 1.mp3"};
    const std::array<float, 4> bounce = {0.8f, 1.0f, 0.9f, 1.0f};
    const std::array<float, 2> pulse = {0.8f, 1.0f};
    return {{
        {"MakeUp_Hair_Thumb_%d.png",
         "MakeUp_Hair_Use_%d.png",
         {217, 250, 0, -40},
         1,
         {K::XY, 0.8f},
         {K::XY, 0.8f},
         {K::XY, 0.7f},
         &hairNoSet,
         0,
         "MakeUp_Default_Hair.png",
         MV::HairPart,
         0,
         0,
         0.1f,
         2,
         K::XY,
         {0.8f, 1.0f, 0.9f, 0.8f},
         false,
         {0.6f, 0.8f},
         {"SO STYLISH .mp3", "LOVE THE STYLE .mp3", "MY FAVORITE .mp3", "SUPERB .mp3"}},
        {"MakeUp_Lence_Thumb_%d.png",
         "MakeUp_Lence_Use_%d.png",
         {529, 250, 0, -40},
         2,
         {K::Uniform, 0.2f},
         {K::Uniform, 1},
         {K::Uniform, 1},
         &eyeColorSet,
         1,
         "MakeUp_Lence_Use_Default.png",
         MV::LeftLens,
         0.5f,
         1,
         0.5f,
         3,
         K::Uniform,
         bounce,
         false,
         pulse,
         {"LOOKS GOOD .mp3", "TERRIFIC.mp3", "UNIQUE .mp3", "SPENDED.mp3", "WOW.mp3",
          "GORGEOUS .mp3", "LOVE IT .mp3", "SO PRETTY.mp3", "FANTASTIC .mp3", "AWESOME .mp3",
          "THAT'S PERFECT .mp3", "GOOD 1.mp3"}},
        {"MakeUp_EyeShadow_Thumb_%d.png",
         "MakeUp_EyeShadow_Use_%d.png",
         {1050, 300, 0, -40},
         1,
         {K::Plain, 1},
         {K::Uniform, 1},
         {K::Uniform, 1},
         &eyeShadowNoSet,
         0,
         nullptr,
         MV::EyeShadowPart,
         0.5f,
         1,
         0.5f,
         4,
         K::Uniform,
         bounce,
         true,
         pulse,
         shades},
        {"MakeUp_EyeLash_Thumb_%d.png",
         "MakeUp_EyeLash_Use_%d.png",
         {1305, 300, 0, -40},
         2,
         {K::Uniform, 0.2f},
         {K::Uniform, 1},
         {K::Uniform, 1},
         &eyeLashNoSet,
         1,
         "MakeUp_EyeLash_Use_1.png",
         MV::LashesPart,
         0.5f,
         1,
         0.5f,
         0,
         K::Uniform,
         bounce,
         true,
         pulse,
         sparkles},
        {"MakeUp_Blusher_Thumb_%d.png",
         "MakeUp_Blusher_Use_%d.png",
         {1758, 280, 0, -40},
         1,
         {K::Plain, 0},
         {K::XY, 1},
         {K::XY, 1},
         &blusherNoSet,
         0,
         nullptr,
         MV::BlusherPart,
         0.5f,
         2,
         0.5f,
         6,
         K::Uniform,
         bounce,
         false,
         pulse,
         shades},
        {"MakeUp_Lips_Thumb_%d.png",
         "MakeUp_Lips_Use_%d.png",
         {2104, 300, 0, -40},
         2,
         {K::Plain, 0},
         {K::XY, 1},
         {K::XY, 1},
         &lipsticNoSet,
         0,
         "MakeUp_Char_Lip.png",
         MV::LipsPart,
         0.5f,
         3,
         0.5f,
         7,
         K::Uniform,
         bounce,
         false,
         pulse,
         shades},
        {"MakeUp_Earing_Thumb_%d.png",
         "MakeUp_Earing_Use_%d.png",
         {2518, 280, 0, -40},
         1,
         {K::Uniform, 0.7f},
         {K::XY, 0.7f},
         {K::XY, 0.7f},
         &earingNoSet,
         0,
         nullptr,
         MV::EarringsPart,
         0.5f,
         4,
         0.5f,
         5,
         K::Uniform,
         {0.8f, 0.7f, 0.9f, 0.7f},
         false,
         {0.6f, 0.7f},
         sparkles},
        {"MakeUp_Het_Thumb_%d.png",
         "MakeUp_Het_Use_%d.png",
         {2856, 250, 0, -40},
         1,
         {K::Uniform, 0.2f},
         {K::XY, 1},
         {K::XY, 1},
         &hetNoSet,
         0,
         nullptr,
         MV::HatPart,
         0.5f,
         0,
         0.5f,
         0,
         K::Uniform,
         bounce,
         false,
         pulse,
         {}},
    }};
}

}  // namespace

const std::array<CategorySpec, MakeUpView::kCategoryCount>& categories() {
    static const std::array<CategorySpec, MV::kCategoryCount> table = makeCategories();
    return table;
}

int lastOfPage1(int category) {
    return categories()[category].firstItem + 4;
}

bool isOnPage1(int category, int item) {
    return item <= lastOfPage1(category);
}

float thumbnailY(int category, int item) {
    const CategorySpec& spec = categories()[category];
    if (item < spec.firstItem) {
        return 100000;
    }
    if (isOnPage1(category, item)) {
        return (950 - 125 * static_cast<float>(item - spec.firstItem)) * SY();
    }
    const float top = spec.firstItem == 1 ? 950.0f : 880.0f;
    return (top - 125 * static_cast<float>(item - lastOfPage1(category) - 1)) * SY();
}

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
    return type >= 1 && type <= 8 ? lines[type - 1] : nullptr;
}

}  // namespace makeup
