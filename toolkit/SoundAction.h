#pragma once

#include <cstdint>
#include <string>

#include "engine/actions/TimedAction.h"

// Plays a sound effect for the action's duration: started when the action starts, stopped when
// it ends or is removed early.
class SoundAction : public engine::TimedAction {
  public:
    // Null when the duration cannot be set.
    static SoundAction* create(const std::string& file, float duration, int loop);
    bool initWithFile(const std::string& file, float duration, int loop);

    const std::string& getFileName() const { return file_; }
    // The id the audio engine gave the effect (0 before the start).
    uint32_t getID() const { return id_; }
    // The loop value.
    int getIDD() const { return loop_; }

    // New actions with the same file, duration and loop.
    SoundAction* clone() const;
    SoundAction* reverse() const;

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float) override {}

  private:
    std::string file_;
    uint32_t id_ = 0;
    int loop_ = 0;
};
