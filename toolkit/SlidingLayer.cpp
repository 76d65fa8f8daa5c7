/*
 * Moves a panel along one axis by drag, glide and spring-back, and stacks children on it in rows.
 * Touch callbacks shift the layer directly and mark whether a drag is under way. The per-frame
 * update measures the drag speed; after release it picks a bounce state, derives a velocity from
 * it and adds that to the position, in this order. Velocities are units per frame, as the elapsed
 * time is ignored.
 */
#include "toolkit/SlidingLayer.h"

#include <cmath>
#include <new>

#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"

int TAG_IS_TOUCH_ENABLED = 1;

namespace {

constexpr float kGlide = 0.96f;
constexpr float kEase = 0.25f;
constexpr float kStopSpeed = 0.1f;

}  // namespace

SlidingLayer* SlidingLayer::create(SlideDirection direction, engine::Size contentSize,
                                   engine::Rect touchRect, engine::Rgba color) {
    auto* layer = new (std::nothrow) SlidingLayer();
    return engine::autoreleaseIfInitialised(
        layer, layer && layer->initSlidingLayer(direction, contentSize, touchRect, color));
}

bool SlidingLayer::initSlidingLayer(SlideDirection direction, engine::Size contentSize,
                                    engine::Rect touchRect, engine::Rgba color) {
    if (!initWithColor(color, contentSize.width, contentSize.height)) {
        return false;
    }
    direction_ = direction;
    setContentSize(contentSize);
    touching_ = false;
    lastAxisPosition_ = 0;
    velocity_ = 0;
    bounceState_ = 0;
    childCount_ = 0;
    touchRect_ = touchRect;
    verticalMargin_ = static_cast<float>(0.025 * touchRect.size.height);
    horizontalMargin_ = static_cast<float>(0.04 * touchRect.size.width);
    if (direction_ == SlideDirectionVertical) {
        // Shows the top of the content first: a rectangle 400 high at y 0 with content 1000 high
        // starts at y -600, so the top edge sits at 400.
        setPosition(touchRect.origin.x, touchRect.size.height - contentSize.height);
    } else {
        setPosition(touchRect.origin);
    }
    scheduleUpdate();

    engine::EventDispatcher& dispatcher = engine::Director::instance().eventDispatcher();
    dispatcher.setEnabled(true);
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(*touch); };
    listener->onMoved = [this](engine::Touch* touch, engine::Event*) { touchMoved(*touch); };
    listener->onEnded = [this](engine::Touch*, engine::Event*) { touchEnded(); };
    // A cancelled drag ends like a lifted finger, so the layer never stays stuck mid-drag.
    listener->onCancelled = [this](engine::Touch*, engine::Event*) { touchEnded(); };
    dispatcher.addListener(listener, this);
    return true;
}

bool SlidingLayer::touchBegan(const engine::Touch& touch) {
    if (!touchRect_.containsPoint(touch.location())) {
        return false;
    }
    lastTouch_ = touch.location();
    return true;
}

void SlidingLayer::touchMoved(const engine::Touch& touch) {
    // Set on movement rather than on touch down, so a tap without movement does not interrupt a
    // glide.
    touching_ = true;
    const engine::Vec2 location = touch.location();
    engine::Vec2 p = position();
    if (direction_ == SlideDirectionVertical) {
        p.y += location.y - lastTouch_.y;
    } else {
        p.x += location.x - lastTouch_.x;
    }
    setPosition(p);
    lastTouch_ = location;
    TAG_IS_TOUCH_ENABLED = 2;
}

void SlidingLayer::touchEnded() {
    touching_ = false;
}

float SlidingLayer::axisPosition() const {
    return direction_ == SlideDirectionVertical ? positionY() : positionX();
}

void SlidingLayer::update(float) {
    // The multiplying decay only creeps toward zero, so a small leftover is cut off here. From
    // speed 10, with no bound in the way, it takes 113 frames of decay to get below the limit.
    if (velocity_ != 0 && std::fabs(velocity_) < kStopSpeed) {
        velocity_ = 0;
        bounceState_ = 0;
    }
    if (touching_) {
        bounceState_ = 0;
        // Half the distance moved since the last measurement becomes the release speed: 20 units
        // give 10. A finger held still brings it to 0, so letting go then causes no glide.
        velocity_ = (axisPosition() - lastAxisPosition_) * 0.5f;
        lastAxisPosition_ = axisPosition();
        return;
    }
    updateBounceState();
    updateVelocity();
    TAG_IS_TOUCH_ENABLED = 1;
    engine::Vec2 p = position();
    if (direction_ == SlideDirectionVertical) {
        p.y += velocity_;
    } else {
        p.x += velocity_;
    }
    setPosition(p);
}

void SlidingLayer::enterBounceState(int state) {
    // Zeroing the glide lets the pull start at once: updateVelocity skips it while the velocity
    // still points out of bounds.
    if (bounceState_ != state) {
        bounceState_ = state;
        velocity_ = 0;
    }
}

