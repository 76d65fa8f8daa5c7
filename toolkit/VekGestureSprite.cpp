/*
 * Turns touch events into dragging, pinching, twisting and closing of a sticker. touchesBegan()
 * counts fingers and records the grab offset, touchesMoved() chooses between pinch() and drag(),
 * and touchesEnded() lowers the count and tests the close button. These handlers share
 * touchCount_, singleDrag_ and touchPoint_, so each began event needs its matching end or cancel.
 * Separately, a stored counter gives each sticker with a close button file its own tag, by which
 * stickers and buttons are found later.
 */
#include "toolkit/VekGestureSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/DesignScale.h"
#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"

namespace {

float scaled(double k, float v) {
    return static_cast<float>(k * v);
}

// Counter-clockwise angle of `p` around `centre`, in degrees.
float angleAround(engine::Vec2 centre, engine::Vec2 p) {
    return std::atan2(p.y - centre.y, p.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
}

bool within(float v, float low, float high) {
    return v >= low && v <= high;
}

}  // namespace

VekGestureSprite::VekGestureSprite() : VekGestureSprite(2.5f) {}

// Both limits scale with S: at S = 2 the default factor 2.5 gives a range of 1 to 5.
VekGestureSprite::VekGestureSprite(float upperScaleFactor)
    : sx_(SX()),
      sy_(SY()),
      s_(S()),
      upperScale_(scaled(upperScaleFactor, s_)),
      lowerScale_(scaled(0.5, s_)) {}

VekGestureSprite* VekGestureSprite::create(const std::string& file) {
    return createFromFile<VekGestureSprite>(file);
}

VekGestureSprite* VekGestureSprite::create(const std::string& file, const std::string& closeFile) {
    return createWithCloseButton<VekGestureSprite>(file, closeFile);
}

void VekGestureSprite::addCloseButton(const std::string& closeFile) {
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    const int tag = settings.getInt(kGestureTagKey) + 1;
    engine::log("START TAG : %d", tag);
    // The count is stored before the button picture is loaded, so a sticker whose button fails
    // still uses up a number and carries its tag.
    settings.setInt(kGestureTagKey, tag);
    setTag(tag);
    engine::Sprite* close = engine::Sprite::create(closeFile);
    if (close == nullptr) {
        return;  // the engine has logged the file; the sticker has no close button
    }
    // The button gets the same tag as its sticker; setCloseButtonsVisible() and the touch code
    // rely on that pair.
    addChild(close, 100, tag);
    const engine::Size size = contentSize();
    close->setPosition(size.width, size.height);
}

// The next sticker with a close button file gets tag 1 again; stickers already tagged keep their
// numbers.
void VekGestureSprite::ReloadGestures() {
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    settings.setInt(kGestureTagKey, 0);
    settings.flush();
}

void VekGestureSprite::RemoveParent() {
    removeFromParent();
}

// Acts on every tagged sticker under the same parent, not just this one. Tags from 1 to the stored
// count are tried, and gaps left by removed stickers are skipped.
void VekGestureSprite::setCloseButtonsVisible(bool visible) {
    const engine::Node* holder = parent();
    if (holder == nullptr) {
        return;
    }
    const int count = engine::SettingsStore::instance().getInt(kGestureTagKey);
    for (int i = 1; i <= count; ++i) {
        const engine::Node* sticker = holder->getChildByTag(i);
        if (engine::Node* close = sticker ? sticker->getChildByTag(i) : nullptr) {
            close->setVisible(visible);
        }
    }
}

engine::Vec2 VekGestureSprite::glPoint(const engine::Touch& touch) {
    return engine::Touch::viewToGL(touch.viewLocation());
}

void VekGestureSprite::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty()) {
        return;
    }
    touchPoint_ = glPoint(*touches.front());
    touchCount_ += static_cast<int>(touches.size());
    if (touchCount_ > 1) {
        singleDrag_ = false;
    }
    if (boundingBox().containsPoint(touchPoint_)) {
        singleDrag_ = true;
        // Keeps the sprite from jumping to the finger: at (400, 500) touched at (420, 510) the
        // offset is (-20, -10), so a finger at (450, 520) puts the sprite at (430, 510).
        grabOffset_ = position() - touchPoint_;
    }
}

