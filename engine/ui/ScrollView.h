#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TouchListener;

// Shows a window of `viewSize` onto a container node; the content offset is the container's
// position. Positioned by its lower-left corner (anchor ignored). It draws its children only
// inside the view rectangle, and menus inside it take no touch outside that rectangle. An
// offset set from code stays as set; a drag moves the container along the direction and
// clamps the offset into [viewSize - containerSize, 0]. A drag that begins inside the view is
// claimed and swallowed.
class ScrollView : public Node {
  public:
    enum class Direction { Horizontal, Vertical, Both };

    // Autoreleased. Without a container, an empty node is made.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool initWithViewSize(Size viewSize, Node* container);

    Size viewSize() const { return Node::contentSize(); }
    void setViewSize(Size size) { Node::setContentSize(size); }
    Node* container() const { return container_; }
    // Replaces the container; the new one sits at offset (0, 0) with anchor (0, 0).
    void setContainer(Node* container);
    // The container's size, as scroll views take it; the view keeps its own size.
    void setContentSize(Size size) override;
    Size containerSize() const;

    Vec2 contentOffset() const;
    void setContentOffset(Vec2 offset);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_; }
    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled);
    bool isClippingToBounds() const { return clipping_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isDragging() const { return dragging_; }

    // Inside the view rectangle of a visible view whose ancestors are all visible.
    bool containsWorldPoint(Vec2 worldPoint) const;
    // False when a scroll view above `node` does not show `worldPoint`.
    static bool isWorldPointShown(const Node* node, Vec2 worldPoint);

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) override;

  private:
    void dragBy(Vec2 worldFrom, Vec2 worldTo);

    Node* container_ = nullptr;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool clipping_ = true;
    bool dragging_ = false;
    Retained<TouchListener> listener_;
    int dragTouch_ = -1;
};

}  // namespace engine
