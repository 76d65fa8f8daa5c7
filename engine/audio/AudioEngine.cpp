/*
 * Keeps the music and effect state that callers can query, and logs play, stop, pause, resume and
 * volume calls through record(). A started effect lives in effects_ under its id until it is
 * stopped, while its file name stays in played_ until reset(). The queries read these containers
 * and log nothing. No method takes a lock, so calls from several threads need outside ordering.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine audio;
    return audio;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", file, 0, musicVolume_, loop);
    if (file.empty()) {
        return;
    }
    music_ = file;
    musicLoops_ = loop;
    played_.insert(file);
}

void AudioEngine::stopBackgroundMusic() {
    // Logged before the clear, because music_ supplies the file name of the entry.
    record("stopBackgroundMusic", music_, 0, 0, false);
    music_.clear();
    musicLoops_ = false;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before logging, so a request for 1.5 is recorded as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    record("setBackgroundMusicVolume", "", 0, musicVolume_, false);
}

uint32_t AudioEngine::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/,
                                 float /*gain*/) {
    uint32_t id = 0;
    if (!file.empty()) {
        // The counter is raised first, so the first id is 1 and 0 stays free to mean that nothing
        // started.
        id = ++lastId_;
        effects_[id] = Effect{file, loop, false};
        played_.insert(file);
    }
    record("playEffect", file, id, effectsVolume_, loop);
    return id;
}

void AudioEngine::stopEffect(uint32_t id) {
    const auto it = effects_.find(id);
    // Looked up and logged before the erase, since the entry takes its file name from the effect;
    // an unknown id is logged with an empty name.
    record("stopEffect", it == effects_.end() ? "" : it->second.file, id, 0, false);
    if (it != effects_.end()) {
        effects_.erase(it);
    }
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects", "", 0, 0, false);
    effects_.clear();
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects", "", 0, 0, false);
    for (auto& [id, effect] : effects_) {
        effect.paused = true;
    }
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects", "", 0, 0, false);
    for (auto& [id, effect] : effects_) {
        effect.paused = false;
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    record("setEffectsVolume", "", 0, effectsVolume_, false);
}

bool AudioEngine::isEffectPlaying(uint32_t id) const {
    const auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

bool AudioEngine::isEffectPaused(uint32_t id) const {
    const auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

bool AudioEngine::played(std::string_view file) const {
    return played_.contains(file);
}

void AudioEngine::reset() {
    music_.clear();
    musicLoops_ = false;
    musicVolume_ = 1;
    effectsVolume_ = 1;
    effects_.clear();
    played_.clear();
    calls_.clear();
}

void AudioEngine::record(std::string_view call, std::string_view file, uint32_t id, float value,
                         bool loop) {
    calls_.push_back(AudioCall{std::string(call), std::string(file), id, value, loop});
    // Calls arrive one at a time, so dropping a single oldest entry is enough to restore the
    // limit.
    if (calls_.size() > kRecordLimit) {
        calls_.pop_front();
    }
}

}  // namespace engine
