#pragma once

#include <vector>

#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class TouchListener;

// A window-sized holder of menu items, at the window centre by default with its anchor ignored
// for position; colour and opacity cascade to the items. It claims and swallows a touch that
// begins on an enabled, visible item while the menu is enabled and visible and every ancestor
// is visible, and claims nothing otherwise. The item is selected while the finger stays on it
// and activated when the finger lifts over it.
class Menu : public Layer {
  public:
    static constexpr float kDefaultPadding = 5;

    // Autoreleased; null entries are skipped. Items go in at z = their index.
    static Menu* create(const std::vector<MenuItem*>& items = {});
    bool initWithItems(const std::vector<MenuItem*>& items);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Centres the children on the menu's origin, first at the top (or at the left), each step
    // the child's size times its scale plus the padding.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    // Enabled and visible, with every ancestor visible.
    bool acceptsTouches() const;
    // The top-most enabled, visible item under `worldPoint`, where no scroll view above the
    // menu hides that point; null when none.
    MenuItem* itemForTouch(Vec2 worldPoint) const;
    // The item the current touch began on; null when no touch is tracked.
    MenuItem* selectedItem() const { return selectedItem_.get(); }

    // The menu's own listener (claiming and swallowing), bound to the menu.
    TouchListener* touchListener() const { return listener_.get(); }
    // The listener's handlers, which a menu of another behaviour overrides; locations in world
    // (GL design) coordinates.
    virtual bool touchBegan(Vec2 location);
    virtual void touchMoved(Vec2 location);
    virtual void touchEnded(Vec2 location);
    virtual void touchCancelled();

    void onEnter() override;
    void onExit() override;

  private:
    void endTracking();

    bool enabled_ = true;
    Retained<MenuItem> selectedItem_;
    Retained<TouchListener> listener_;
    int trackedTouch_ = -1;
};

}  // namespace engine
