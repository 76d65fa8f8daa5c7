#pragma once

#include <cstdint>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Node steps the spa takes on sprites that may be missing: a picture that could not be loaded
// leaves a null sprite, which is not shown, not hit and not acted on.
namespace spa {

// A new sprite at `at` with the uniform design scale, added to the parent at `z`; null (nothing
// added) when the picture cannot be loaded.
engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z);
// The same, at the parent's default order.
engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at);
// A particle system at the point, still emitting, added at `z`; null when it cannot be loaded.
engine::ParticleSystem* addParticles(engine::Node* parent, const char* plist, engine::Vec2 at,
                                     int z);

void park(engine::Node* node);
void place(engine::Node* node, engine::Vec2 at);
void setShown(engine::Node* node, bool shown);
void setOpacityOf(engine::Node* node, uint8_t opacity);
// 0 for a missing node.
int opacityOf(const engine::Node* node);
void setZ(engine::Node* node, int z);
void setScaleOf(engine::Node* node, float scale);
void stopActions(engine::Node* node);
bool isMoving(const engine::Node* node);
bool isShown(const engine::Node* node);
// Whether both nodes exist and their boxes meet, each box in its own parent's space.
bool meets(const engine::Node* a, const engine::Node* b);

}  // namespace spa
