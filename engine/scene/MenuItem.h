#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A button inside a Menu. Anchor (0.5, 0.5). The menu selects it while a finger rests on it
// and activates it when the finger lifts over it. Items run no actions of their own.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem* sender)>;

    // Autoreleased; the callback may be empty (the item still takes taps).
    static MenuItem* create(Callback callback = {});
    bool init() override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void selected();
    virtual void unselected();
    // Runs the callback when the item is enabled.
    virtual void activate();

    // Whether `worldPoint` falls on the item: inside (0, 0, content size) in its own space.
    bool containsWorldPoint(Vec2 worldPoint) const;

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
