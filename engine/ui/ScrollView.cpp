/*
 * Moves a container node behind a view-sized window by touch and clips its drawing to that window.
 * The touch callbacks made in initWithViewSize pass finger moves to dragBy, which clamps the new
 * offset and hands it to setContentOffset, where the delegate is told. The offset is not stored
 * apart: it is the container's position.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <new>

#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/ui/ListenerBinding.h"

namespace engine {

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    return autoreleaseIfInitialised(view, view && view->initWithViewSize(viewSize, container));
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!init()) {
        return false;
    }
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Vec2(0, 0));
    // Sizes the view itself; the overridden setContentSize would size the container instead.
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());

    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](Touch* touch, Event*) {
        // A drag whose end the dispatcher dropped is over.
        dragging_ = dragging_ && listener_->claims(dragTouch_);
        // While one finger drags, a second one is refused.
        if (dragging_ || !containsWorldPoint(touch->location())) {
            return false;
        }
        dragging_ = true;
        dragTouch_ = touch->id();
        return true;
    };
    listener->onMoved = [this](Touch* touch, Event*) {
        dragBy(touch->previousLocation(), touch->location());
    };
    listener->onEnded = [this](Touch*, Event*) { dragging_ = false; };
    listener_ = listener;
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) {
        return;
    }
    if (container_) {
        removeChild(container_, true);
    }
    container_ = container;
    // With the anchor honoured and set to (0, 0), the position is the container's lower-left
    // corner, which the offset limits rely on.
    container_->setIgnoreAnchorForPosition(false);
    container_->setAnchorPoint(Vec2(0, 0));
    container_->setPosition(0, 0);
    addChild(container_);
}

void ScrollView::setContentSize(Size size) {
    if (container_) {
        container_->setContentSize(size);
    }
}

Size ScrollView::containerSize() const {
    return container_ ? container_->contentSize() : Size();
}

Vec2 ScrollView::contentOffset() const {
    return container_ ? container_->position() : Vec2();
}

void ScrollView::setContentOffset(Vec2 offset) {
    if (!container_) {
        return;
    }
    // No clamping here; only dragBy limits the offset.
    container_->setPosition(offset);
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

// A view 100 wide over content 300 wide gives -200. Content 60 wide gives min(40, 0) = 0, so both
// limits are 0 and a drag cannot move it. The result never exceeds 0, which keeps the clamp bounds
// in dragBy in order.
Vec2 ScrollView::minContainerOffset() const {
    const Size view = viewSize();
    const Size content = containerSize();
    const float width = content.width * (container_ ? container_->scaleX() : 1);
    const float height = content.height * (container_ ? container_->scaleY() : 1);
    return {std::min(view.width - width, 0.0f), std::min(view.height - height, 0.0f)};
}

bool ScrollView::isTouchEnabled() const {
    return listener_ && listener_->isEnabled();
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (listener_) {
        listener_->setEnabled(enabled);
    }
    if (!enabled) {
        // Clears the drag, since a flag left set could make onBegan refuse a later touch.
        dragging_ = false;
    }
}

void ScrollView::dragBy(Vec2 worldFrom, Vec2 worldTo) {
    // Both points are converted first, so the delta is in the view's own units: in a view scaled
    // by 2, a world move of 10 shifts the content by 5.
    Vec2 delta = toNodeSpace(worldTo) - toNodeSpace(worldFrom);
    if (direction_ == Direction::Horizontal) {
        delta.y = 0;
    } else if (direction_ == Direction::Vertical) {
        delta.x = 0;
    }
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    const Vec2 moved = contentOffset() + delta;
    // Both axes are clamped, even the locked one, so the first drag pulls back an offset that code
    // had set outside the limits.
    setContentOffset({std::clamp(moved.x, low.x, high.x), std::clamp(moved.y, low.y, high.y)});
}

bool ScrollView::containsWorldPoint(Vec2 worldPoint) const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    const Size view = viewSize();
    return Rect(0, 0, view.width, view.height).containsPoint(toNodeSpace(worldPoint));
}

bool ScrollView::isWorldPointShown(const Node* node, Vec2 worldPoint) {
    // Starts at the parent, so a scroll view passed as `node` is not tested against its own
    // rectangle. With nested views the point must lie inside every clipping one.
    for (const Node* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(up);
        if (view && view->clipping_) {
            const Size size = view->viewSize();
            if (!Rect(0, 0, size.width, size.height).containsPoint(view->toNodeSpace(worldPoint))) {
                return false;
            }
        }
    }
    return true;
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) {
    if (!isVisible()) {
        return;
    }
    // When the renderer cannot begin a clip, the children are still drawn, just unclipped, and
    // endClip is not called.
    if (!clipping_ || !renderer.beginClip(1)) {
        Node::visit(renderer, parentToWorld, flags);
        return;
    }
    const Size view = viewSize();
    const QuadMaterial mask{nullptr,
                            ShaderCache::instance().program(ShaderCache::kPositionTextureColor),
                            nullptr, BlendFunc::premultiplied()};
    // The mask has to be drawn between beginClip and beginClippedContent. It needs the view's own
    // transform multiplied in, whereas Node::visit is given the parent's.
    renderer.drawQuad(Quad::make(parentToWorld * nodeToParentTransform(),
                                 Rect(0, 0, view.width, view.height), 0, 0, 1, 1, Rgba{}),
                      mask, globalZOrder());
    renderer.beginClippedContent(false);
    Node::visit(renderer, parentToWorld, flags);
    renderer.endClip();
}

void ScrollView::onEnter() {
    bindListener(listener_.get(), this);
    Node::onEnter();
}

}  // namespace engine
