#pragma once

#include <new>
#include <string>

#include "engine/actions/TimedAction.h"
#include "engine/base/Retained.h"
#include "engine/skeleton/SkeletonNode.h"

// A duration-0 action that changes track 0 of the skeleton node it was made with (not its
// target) at its first step. The animation name is copied.
class SkeletonTrackAction : public engine::TimedAction {
  public:
    bool initWithAniamtion(engine::SkeletonNode* skeleton, const std::string& name, bool loop);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

  protected:
    template <typename T>
    static T* createWith(engine::SkeletonNode* skeleton, const std::string& name, bool loop) {
        auto* action = new (std::nothrow) T();
        return engine::autoreleaseIfInitialised(
            action, action && action->initWithAniamtion(skeleton, name, loop));
    }
    virtual void play(engine::SkeletonNode& skeleton, const std::string& name, bool loop) = 0;

  private:
    engine::Retained<engine::SkeletonNode> skeleton_;
    std::string name_;
    bool loop_ = false;
    bool played_ = false;
};
