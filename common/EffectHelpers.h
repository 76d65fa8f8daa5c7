#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// Action tags that other code may look up.
constexpr int kTapEffectTag = 555;
constexpr int kScalePulseTag = 5556;
constexpr int kMoveToPositionTag = 5555;

// Effects on a node (never null). Each runs its action on the node and returns at once.

// Back-out eased: to 1.1 S in 0.2 s and back to S in 0.2 s (ends at S whatever the scale was).
void TapEffect(engine::Node* node);
// For ever: to 1.1 S in 0.5 s, back to S in 0.5 s.
void ScaleInOutEffect(engine::Node* node);
// Once: to 1.1 S in 0.2 s, back to S in 0.2 s.
void ScaleInOutEffectOnce(engine::Node* node);
// After the delay, pulses by +0.1 from the node's current scale, unless a pulse already runs.
void ScaleInOutEffect(engine::Node* node, float delay);
// After the delay, a back-out move to the point in 1.0 s.
void MoveToPositionEffect(engine::Node* node, engine::Vec2 point, float delay);
// After the delay, the tool moves home in 1.0 s (sine-out), is parked far away and the shadow
// is shown.
void ToolBackToPositionEffect(engine::Node* tool, engine::Node* shadow, engine::Vec2 point,
                              float delay);