void SlidingLayer::updateBounceState() {
    const engine::Size size = contentSize();
    const engine::Rect& r = touchRect_;
    const engine::Vec2 p = position();
    if (direction_ == SlideDirectionVertical) {
        // Content at least as tall as the rectangle may rise until its bottom edge meets the
        // rectangle's bottom; shorter content is pulled back once its top edge passes the
        // rectangle's top.
        const bool tall = size.height >= r.size.height;
        if ((tall && p.y > r.origin.y) ||
            (!tall && p.y + size.height > r.origin.y + r.size.height)) {
            enterBounceState(1);
        } else if (p.y + size.height < r.origin.y + r.size.height) {
            enterBounceState(-1);
        }
    } else if (size.width >= r.size.width) {
        // A horizontal layer narrower than its rectangle has no rest position: it stays put.
        if (p.x > r.origin.x) {
            enterBounceState(2);
        } else if (p.x + size.width < r.origin.x + r.size.width) {
            enterBounceState(3);
        }
    }
}

void SlidingLayer::updateVelocity() {
    const engine::Size size = contentSize();
    const engine::Rect& r = touchRect_;
    const engine::Vec2 p = position();
    const float lowerY = size.height >= r.size.height ? r.origin.y : r.size.height - size.height;
    switch (bounceState_) {
        case 0:
            velocity_ *= kGlide;
            break;
        case 1:
            if (velocity_ <= 0) {
                // With the limit at 0 and the layer at 40, the velocities are -10, then -7.5, so
                // it moves to 30, then 22.5.
                velocity_ = (lowerY - p.y) * kEase;
            }
            break;
        case -1:
            if (velocity_ >= 0) {
                velocity_ = (r.origin.y + r.size.height - (p.y + size.height)) * kEase;
            }
            break;
        case 2:
            if (velocity_ <= 0) {
                velocity_ = (r.origin.x - p.x) * kEase;
            }
            break;
        case 3:
            if (velocity_ >= 0) {
                velocity_ = (r.origin.x + r.size.width - (p.x + size.width)) * kEase;
            }
            break;
        default:
            break;
    }
}

float SlidingLayer::stackedHeight(float start, float sign) const {
    float height = start;
    for (int tag = 0; tag < childCount_; ++tag) {
        // Uses the child's own content height, so later rows line up only if it matches the size
        // passed when the child was added.
        if (const engine::Node* child = getChildByTag(tag)) {
            height += sign * child->contentSize().height;
        }
    }
    return height;
}

void SlidingLayer::addChildWithSize(engine::Node* child, engine::Size size, Alignment alignment) {
    if (child == nullptr) {
        return;
    }
    bounceState_ = 0;
    // Example with margin 10, content 400, earlier children totalling 300 and a new one of 120:
    // needed is 440, so the content grows by 40 and the new row's centre lands at 440 - 10 - 60 -
    // 300 = 70.
    const float needed = stackedHeight(2 * verticalMargin_ + size.height, 1);
    engine::Size content = contentSize();
    if (content.height < needed) {
        const float grow = needed - content.height;
        content.height = needed;
        setContentSize(content);
        for (int tag = 0; tag < childCount_; ++tag) {
            if (engine::Node* earlier = getChildByTag(tag)) {
                // Positions count from the bottom edge, so earlier children move up with the top
                // edge to keep their distance from it.
                earlier->setPositionY(earlier->positionY() + grow);
            }
        }
    }
    const float y = stackedHeight(content.height - verticalMargin_ - 0.5f * size.height, -1);
    switch (alignment) {
        case AlignmentCenter:
            child->setAnchorPoint({0.5f, 0.5f});
            child->setPosition(content.width / 2, y);
            break;
        case AlignmentLeft:
            child->setAnchorPoint({0, 0.5f});
            child->setPosition(horizontalMargin_, y);
            break;
        case AlignmentRight:
            child->setAnchorPoint({1, 0.5f});
            child->setPosition(content.width - horizontalMargin_, y);
            break;
        case AlignmentTop:
            child->setAnchorPoint({0.5f, 1});
            child->setPosition(content.width / 2, y);
            break;
        case AlignmentBottom:
            child->setAnchorPoint({0.5f, 0});
            child->setPosition(content.width / 2, y);
            break;
    }
    // The tag is the child's index, which stackedHeight and the shift above rely on.
    addChild(child, 0, childCount_);
    ++childCount_;
    setPositionY(touchRect_.size.height - content.height);
}

void SlidingLayer::round(float v) {
    // Both ends are excluded: 0.05 clears the state, while 0 and 0.1 leave it. The velocity itself
    // is not touched.
    if (std::fabs(v) > 0 && std::fabs(v) < kStopSpeed) {
        bounceState_ = 0;
    }
}
