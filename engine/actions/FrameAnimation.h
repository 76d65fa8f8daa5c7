#pragma once

#include "engine/actions/FrameList.h"
#include "engine/actions/TimedAction.h"
#include "engine/base/Retained.h"

namespace engine {

// Shows the frames of a list on a sprite target, one after another. When it ends or is
// stopped, the sprite keeps the frame it shows: the original frame is not restored.
class FrameAnimation : public TimedAction {
  public:
    // Null without a list.
    static FrameAnimation* create(FrameList* frames);
    bool initWithFrames(FrameList* frames);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FrameList* frames() const { return frames_.get(); }

  private:
    Retained<FrameList> frames_;
    long shown_ = -1;
};

}  // namespace engine
