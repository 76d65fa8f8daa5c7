/*
 * Computes the shoe designer's results as plain values: text, setting writes, label numbers and a
 * hit test. No state is kept between calls, so a caller passes in the current variants and
 * visibility and applies what comes back.
 */
#include "activities/dressup_shoes_photo/ShoesRules.h"

#include <cstdio>

#include "common/DesignScale.h"
#include "engine/base/Rect.h"

namespace shoes {

std::string formatted(const char* format, int a, int b) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string settingKey(int index) {
    return formatted(kSettingFormat, index, 0);
}

// Step k = 1 writes {0, v0}, {0, v0}, {1, v1}, {2, 0}; step k = 3 writes {2, v2}, {1, 0}, {0, 0}.
// k must be 1 to 4, since k - 1 indexes both arrays unchecked.
StepOutcome variantStep(int k, const std::array<int, kPieceCount>& variants,
                        std::array<bool, kPieceCount> shown) {
    StepOutcome out{{{k - 1, variants[k - 1]}}, shown};
    out.shown[k - 1] = true;
    if (k == 1 || k == 2) {
        out.shown[2] = false;
        out.shown[0] = out.shown[1] = true;
        out.writes.push_back({0, variants[0]});
        out.writes.push_back({1, variants[1]});
        out.writes.push_back({2, 0});
    } else if (k == 3) {
        out.shown[0] = out.shown[1] = false;
        out.writes.push_back({1, 0});
        out.writes.push_back({0, 0});
    }
    return out;
}

// Shown pieces {yes, no, yes, yes} give 1, 2, 2, 3 and body 4.
LabelNumbers numberLabels(const std::array<bool, kPieceCount>& shown) {
    LabelNumbers out{};
    int n = 1;
    for (int k = 0; k < kPieceCount; ++k) {
        out.pieces[k] = n;
        if (shown[k]) {
            ++n;
        }
    }
    out.body = n;
    return out;
}

bool inDragArea(engine::Vec2 point) {
    return engine::Rect(192 * SX(), 224 * SY(), 537, 595).containsPoint(point);
}

}  // namespace shoes