void VekGestureSprite::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty()) {
        return;
    }
    touchPoint_ = glPoint(*touches.front());
    if (!gesturesActive()) {
        return;
    }
    // A pinch needs both fingers in the same event. If an event brings one finger while two are
    // down, touchCount_ is 2 and the drag is skipped too.
    if (boundingBox().containsPoint(touchPoint_) && touches.size() == 2) {
        pinch(touches);
    } else if (touchCount_ == 1 && singleDrag_) {
        drag();
    }
}

void VekGestureSprite::pinch(const std::vector<engine::Touch*>& touches) {
    firstTouch_ = touches[0];
    secondTouch_ = touches[1];
    const float now = firstTouch_->location().distance(secondTouch_->location());
    const float before = firstTouch_->previousLocation().distance(secondTouch_->previousLocation());
    // A zero distance would divide by zero or collapse the scale, so it counts as no change.
    const float ratio = now > 0 && before > 0 ? now / before : 1.0f;
    float s = std::clamp(scaleX() * ratio, scaled(0.25, s_), scaled(3, s_));
    // The lower limit is applied last and wins if the two are set the wrong way round. With S = 1,
    // a scale of 2 and fingers moving from 100 to 150 apart, the ratio 1.5 gives 3, which the
    // default upper limit cuts to 2.5.
    s = std::max(std::min(s, upperScale_), lowerScale_);
    if (engine::Node* close = getChildByTag(tag())) {
        close->setScale(1);
    }
    if (!scaleOff_) {
        setScale(s);
    }
    engine::Vec2 previous = firstTouch_->previousLocation();
    if (isIphone5) {
        previous.y -= 44;
    }
    // Only the first finger's turn around the sprite's position counts: going from 30 to 40
    // degrees lowers rotation_ by 10. The sum keeps running while rotation is off, so it shows
    // once rotation is switched on.
    rotation_ -= angleAround(position(), touchPoint_) - angleAround(position(), previous);
    if (!rotateOff_) {
        setRotation(rotation_);
    }
}

void VekGestureSprite::drag() {
    dragTarget_ = touchPoint_ + grabOffset_;
    if (!moveOff_) {
        // Each axis is gated by the finger's position, not the sprite's. With sy_ = 1, a finger at
        // y = 950 leaves the sprite's y alone while x may still follow.
        if (within(touchPoint_.y, scaled(300, sy_), scaled(900, sy_))) {
            setPositionY(dragTarget_.y);
        }
        if (within(touchPoint_.x, scaled(130, sx_), scaled(650, sx_))) {
            setPositionX(dragTarget_.x);
        }
    }
    engine::log("location.X : %3f", touchPoint_.x);
}

void VekGestureSprite::touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty()) {
        return;
    }
    engine::Retained<VekGestureSprite> keep(this);  // the close button may remove the sprite
    touchPoint_ = glPoint(*touches.front());
    touchCount_ -= static_cast<int>(touches.size());
    if (singleDrag_ && childCount() > 0) {
        const engine::Node* close = getChildByTag(tag());
        if (close && close->isVisible() &&
            close->boundingBox().containsPoint(toNodeSpace(touchPoint_))) {
            removeFromParent();
        }
    }
    singleDrag_ = false;
    engine::log("touchcount%d", touchCount_);
}

void VekGestureSprite::touchesCancelled(const std::vector<engine::Touch*>& touches,
                                        engine::Event*) {
    // Takes back what touchesBegan() added; otherwise the count could not return to 1 and drag()
    // would stay blocked.
    touchCount_ -= static_cast<int>(touches.size());
}
