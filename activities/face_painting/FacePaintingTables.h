#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The face-painting scene's catalog: pictures, sounds, positions and colours, no nodes.
namespace facepaint {

struct PanelItem {
    int phase;
    int tag;
    const char* picture;
    engine::Vec2 position;
    float rotation;
};
// The tool buttons of the bottom panel, phase by phase.
const std::vector<PanelItem>& panelItems();

// The 30 paint colours, 1..30 (index 0 unused).
const std::array<engine::Rgb, 31>& paintColors();

// The voice of a phase (2, 4 or 5), null for the others.
const char* phaseVoice(int phase);
// The first-press voice of a tool button.
const char* toolVoice(int tag);

// Book b (1..3): where the stencil sprite and the outline go.
engine::Vec2 bookMaskPosition(int book);
engine::Vec2 bookOutlinePosition(int book);
// Design n (1..6) inside the popup.
engine::Vec2 designItemPosition(int n);
const std::array<const char*, 9>& bookCompliments();

// Areas that take no sticker, in scene-layer units.
const std::array<engine::Rect, 2>& tapExclusions();
const std::array<engine::Rect, 6>& dragExclusions();

// Hair style n (1..9) on the head.
engine::Vec2 hairPosition(int n);
const std::array<const char*, 3>& capPrompts();
const std::array<const char*, 3>& hairPrompts();

struct Compliment {
    const char* voice;
    float seconds;
};
// The backdrop compliment for a draw modulo 9; a null voice for the silent draws.
Compliment backdropCompliment(unsigned draw);

// The format filled with one or two numbers.
std::string numbered(const char* format, int n);
std::string numbered(const char* format, int a, int b);

// A sprite of the picture at the point, scaled by (sx, sy), added to the parent at z; null and
// nothing added when the picture is missing.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 point, int z,
                          float sx, float sy);

// Every picture and sound the scene names, for the catalog test.
std::vector<std::string> allPictures();
std::vector<std::string> allSounds();

}  // namespace facepaint
