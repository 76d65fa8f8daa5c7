/*
 * Ties one sound effect to the life of a timed action. initWithFile() stores what to play,
 * startWithTarget() plays it and keeps the engine's id, and stop() uses that id to end the same
 * effect.
 */
#include "toolkit/SoundAction.h"

#include <new>

#include "engine/audio/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    auto* action = new (std::nothrow) SoundAction();
    return engine::autoreleaseIfInitialised(action,
                                            action && action->initWithFile(file, duration, loop));
}

bool SoundAction::initWithFile(const std::string& file, float duration, int loop) {
    if (!initWithDuration(duration)) {
        return false;
    }
    // A caller may pass this action's own getFileName(), in which case file_ already holds the
    // name.
    if (&file != &file_) {
        file_ = file;
    }
    loop_ = loop;
    return true;
}

SoundAction* SoundAction::clone() const {
    return create(file_, duration(), loop_);
}

// Reversing gives the same forward sound.
SoundAction* SoundAction::reverse() const {
    return clone();
}

void SoundAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    // Any nonzero loop value asks for looping, so -1 and 3 act alike.
    id_ = engine::AudioEngine::instance().playEffect(file_, loop_ != 0, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    engine::TimedAction::stop();
    engine::AudioEngine::instance().stopEffect(id_);
}
