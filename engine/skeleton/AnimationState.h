#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string_view>

#include "engine/skeleton/Animation.h"

namespace engine {

class Skeleton;
class SkeletonData;

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    // For a queued entry: seconds of the previous entry after which it starts; 0 or less counts
    // from the end of the previous entry's (first) play-through.
    double delay = 0;
    double time = 0;  // seconds played
    // A non-looping entry that reached its end (it stays current, holding its last pose).
    bool finished() const;
};

// Animation tracks, each with a current entry and a queue behind it. Tracks apply in index order,
// so a higher track overrides the bones and slots it keys.
class AnimationState {
  public:
    // Calls naming a track at or above this are ignored.
    static constexpr size_t kMaxTracks = 16;

    explicit AnimationState(const SkeletonData& data) : data_(&data) {}

    // Replaces the track's current entry and clears its queue. Null (track unchanged) for an
    // unknown name or track.
    const TrackEntry* setAnimation(size_t track, std::string_view name, bool loop);
    // Queues behind the track's last entry, or starts at once on an empty track. Null (nothing
    // queued) for an unknown name or track.
    const TrackEntry* addAnimation(size_t track, std::string_view name, bool loop, double delay);
    // Null for an empty track. Valid until this track next changes.
    const TrackEntry* current(size_t track) const;
    bool hasQueued(size_t track) const;
    void clearTrack(size_t track);
    void clearTracks();

    // Advances every track; a queued entry starts once its predecessor reaches its start time,
    // and carries the time past that point.
    void update(double dt);
    // Resets the bones to the setup pose and poses them from every track.
    void apply(Skeleton& skeleton) const;

  private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
    };

    // Null for an unknown animation or track.
    Track* track(size_t index, std::string_view name, const Animation*& animation);
    static void advance(Track& t, double dt);

    const SkeletonData* data_;
    // Fixed, so that entries handed out stay put when other tracks are used.
    std::array<Track, kMaxTracks> tracks_;
};

}  // namespace engine
