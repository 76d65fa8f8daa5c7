/*
 * Plays animations per track and poses a skeleton from the current entries. update() moves the
 * clocks and promotes queued entries; apply() reads those clocks without changing them. New
 * entries look their animation up in the skeleton data, which is held by pointer and has to
 * outlive this state.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

// The engine's rule for "reaches d": elapsed >= d - 1e-4, so that sums of 1/60 land on time.
constexpr double kTimeEpsilon = 1e-4;

// After a 2 s animation, delay 0.5 gives 0.5, delay 0 gives 2, delay -0.5 gives 1.5, and delay -3
// is clamped to 0.
double startTime(const TrackEntry& previous, const TrackEntry& next) {
    return next.delay > 0 ? next.delay : std::max(0.0, previous.animation->duration() + next.delay);
}

double poseTime(const TrackEntry& e) {
    const double duration = e.animation->duration();
    // A 2 s loop at 5 s poses at 1 s; the duration check avoids fmod by zero, which yields NaN.
    if (e.loop && duration > 0) {
        return std::fmod(e.time, duration);
    }
    return std::min(e.time, duration);
}

}  // namespace

bool TrackEntry::finished() const {
    return !loop && time >= animation->duration() - kTimeEpsilon;
}

const TrackEntry* AnimationState::setAnimation(size_t index, std::string_view name, bool loop) {
    const Animation* animation = nullptr;
    Track* t = track(index, name, animation);
    if (!t) {
        return nullptr;
    }
    t->queue.clear();
    t->current = TrackEntry{animation, loop, 0, 0};
    return &*t->current;
}

const TrackEntry* AnimationState::addAnimation(size_t index, std::string_view name, bool loop,
                                               double delay) {
    const Animation* animation = nullptr;
    Track* t = track(index, name, animation);
    if (!t) {
        return nullptr;
    }
    if (!t->current) {
        t->current = TrackEntry{animation, loop, delay, 0};
        return &*t->current;
    }
    // The pointer returned refers to the queue element, so it ends when advance() copies the entry
    // into `current` and pops it.
    t->queue.push_back(TrackEntry{animation, loop, delay, 0});
    return &t->queue.back();
}

const TrackEntry* AnimationState::current(size_t index) const {
    return index < tracks_.size() && tracks_[index].current ? &*tracks_[index].current : nullptr;
}

bool AnimationState::hasQueued(size_t index) const {
    return index < tracks_.size() && !tracks_[index].queue.empty();
}

void AnimationState::clearTrack(size_t index) {
    if (index < tracks_.size()) {
        tracks_[index] = Track();
    }
}

void AnimationState::clearTracks() {
    tracks_.fill(Track());
}

void AnimationState::update(double dt) {
    for (Track& t : tracks_) {
        advance(t, dt);
    }
}

void AnimationState::advance(Track& t, double dt) {
    if (!t.current) {
        return;
    }
    t.current->time += dt;
    // One long step can pass several entries. If the current one is due to end at 1 s and the next
    // two have delays 0 and 0.5, a step of 2 s carries 1 s into the first and 0.5 s into the
    // second.
    while (!t.queue.empty()) {
        const double start = startTime(*t.current, t.queue.front());
        if (t.current->time < start - kTimeEpsilon) {
            break;
        }
        // The start test passes up to 1e-4 s early, so the clamp keeps the new clock from starting
        // below 0.
        const double carried = std::max(0.0, t.current->time - start);
        t.current = t.queue.front();
        t.queue.pop_front();
        t.current->time = carried;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Timelines write just the properties they key; without this reset, bones would keep values
    // from an animation no longer playing.
    skeleton.setBonesToSetupPose();
    for (const Track& t : tracks_) {
        if (t.current) {
            t.current->animation->apply(skeleton, poseTime(*t.current));
        }
    }
    skeleton.updateWorldTransform();
}

AnimationState::Track* AnimationState::track(size_t index, std::string_view name,
                                             const Animation*& animation) {
    // `animation` is set even when the index is too high, so callers go by the returned pointer.
    animation = data_->findAnimation(name);
    if (!animation || index >= kMaxTracks) {
        return nullptr;
    }
    return &tracks_[index];
}

}  // namespace engine
