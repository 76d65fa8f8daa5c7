#pragma once

#include <cstdint>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The celebration layer: a transparent, window-sized layer that plays one particle burst after
// a delay. A new request while one is pending replaces it and restarts the delay.
class ParticleSetup : public engine::Layer {
  public:
    static constexpr int kCompletionZ = 9990;
    static constexpr int kEventZ = 10000;

    static ParticleSetup* create();
    static engine::Scene* scene();
    bool init() override;

    // Stores the next burst and (re)arms its one pending start `delay` seconds from now.
    void ResetParticle(bool isComplete, engine::Vec2 position, float delay, bool withSound);
    // Plays the stored burst.
    void ResetTimer(float dt);
    void CongressScreen(float dt);
    void CallConclusion();

  private:
    void addBurst(const char* plist, engine::Vec2 position, int z);

    int32_t completionFlag_ = 0;
    bool withSound_ = false;
    engine::Vec2 burstPosition_;
};
