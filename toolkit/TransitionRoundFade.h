#pragma once

#include "engine/base/Color.h"
#include "engine/director/Transition.h"

// The round-fade scene change: a picture above both scenes closes from 17 times its size to its
// own size over the first half, the scenes swap, and it opens again over the second half.
class TransitionRoundFade : public engine::Transition {
  public:
    static constexpr const char* kPicture = "TransitionRoundFade.png";
    static constexpr int kPictureTag = static_cast<int>(0xFADEFADEu);
    static constexpr int kPictureZ = 2;
    static constexpr float kOpenScale = 17.0f;
    static constexpr float kClosedScale = 1.0f;

    // Null when the incoming scene is missing or already running.
    static TransitionRoundFade* create(float duration, engine::Scene* scene);
    // The colour changes nothing on screen.
    static TransitionRoundFade* create(float duration, engine::Scene* scene, engine::Rgb color);
    bool initWithDuration(float duration, engine::Scene* scene, engine::Rgb color);
    bool initWithDuration(float duration, engine::Scene* scene) override;

  protected:
    void start() override;
    void stop() override;

  private:
    engine::Rgba color_{0, 0, 0, 0};
};
