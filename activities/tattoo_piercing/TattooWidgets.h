#pragma once

// Small builders and effects that the tattoo chain's scenes share.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
class PictureItem;
class Sprite;
}  // namespace engine

namespace tattoo {

inline constexpr engine::Rgb kAvailable{255, 255, 255};
inline constexpr engine::Rgb kActive{100, 100, 100};

// A button of one picture (normal and selected), scaled (SX, SY), alone in a menu at `at`
// (z `z` in the parent). The menu is the item's parent.
engine::PictureItem* addButton(engine::Node* parent, const std::string& picture,
                               engine::MenuItem::Callback callback, engine::Vec2 at, int z = 0);
// A sprite at its plain scale; null when the picture is missing.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 at, int z);

void setTint(engine::Node* node, engine::Rgb tint);
// A button whose tint is white is available; a missing one is not.
bool isAvailable(const engine::Node* node);
// The button's menu moved to `at`.
void placeButton(engine::Node* item, engine::Vec2 at);

// For ever: to `low` in `half` seconds, back to `high` in `half` seconds.
void pulseForever(engine::Node* node, float low, float high, float half);
// Once: to `low` in 0.1 s, back to `high` in 0.1 s.
void pressOnce(engine::Node* node, float low, float high, float half = 0.1f);
// `action` after `seconds` on the node.
void runAfter(engine::Node* node, float seconds, std::function<void()> then);

void stopEffect(uint32_t id);

}  // namespace tattoo
