#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include "engine/scene/MenuItem.h"

namespace engine {
class Label;
class ParticleSystem;
class PictureItem;
class Slider;
class Node;
class Sprite;
class Texture;
}  // namespace engine

// Builders that make a node, place it (design units, unscaled), scale it to the design space and
// add it to the parent (never null) in one call. A picture or font the engine cannot load gives
// null and nothing is added.

// The sprite is scaled by (SX, SY) only under a layer (or a class derived from one).
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 point,
                             int zOrder);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y,
                             int zOrder);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 point);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
// Added with the default z order, then given `zOrder` as its local z order.
engine::Sprite* createSprite(engine::Node* parent, engine::Texture* texture, float x, float y,
                             int zOrder);

// Labels anchored at (0.5, 0.7), scaled by (SX, SY), tagged, coloured, added with z order 1.
// createLabel uses a TrueType font file, createLabelSystem a platform font name.
engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float x, float y, float fontSize,
                           engine::Rgb color, int tag);
engine::Label* createLabelSystem(engine::Node* parent, const std::string& text,
                                 const std::string& fontName, float x, float y, float fontSize,
                                 engine::Rgb color, int tag);

// A full-window picture at the window's centre: the tall-layout picture unscaled when one is
// given and the tall layout is on, otherwise `file` scaled by (SX, SY).
engine::Sprite* createBackground(engine::Node* parent, const std::string& file,
                                 const std::string& tallFile = {});

// A picture button scaled by (SX, SY) in a new menu at (x, y), added to the parent.
engine::PictureItem* createButton(engine::Node* parent, const std::string& normalFile,
                                  const std::string& selectedFile,
                                  engine::MenuItem::Callback callback, float x, float y);

// The dressing scenes' hue slider at the point: upright, 0 to 6.8 with 0.2 to 6.5 allowed, at
// 0.2, scaled by (SX, SY), added with z order 90. The target is attached last, so building never
// writes a hue. Null when the engine cannot make one.
engine::Slider* createHueSlider(engine::Node* parent, engine::Vec2 point,
                                std::function<void(engine::Slider*)> onValueChanged);

// A particle system from its property list at the point, removed on finish when asked, stopped
// at once when asked.
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile,
                                    engine::Vec2 point, bool stop, bool autoRemove, int zOrder);

// A loading screen over everything (children tagged 7777 to 7779): background, turning spinner
// and the title picture of the chosen language.
void AddLoadingScreen(engine::Node* node);
void RemoveLoadingScreen(engine::Node* node);

// Whether the point (in the reference node's space) lies on the node: its box when the
// reference node is its parent, otherwise its unscaled content size centred on its position
// carried into the reference node's space.
bool isObjectIntersect(engine::Vec2 point, const engine::Node* node, const engine::Node* reference);

// Setters that pass over a node that is not there (a picture that failed to load).
void setNodeVisible(engine::Node* node, bool visible);
void setNodeOpacity(engine::Node* node, uint8_t opacity);

// The format filled with the value; the text lives until the end of the frame.
const char* getFormatedString(const char* format, int value);
