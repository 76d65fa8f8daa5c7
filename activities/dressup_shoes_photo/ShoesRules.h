#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "engine/base/Vec2.h"

// The shoe designer's rules, without nodes.
namespace shoes {

// A name format filled with two numbers ("Shoes_Part_%d_%d.png" with piece and variant).
std::string formatted(const char* format, int a, int b);

// The settings key of piece index i (0 to 3): "ShoesPart[i]".
std::string settingKey(int index);

struct SettingWrite {
    int index;
    int value;
    bool operator==(const SettingWrite&) const = default;
};
// What a variant step of piece k (1 to 4) leaves: the settings written, in order, and which
// pieces show. Pieces 1 and 2 exclude piece 3; piece 4 excludes nothing. `variants` holds the
// variants after the step.
struct StepOutcome {
    std::vector<SettingWrite> writes;
    std::array<bool, kPieceCount> shown;
};
StepOutcome variantStep(int k, const std::array<int, kPieceCount>& variants,
                        std::array<bool, kPieceCount> shown);

// The numbers the second step's labels show: counted over the shown pieces in order, then the
// body. A hidden piece's label carries the count it was reached at (it is never shown).
struct LabelNumbers {
    std::array<int, kPieceCount> pieces;
    int body;
};
LabelNumbers numberLabels(const std::array<bool, kPieceCount>& shown);

// Whether a dragged sticker follows the finger to this point (the layer's space).
bool inDragArea(engine::Vec2 point);

}  // namespace shoes
