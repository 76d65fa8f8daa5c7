#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {
class KeyListener;
class Layer;
class Node;
class Sprite;
class TouchListener;
}  // namespace engine

// What the shoe designer's three steps build and do alike.
namespace shoes {

inline constexpr engine::Rgb kSelectedTint{100, 100, 100};
inline constexpr engine::Rgb kIdleTint{255, 255, 255};
inline constexpr float kTallBackgroundScaleY = 1.25f;

struct NavButtons {
    engine::Sprite* home = nullptr;
    engine::Sprite* next = nullptr;
    engine::Sprite* previous = nullptr;
};

// The background at the window centre, the table and the shadow, all at z 0. Returns the
// background (null when its picture is missing).
engine::Sprite* addSurroundings(engine::Layer* layer);
// Home, next and previous along the top at z 10; next at `nextX` (design units, already scaled).
NavButtons addNavButtons(engine::Layer* layer, float nextX);
// The left panel: a layer at z 10 holding the tool panel picture, returned with the picture.
engine::Layer* addToolPanel(engine::Layer* layer, engine::Sprite** panelPicture);
// The two tab pictures on the left panel; tab 0 starts selected.
void addTabs(engine::Layer* panel, const char* const files[2], engine::Sprite* tabs[2]);

// The design-space point (x SX, y SY + offset).
engine::Vec2 designPoint(float x, float y, float offset = 0);
// The buttons' row: 970 SY + 3 I5_Width.
float buttonRowY();

// A tab or button is selected while tinted and idle while white; only an idle one reacts.
bool isIdle(const engine::Node* node);
void setSelected(engine::Node* node, bool selected);

// Leaving for good: the scene's touch listener, the game-wide dispatcher and the scene's
// keyboard listener off (the next scene's transition turns the dispatcher back on).
void inputsOffForGood(engine::TouchListener* touches, engine::KeyListener* keys);
// The press of a leaving button: to 0.9 in 0.2 s, back to 1.0 in 0.2 s, 0.2 s wait, then `then`.
void pressThen(engine::Sprite* button, std::function<void()> then);
// The home button's way out: effects stopped, its sound, input off for good, the press, the
// interstitial ad and the level screen under a plain 0.1 s fade.
void leaveHome(engine::Sprite* button, engine::TouchListener* touches, engine::KeyListener* keys,
               bool withTapEffect);

// A voice line (an effect); its id.
uint32_t playVoice(const char* file);
// The end of a claimed touch, in the layer's space, to the log.
void logTouchEnd(engine::Vec2 point);

}  // namespace shoes
