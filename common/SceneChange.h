#pragma once

namespace engine {
class Scene;
}

// Replaces the running scene with `next` under the round-fade transition.
void replaceWithRoundFade(float duration, engine::Scene* next);
// Replaces the running scene with `next` under the engine's plain fade.
void replaceWithFade(float duration, engine::Scene* next);
