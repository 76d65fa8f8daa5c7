#pragma once

#include <array>

#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

// The right panel of the second and third steps: ten item buttons on pages of four, four and
// two, each carrying an icon at its centre, and two pager buttons (usable at opacity 255, spent
// at 150).
class ShoesItemPager {
  public:
    static constexpr int kPerPage = 4;
    static constexpr int kLastPage = (shoes::kItemCount - 1) / kPerPage;
    static constexpr unsigned char kUsable = 255;
    static constexpr unsigned char kSpent = 150;

    // The panel layer at z 10 in `owner`, page 0 shown; icon i is the format filled with
    // first + i.
    void build(engine::Node* owner, const shoes::PagerLayout& layout, const char* iconFormat,
               int first);

    // The pager buttons' taps, with their sound; false when the button is spent or not hit.
    // `point` is in the panel layer's space.
    bool tapPageDown(engine::Vec2 point);
    bool tapPageUp(engine::Vec2 point);
    // Page 0: buttons 0 to 3 shown, the rest hidden, all white; page-down usable, page-up spent.
    void showFirstPage();
    // Every icon takes the format filled with first + i.
    void setIcons(const char* iconFormat, int first);

    int page() const { return page_; }
    engine::Layer* layer() const { return layer_; }
    engine::Sprite* panel() const { return panel_; }
    engine::Sprite* pageDown() const { return pageDown_; }
    engine::Sprite* pageUp() const { return pageUp_; }
    engine::Sprite* button(int i) const { return buttons_[i]; }
    engine::Sprite* icon(int i) const { return icons_[i]; }

  private:
    void turnTo(int page);

    engine::Layer* layer_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* pageDown_ = nullptr;
    engine::Sprite* pageUp_ = nullptr;
    std::array<engine::Sprite*, shoes::kItemCount> buttons_{};
    std::array<engine::Sprite*, shoes::kItemCount> icons_{};
    int page_ = 0;
};
