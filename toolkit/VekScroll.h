#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class MenuItem;
class Touch;
class TouchListener;
}  // namespace engine
class VekScrollingMenu;

enum class SlideDirection1 : int32_t { Vertical = 0, Horizontal = 1 };

// A strip of menu items dragged along one axis, thrown, and paged to either end. Each item
// carries a badge picture, hidden until a lock shows it. The strip's listener never swallows.
class VekScroll : public engine::Layer {
  public:
    // Autoreleased; null when the initialisation fails.
    static VekScroll* create(const std::vector<engine::MenuItem*>& items, int padding,
                             engine::Vec2 position, SlideDirection1 direction);
    bool init(const std::vector<engine::MenuItem*>& items, int padding, engine::Vec2 position,
              SlideDirection1 direction);

    // To the far end of the strip (0.1 s).
    void moveToNextPage();
    // Back to the start of the strip (0.1 s).
    void moveToPreviousPage();
    void resetPosition();
    void applyHidden(bool hidden);
    void touchOff(bool off);
    void offScrolling(bool off);
    int fetchCount() const { return static_cast<int>(count_); }
    // Shows the badges of items from..to, counted from 1; indices past the items are ignored.
    void addLock(int from, int to);
    // Hides the badge at the index, counted from 0; an index past the items is ignored.
    void removeLock(int index);
    void removeLocks();

    void onExit() override;

    VekScrollingMenu* menu() const { return menu_; }
    engine::MenuItem* badge(int index) const;
    float halfLengthAcross() const { return halfAcross_; }
    float halfLengthDown() const { return halfDown_; }

  private:
    // The layer's own init() stays reachable but is not the strip's way in.
    using engine::Layer::init;

    void moveMenu(float duration, engine::Vec2 to);
    // The strip's extent across its axis around the anchor, half an item (`reach` 0.5) or a
    // whole item (`reach` 1) each way.
    bool inBand(engine::Vec2 point, float reach);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void throwMenu(float delta, bool horizontal);

    std::vector<engine::MenuItem*> badges_;
    engine::Vec2 lastTouch_;
    engine::Vec2 anchor_;
    SlideDirection1 direction_ = SlideDirection1::Vertical;
    VekScrollingMenu* menu_ = nullptr;
    engine::TouchListener* listener_ = nullptr;
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float padding_ = 0;
    float count_ = 0;
    float halfAcross_ = 0;
    float halfDown_ = 0;
    float bandLow_ = 0;
    float bandHigh_ = 0;
    bool touchOff_ = false;
    bool inBand_ = false;
    bool scrollingOff_ = false;
    float lastDeltaX_ = 0;
    float lastDeltaY_ = 0;
};
