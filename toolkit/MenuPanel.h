#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/scene/Menu.h"

// A menu that lets touches through to the layers below. It fires the item under a finger as
// soon as the finger goes down, lets the selection follow the finger, and fires the selected
// item again when the finger lifts after a tap: no sideways travel, or at most 9 units while
// the lift lies away from the window's left and right edges.
class MenuPanel : public engine::Menu {
  public:
    // Items ended by a null item.
    static MenuPanel* create(engine::MenuItem* item, ...);
    static MenuPanel* createWithItems(engine::MenuItem* firstItem, va_list args);
    static MenuPanel* createWithArray(const std::vector<engine::MenuItem*>& items);
    static MenuPanel* create();
    bool initWithArray(const std::vector<engine::MenuItem*>& items);

    bool touchBegan(engine::Vec2 location) override;
    void touchMoved(engine::Vec2 location) override;
    void touchEnded(engine::Vec2 location) override;
    void touchCancelled() override;
    void onExit() override;

    // Whether a lift at `endX` (whole units) and GL x `glX` after a touch down at `beginX` fires.
    static bool isTap(int32_t beginX, int32_t endX, float glX);

    engine::MenuItem* trackedItem() const { return selected_.get(); }
    bool isTracking() const { return tracking_; }

  private:
    void select(engine::MenuItem* item);
    void endTracking();

    engine::Vec2 touchPoint_;
    engine::Vec2 endPoint_;
    int32_t beginX_ = 0;
    int32_t endX_ = 0;
    int32_t movedX_ = 0;
    bool tracking_ = false;
    int trackedTouch_ = -1;
    engine::Retained<engine::MenuItem> selected_;
};
