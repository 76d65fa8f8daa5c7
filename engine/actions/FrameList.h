#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Retained.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// The frames of a frame animation, shown for `delayPerFrame` seconds each, `loops` times over.
class FrameList : public Object {
  public:
    static FrameList* create(float delayPerFrame = 0, unsigned loops = 1);
    // Frames from single picture files; a picture that cannot be loaded is left out (the texture
    // cache logs it).
    static FrameList* createWithFiles(const std::vector<std::string>& files, float delayPerFrame,
                                      unsigned loops = 1);

    void addFrame(SpriteFrame* frame);
    void addFrameWithFile(const std::string& file);
    const std::vector<Retained<SpriteFrame>>& frames() const { return frames_; }
    float delayPerFrame() const { return delayPerFrame_; }
    void setDelayPerFrame(float delay) { delayPerFrame_ = delay; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Seconds for all frames and loops.
    float duration() const;

  private:
    std::vector<Retained<SpriteFrame>> frames_;
    float delayPerFrame_ = 0;
    unsigned loops_ = 1;
};

}  // namespace engine
