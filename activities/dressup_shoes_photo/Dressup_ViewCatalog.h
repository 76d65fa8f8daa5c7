#pragma once

// Dress-up's tables: what each outfit category wears and where, the girl's lines and where the
// scene's panels stand. The scene numbers its categories from 1 (as WhichPanel does); the table
// behind `category` is indexed from 0.

#include <array>
#include <cstdint>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "common/ItemCategory.h"
#include "engine/base/Vec2.h"

namespace dressup {

struct Category {
    ItemCategory items;
    // Played on the category's first wear; null: none.
    const char* firstWearLine;
    // The look record's field of the thumbnail last tapped.
    int* memory;
    engine::Vec2 wornPosition;
    int z;
    // The slider stays shown while the item is untinted or taken off.
    bool keepsSlider = false;
    // Shown, stored and on the slider when an item is put on.
    float wearHue = 0.2f;
    // Where thumbnails 1 to 5 (and 6 to 10) stand on the panel, from the top.
    std::array<float, 5> thumbSlots = {642, 519, 386, 264, 159};
    // Vertical scale of items 1 to 5 and of items 6 to 10 when their page is shown.
    float firstPageScaleY = 1.0f;
    float secondPageScaleY = 1.0f;
    // The remembered thumbnail sways at build when the memory field is above this.
    int swayAbove = 0;
};

inline constexpr int kHair = 1;
inline constexpr int kDress = 5;

bool isCategory(int c);
// Category c, numbered from 1.
const Category& category(int c);

// The figure's pairs are built in this order, so it is also their draw order at equal z.
inline constexpr std::array<int, Dressup_View::kCategoryCount> kPairOrder = {kDress, 1, 2, 3,
                                                                             4,      6, 7};

inline constexpr const char* kIntroLine = "TIME TO GET READY FOR THE FROSTFEAST PARTY.mp3";
inline constexpr const char* kReadyLine = "HEY I AM COMPLETELY READY FOR THE FROSTFEAST PARTY .mp3";
// One of the compliments, picked by a random number.
const char* appreciationLine(uint32_t random);

// Where the scene stands things, in design units.
inline constexpr float kParkX = 1050;
inline constexpr float kPanelX = 688;
inline constexpr float kArrowX = 707;

// (x SX, y SY).
engine::Vec2 scaled(float x, float y);
engine::Vec2 categoryButtonPosition(int c);
// The worn dress stands a little differently for two of the dresses.
engine::Vec2 dressPosition(int dress);
// Where lens 0 (left) or 1 (right) rests.
engine::Vec2 lensRest(int lens);

}  // namespace dressup
