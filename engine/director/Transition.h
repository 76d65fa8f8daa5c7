#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the change from the running (outgoing) scene to an incoming one and is the
// running scene while it lasts. It retains both scenes (an empty outgoing scene, entered at once,
// when none runs). When the director shows it, start(): the transition enters, the dispatcher is
// switched off, the outgoing scene gets onExitStarting and the incoming scene is entered. It draws
// the outgoing scene, the incoming one on top, then its own children. A subclass runs its effect
// from start() and calls finish(), which resets both scenes' position, scale and rotation and on
// the next tick hands the incoming scene to the director. When the director then ends the
// transition, stop(): the dispatcher is switched on, the outgoing scene exits and is cleaned up,
// and the incoming scene gets onEnterFinished without being entered again.
class Transition : public Scene {
  public:
    // A transition with no effect of its own: finish() ends it. Null when `incoming` is null or is
    // the running scene.
    static Transition* create(float duration, Scene* incoming);
    virtual bool initWithDuration(float duration, Scene* incoming);

    bool isTransition() const override { return true; }
    float duration() const { return duration_; }
    Scene* incomingScene() const { return incoming_.get(); }
    Scene* outgoingScene() const { return outgoing_.get(); }

    void onEnter() final;
    void onExit() final;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) override;

    // The incoming scene shows, the outgoing one hides.
    void hideOutShowIn();
    // Resets both scenes, shows the incoming one, and on the next tick lets the director make it
    // the running scene (which ends the transition).
    void finish();

  protected:
    // What happens when the transition starts and stops being shown. Overrides call the base
    // version first.
    virtual void start();
    virtual void stop();

  private:
    void handOver(float dt);

    float duration_ = 0;
    Retained<Scene> incoming_;
    Retained<Scene> outgoing_;
};

}  // namespace engine
