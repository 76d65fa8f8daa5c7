#pragma once

#include <string>

#include "common/MakeoverLook.h"

namespace engine {
class Sprite;
}

// A piece of the girl that the look record dresses. Item n shows `pattern` filled with n; with no
// item the piece shows `bare`, or is hidden when it has no bare picture.
struct LookPiece {
    const char* pattern;
    const char* bare;
    int* item;
    // The piece's hue in the look record; null for a piece that is never tinted.
    float* hue;
};

namespace look {
inline constexpr LookPiece hair{"dressup_Hair_Use%d.png", "Dressup_Default_Hair.png", &hairNoSet,
                                &SetHairColor};
inline constexpr LookPiece earrings{"dressup_Earing_Use%d.png", nullptr, &earingNoSet,
                                    &SetEaringColor};
inline constexpr LookPiece necklace{"dressup_Neckless_Use%d.png", nullptr, &SetNeckless,
                                    &SetnecklashColor};
inline constexpr LookPiece bracelet{"dressup_Bracelet_Use%d.png", nullptr, &SetBreslet,
                                    &SetBracelateColor};
inline constexpr LookPiece dress{"dressup_Dress _Use%d.png", "dressup_ Default_dress.png",
                                 &SetDress, &SetDressColor};
inline constexpr LookPiece socks{"dressup_Soks _Use%d.png", nullptr, &SetSoks, &SetSocksColor};
inline constexpr LookPiece shoes{"dressup_Shoe_Use%d.png", nullptr, &SetShoes, &SetshoesColor};
inline constexpr LookPiece hat{"dressup_Het%d.png", nullptr, &hetNoSet, &SetHetColor};
inline constexpr LookPiece lens{"dressup_EyeLence%d.png", "dressup_EyeLence1.png", &eyeColorSet,
                                nullptr};
inline constexpr LookPiece eyeShadow{"dressup_EyeShadow%d.png", nullptr, &eyeShadowNoSet, nullptr};
inline constexpr LookPiece lashes{"dressup_EyeLsh%d.png", "dressup_EyeLsh1.png", &eyeLashNoSet,
                                  nullptr};
inline constexpr LookPiece blush{"dressup_blush%d.png", nullptr, &blusherNoSet, nullptr};
inline constexpr LookPiece lips{"dressup_Lips%d.png", "dressup_Default_Lips.png", &lipsticNoSet,
                                nullptr};
}  // namespace look

// The picture the piece shows for the look record's item; item 1's picture for a hidden piece.
std::string lookPicture(const LookPiece& piece);
bool isLookPieceShown(const LookPiece& piece);
// The stored hue, 0 for a piece that is never tinted.
float lookHue(const LookPiece& piece);
// Gives the sprite (may be null) the piece's picture and visibility from the look record.
void dressLookPiece(engine::Sprite* sprite, const LookPiece& piece);
