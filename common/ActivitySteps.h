#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

// Steps that many screens take in the same way. Each scene calls the ones its build or its
// buttons take, in its own order; none of them adds anything else.

// The build preamble: the screen view reported to analytics, then the platform's home-screen
// popup hidden.
void reportScreenAndHidePopup(const char* screenName);

// The tall layout: the layer squeezed to 0.8 of its height and its background stretched back by
// `backgroundScaleY`, when the tall layout is on.
void squeezeForTallLayout(engine::Layer* layer, engine::Node* background, float backgroundScaleY);

// Leaving a scene: every sound effect stopped and every callback of the scene unscheduled.
void quietSceneForLeaving(engine::Node* scene);
// The game-wide touch and key dispatcher switched off until the next scene's transition ends.
void inputOffForLeaving();

// Whether the point (in the node's parent's space) lies in the node's box; false for no node.
bool hits(const engine::Node* node, engine::Vec2 point);
