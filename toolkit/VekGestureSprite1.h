#pragma once

#include "toolkit/VekGestureSprite.h"

// The face-painting twin of VekGestureSprite: pinches no larger than S, and gestures only in
// face painting's fourth phase.
class VekGestureSprite1 : public VekGestureSprite {
  public:
    static VekGestureSprite1* create(const std::string& file);
    static VekGestureSprite1* create(const std::string& file, const std::string& closeFile);

    VekGestureSprite1();

  protected:
    bool gesturesActive() const override;
};
