#pragma once

// The makeup station's per-category and per-picture tables, shared by the files of MakeUpView.

#include <array>
#include <vector>

#include "activities/spa_makeup/MakeUpView.h"
#include "common/ItemCategory.h"
#include "engine/base/Vec2.h"

namespace makeup {

// (f SX, f SY).
engine::Vec2 designXY(float f);
// On the node's box; the point is in the node's parent's space.

// The look record's hue of the category's item; null where the item is never tinted.
float* storedHue(int category);

// A scale of the design space: plain, (f SX, f SY) or uniform f S.
struct DesignScaleOf {
    enum Kind { Plain, XY, Uniform };
    Kind kind;
    float factor;
    engine::Vec2 value() const;
};

// A design position (x SX + dx, y SY + dy).
struct DesignPoint {
    float x;
    float y;
    float dx = 0;
    float dy = 0;
    engine::Vec2 value() const;
};

struct FacePartSpec {
    const char* picture;
    DesignPoint position;
    DesignScaleOf scale;
    bool hue;
    // Where a flying copy lands: (X, Y + d − (I5_Height − k)).
    float flyD;
    float flyK;
};

// A makeup category: what it wears, and where and how the station shows it.
struct CategorySpec {
    ItemCategory items;
    // The item number that means "nothing worn" (the worn piece's bare picture then).
    int noneValue = 0;
    MakeUpView::FacePart face;
    DesignPoint strip;
    // 2 where thumbnail 1 is never shown.
    int firstItem = 1;
    DesignScaleOf built;
    DesignScaleOf page1;
    DesignScaleOf page2;
    float pictureDelay = 0.5f;
    int sparklePart;
    float sparkleDelay = 0.5f;
    // The voice type of the first wear; 0: the first wear only locks the voices.
    int firstVoice;
    DesignScaleOf::Kind bounceKind = DesignScaleOf::Uniform;
    std::array<float, 4> bounce = {0.8f, 1.0f, 0.9f, 1.0f};
    bool secondBounce = false;
    std::array<float, 2> wornPulse = {0.8f, 1.0f};
    std::vector<const char*> appreciation;
};

const std::array<CategorySpec, MakeUpView::kCategoryCount>& categories();
const std::array<FacePartSpec, MakeUpView::kFacePartCount>& faceParts();

// Last thumbnail of page 1 (thumbnail 1 counted even where it is never shown).
int lastOfPage1(int category);
bool isOnPage1(int category, int item);
// Where a thumbnail stands vertically, in the panel layer (parked far away when never shown).
float thumbnailY(int category, int item);

// Emitter positions of a sparkle part (scene layer); the second is absent for some parts.
struct SparklePart {
    DesignPoint first;
    bool hasSecond;
    DesignPoint second;
};
const std::array<SparklePart, 5>& sparkleParts();

// The line of a voice type (1 to 8), or null.
const char* voiceLine(int type);

}  // namespace makeup
