/*
 * Holds the frames and timing that a frame animation plays, and works out the running time from
 * them on each call.
 */
#include "engine/actions/FrameList.h"

#include <new>

namespace engine {

FrameList* FrameList::create(float delayPerFrame, unsigned loops) {
    auto* list = new (std::nothrow) FrameList();
    if (list) {
        list->delayPerFrame_ = delayPerFrame;
        list->loops_ = loops;
    }
    return autoreleaseIfInitialised(list, list != nullptr);
}

FrameList* FrameList::createWithFiles(const std::vector<std::string>& files, float delayPerFrame,
                                      unsigned loops) {
    FrameList* list = create(delayPerFrame, loops);
    for (const std::string& file : files) {
        if (list) {
            list->addFrameWithFile(file);
        }
    }
    return list;
}

void FrameList::addFrame(SpriteFrame* frame) {
    // A null frame is dropped, so it adds neither an entry nor time to the duration.
    if (frame) {
        frames_.emplace_back(frame);
    }
}

void FrameList::addFrameWithFile(const std::string& file) {
    addFrame(SpriteFrame::createFromFile(file));
}

float FrameList::duration() const {
    // Computed from the current values: 4 frames at 0.1 s with 2 loops give 0.8 s.
    return delayPerFrame_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

}  // namespace engine
