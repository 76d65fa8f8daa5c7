#pragma once

namespace engine {
class Scene;
}
enum class Activity;

// Replaces the running scene with `next` under the round-fade transition.
void replaceWithRoundFade(float duration, engine::Scene* next);
// Replaces the running scene with `next` under the engine's plain fade.
void replaceWithFade(float duration, engine::Scene* next);

// The same with a new scene of an activity from the activity list; nothing happens while it is
// not built.
void replaceWithRoundFade(float duration, Activity next);
void replaceWithFade(float duration, Activity next);
