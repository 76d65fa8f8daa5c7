#pragma once

#include "engine/base/Retained.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

// Window-sized layer: anchor (0.5, 0.5) used only as the pivot of scale and rotation, position
// (0, 0) at the lower-left corner. The touch and keypad switches drive the layer's own default
// listeners, which claim nothing; they never gate other listeners bound to the layer.
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void setKeypadEnabled(bool enabled);

  private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    Retained<TouchListener> touchListener_;
    Retained<KeyListener> keyListener_;
};

}  // namespace engine
