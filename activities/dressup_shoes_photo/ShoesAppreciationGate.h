#pragma once

#include "activities/dressup_shoes_photo/ShoesSceneSteps.h"

// The shoe designer's appreciation lines: one at most every 1.5 s. The scene reopens the gate
// from its own `setTrueAppritiationSound`, scheduled here when a line goes through.
class ShoesAppreciationGate {
  public:
    static constexpr float kPause = 1.5f;

    bool isOpen() const { return open_; }
    void open() { open_ = true; }

    // While open: closes, plays `voice` (nothing for null) and schedules the reopening; true.
    // While closed: nothing, false.
    template <class Scene>
    bool pass(Scene* scene, const char* voice) {
        if (!open_) {
            return false;
        }
        open_ = false;
        if (voice) {
            shoes::playVoice(voice);
        }
        scene->scheduleOnce(&Scene::setTrueAppritiationSound, kPause);
        return true;
    }

  private:
    bool open_ = true;
};
