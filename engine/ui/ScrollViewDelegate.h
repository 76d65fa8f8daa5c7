#pragma once

namespace engine {

class ScrollView;

// Told about a scroll view's changes; the view does not own its delegate.
class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    // The content offset changed, from code or from a drag.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

}  // namespace engine
