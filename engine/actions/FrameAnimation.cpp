/*
 * Turns the progress of a timed run into a frame index and hands the sprite a new frame only when
 * that index changes.
 */
#include "engine/actions/FrameAnimation.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/scene/Sprite.h"

namespace engine {

FrameAnimation* FrameAnimation::create(FrameList* frames) {
    auto* action = frames ? new (std::nothrow) FrameAnimation() : nullptr;
    return autoreleaseIfInitialised(action, action && action->initWithFrames(frames));
}

bool FrameAnimation::initWithFrames(FrameList* frames) {
    frames_ = frames;
    return initWithDuration(frames->duration());
}

void FrameAnimation::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // No step has index -1, so the first update of each run sets a frame.
    shown_ = -1;
}

void FrameAnimation::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = frames_->frames();
    if (!sprite || frames.empty()) {
        return;
    }
    const long count = static_cast<long>(frames.size());
    const long total = count * static_cast<long>(std::max(frames_->loops(), 1u));
    // Frame k shows once the elapsed time reaches k delays, with the scheduler's tolerance.
    const double delay = frames_->delayPerFrame();
    const double elapsed = static_cast<double>(t) * duration();
    // With 4 frames, 2 loops and a delay of 0.1, an elapsed 0.55 gives step 5, which is frame 1 of
    // the second loop. Without a delay the last step shows at once.
    const long reached =
        delay > 0 ? static_cast<long>(std::floor((elapsed + kTolerance) / delay)) : total - 1;
    // At t = 1 the division gives total, one past the last step.
    const long step = std::clamp(reached, 0L, total - 1);
    if (step != shown_) {
        shown_ = step;
        sprite->setSpriteFrame(frames[static_cast<size_t>(step % count)].get());
    }
}

}  // namespace engine
