#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// One recorded call to the audio engine. `id` is the effect id returned or addressed (0 where
// none); `value` is the volume set, or for a play the volume it starts at (0 elsewhere).
struct AudioCall {
    std::string call;
    std::string file;
    uint32_t id = 0;
    float value = 0;
    bool loop = false;
    constexpr bool operator==(const AudioCall&) const = default;
};

// Stand-in audio engine: nothing is decoded or played. It keeps the state the game observes and
// records every call, so tests and the host's script runner can read what was played.
// Effects have no length: a started effect counts as playing until it is stopped.
class AudioEngine {
  public:
    static AudioEngine& instance();

    // An empty file name changes nothing (the call is still recorded).
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    // Clamped to [0, 1]; kept across stop and play.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const { return !music_.empty(); }
    // The file now playing, or empty.
    const std::string& backgroundMusic() const { return music_; }
    bool backgroundMusicLoops() const { return musicLoops_; }

    // Returns a new id, never 0 and never reused; an empty file name starts nothing and returns 0.
    uint32_t playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    // Unknown, stopped and 0 ids are ignored.
    void stopEffect(uint32_t id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Clamped to [0, 1]. Effects started at volume 0 still count as played.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    bool isEffectPlaying(uint32_t id) const;
    bool isEffectPaused(uint32_t id) const;
    size_t activeEffectCount() const { return effects_.size(); }

    // The latest calls, oldest first (the record keeps the last kRecordLimit calls).
    static constexpr size_t kRecordLimit = 10000;
    const std::deque<AudioCall>& calls() const { return calls_; }
    // Whether music or an effect was ever started from this file since the last reset.
    bool played(std::string_view file) const;
    // Forgets state and record; ids keep counting so none is ever handed out twice.
    void reset();

  private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    void record(std::string_view call, std::string_view file, uint32_t id, float value, bool loop);

    std::string music_;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    uint32_t lastId_ = 0;
    std::map<uint32_t, Effect> effects_;
    std::set<std::string, std::less<>> played_;
    std::deque<AudioCall> calls_;
};

}  // namespace engine
