#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

// The piercing procedure's pictures and places for each kind, and the files it names.

namespace piercing {

// A place (x SX + dx, y SY + dy), plus I5_Width on y where asked.
struct Place {
    float x = 0;
    float y = 0;
    float dx = 0;
    float dy = 0;
    bool plusI5Width = false;
    engine::Vec2 value() const;
};

// How a picture is scaled: 1, (SX, SY) or S.
enum class Scaling { One, XY, Uniform };

// A picture of the body part that only sits there.
struct FigurePicture {
    const char* file;
    Place at;
    Scaling scaling;
    // Anchored at its top edge.
    bool hangs;
    int z;
};

struct KindLayout {
    std::span<const FigurePicture> figure;
    // The gun's two parts; null where the kind has no gun, "" for a part without a picture.
    const char* gunPart1;
    const char* gunPart2;
    Place holeBar;
    float holePercent;
    Place dot;
    int cottonRingZ;
    Place cotton;
    Place bloodSpot;
    Place swipeArrow;
    int swipeZ;
    // The decoration stage.
    const char* ringThumbnail;
    const char* ringPicture;
    const char* ringCategory;
    Place sticker;
    // 0: the sticker keeps its scale S.
    float stickerScale;
    Place ring;
    Place ringSparkle;
    Place tattooSparkle;
};

// Kinds 1 to 3; another number gives kind 1's layout.
const KindLayout& kindLayout(int kind);

// Files of the tray and the decoration stage.
inline constexpr const char* kToolIcon = "Tool_%d.png";
inline constexpr const char* kToolInHand = "USE_TOOL_%d.png";
inline constexpr const char* kTweezersEmpty = "USE_TOOL_4.png";
inline constexpr const char* kTweezersWithCotton = "twizer-2.png";
inline constexpr const char* kClampOnSkin = "Sicsser_part-2.png";
inline constexpr const char* kHole = "PIRECING_hole.png";
inline constexpr const char* kTattooThumbnail = "Thumb_tattoo-%d.png";
inline constexpr const char* kTattooSticker = "tattoo-%d.png";
inline constexpr const char* kTattooCategory = "Thumb_tattoo-4.png";

// Sounds.
inline constexpr const char* kPointSound = "point.mp3";
inline constexpr const char* kParticleSound = "particleSound.mp3";
inline constexpr const char* kStepDoneSound = "partical.mp3";
inline constexpr const char* kCottonSound = "cotton.mp3";
inline constexpr const char* kTissueSound = "tissue.mp3";
inline constexpr const char* kClampSound = "scissor pluck.mp3";
inline constexpr const char* kNeedleSound = "Needle_for piercing.mp3";
inline constexpr const char* kClipSound = "clip sound.mp3";
inline constexpr const char* kJewellerySound = "jewellery selection.mp3";
inline constexpr const char* kUnusedButtonSound = "buton.mp3";

// Every picture, particle file and sound the procedure and the carousel name, the numbered
// ones filled in.
std::vector<std::string> namedPictures();
std::vector<std::string> namedSounds();

}  // namespace piercing
