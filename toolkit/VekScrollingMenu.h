#pragma once

#include <vector>

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/scene/Menu.h"

// The menu of a VekScroll strip. It lets touches through to the strip's own listener, lets the
// selection follow the finger, and fires the selected item on release only when the finger
// barely travelled and lifted near the middle of the window, or did not move sideways at all.
class VekScrollingMenu : public engine::Menu {
  public:
    // Autoreleased, as the engine's menu.
    static VekScrollingMenu* create();
    static VekScrollingMenu* createWithItems(const std::vector<engine::MenuItem*>& items);
    static VekScrollingMenu* createWithArray(const std::vector<engine::MenuItem*>& items);
    bool initWithArray(const std::vector<engine::MenuItem*>& items);

    bool touchBegan(engine::Vec2 location) override;
    void touchMoved(engine::Vec2 location) override;
    void touchEnded(engine::Vec2 location) override;
    // Handled as a lift where the finger last was.
    void touchCancelled() override;

  private:
    bool firesAt(float endX) const;
    void select(engine::MenuItem* item);

    engine::Retained<engine::MenuItem> selected_;
    // x where the touch began and where it last moved (kept from touch to touch), and the last
    // point, for a cancel.
    float beganX_ = 0;
    float movedX_ = 0;
    engine::Vec2 lastPoint_;
    engine::Size window_;
};
