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
    // A new layer added to `scene` at `z`. When `global` is given it points at the layer for as
    // long as the layer lives, and is cleared when it goes.
    static ParticleSetup* addTo(engine::Node* scene, int z, ParticleSetup** global = nullptr);
    ~ParticleSetup() override;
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

    ParticleSetup** global_ = nullptr;
    int32_t completionFlag_ = 0;
    bool withSound_ = false;
    engine::Vec2 burstPosition_;
};
