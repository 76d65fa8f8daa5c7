#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Root of a tree the director runs: window-sized, anchor (0.5, 0.5) ignored for position.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

    // A transition manages the swap itself: when the director makes it the running scene it leaves
    // the outgoing scene to it, and when the transition calls `Director::replaceScene(incoming)`
    // the director exits the transition and makes `incoming` the running scene without entering it
    // again (the transition has entered it and gives it `onEnterFinished`).
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
