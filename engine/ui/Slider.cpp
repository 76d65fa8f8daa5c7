/*
 * Lays out a track, a progress bar and a thumb for a value and turns touches along the track into
 * new values. A touch goes through valueForLocation, which keeps to the allowed range, and then
 * setValue, which clamps to the outer limits, updates the layout and reports to the target.
 * Changing a limit goes through clampValueSilently instead, which reports nothing.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <new>

#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/ui/ListenerBinding.h"

namespace engine {
namespace {

Sprite* load(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

// Starts at the parent; the caller tests the node itself.
bool ancestorsVisible(const Node* node) {
    for (const Node* up = node->parent(); up; up = up->parent()) {
        if (!up->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

Slider* Slider::create(const std::string& trackFile, const std::string& progressFile,
                       const std::string& thumbFile) {
    return create(load(trackFile), load(progressFile), load(thumbFile));
}

Slider* Slider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    auto* slider = new (std::nothrow) Slider();
    return autoreleaseIfInitialised(slider,
                                    slider && slider->initWithSprites(track, progress, thumb));
}

bool Slider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Set before the sprites are placed, because their positions derive from this size.
    setContentSize(track ? track->contentSize() : Size());
    const float middle = contentSize().height / 2;
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    place(track_, Vec2(0.5f, 0.5f), Vec2(contentSize().width / 2, middle));
    place(progress_, Vec2(0, 0.5f), Vec2(0, middle));
    place(thumb_, Vec2(0.5f, 0.5f), Vec2(0, middle));
    if (progress_) {
        // The full rectangle is saved before layoutForValue narrows it, so later layouts scale
        // from the whole picture and not from an already cropped one.
        progressRect_ = progress_->textureRect();
    }
    layoutForValue();

    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](Touch* touch, Event*) {
        if (!isTouchInside(touch->location())) {
            return false;
        }
        setValue(valueForLocation(touch->location()));
        return true;
    };
    listener->onMoved = [this](Touch* touch, Event*) {
        // No inside test here: once claimed, the finger may leave the track, and the value stops
        // at the allowed range.
        setValue(valueForLocation(touch->location()));
    };
    listener_ = listener;
    return true;
}

void Slider::place(Sprite* sprite, Vec2 anchor, Vec2 position) {
    if (sprite) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        addChild(sprite);
    }
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    layoutForValue();
    if (target_) {
        // The target may remove the slider from the tree.
        Retained<Slider> keep(this);
        // Calls a copy, so a target that replaces itself through setValueChangedTarget does not
        // destroy the function being run.
        ValueChangedTarget target = target_;
        target(this);
    }
}

void Slider::setMinimumValue(float minimum) {
    minimum_ = minimum;
    // A minimum above the maximum pushes the maximum up: setting 5 on the range 0 to 1 gives 5 to
    // 5, and the value becomes 5.
    maximum_ = std::max(maximum_, minimum_);
    clampValueSilently();
}

void Slider::setMaximumValue(float maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    clampValueSilently();
}

void Slider::clampValueSilently() {
    value_ = std::clamp(value_, minimum_, maximum_);
    layoutForValue();
}

float Slider::minimumAllowedValue() const {
    return std::clamp(minimumAllowed_.value_or(minimum_), minimum_, maximum_);
}

float Slider::maximumAllowedValue() const {
    // The allowed minimum wins when the two cross: 0.6 and 0.4 give 0.6 for both, so
    // valueForLocation gets clamp bounds in order.
    return std::clamp(maximumAllowed_.value_or(maximum_), minimumAllowedValue(), maximum_);
}

float Slider::valueForLocation(Vec2 worldPoint) const {
    const float width = contentSize().width;
    const float ratio = width > 0 ? toNodeSpace(worldPoint).x / width : 0;
    // On a track 200 wide with limits 10 and 20, a touch at x = 50 gives 0.25 and so 12.5; an
    // allowed maximum of 12 would cut that to 12.
    const float value = minimum_ + ratio * (maximum_ - minimum_);
    return std::clamp(value, minimumAllowedValue(), maximumAllowedValue());
}

bool Slider::isTouchInside(Vec2 worldPoint) const {
    if (!isVisible() || !ancestorsVisible(this)) {
        return false;
    }
    const Vec2 local = toNodeSpace(worldPoint);
    const Size size = contentSize();
    // The thumb can stick out beyond the track, so its box counts too, unless it is hidden.
    return Rect(0, 0, size.width, size.height).containsPoint(local) ||
           (thumb_ && thumb_->isVisible() && thumb_->boundingBox().containsPoint(local));
}

void Slider::layoutForValue() {
    const float span = maximum_ - minimum_;
    // Equal limits would divide by zero, so the thumb then rests at the left end.
    const float ratio = span > 0 ? (value_ - minimum_) / span : 0;
    const Size size = contentSize();
    if (thumb_) {
        thumb_->setPosition(ratio * size.width, size.height / 2);
    }
    if (progress_) {
        Rect shown = progressRect_;
        // Crops the picture rather than squeezing it: at ratio 0.25, a bar 80 wide shows its first
        // 20. Its left-centre anchor keeps the left edge in place.
        shown.size.width *= ratio;
        progress_->setTextureRect(shown);
    }
}

void Slider::onEnter() {
    bindListener(listener_.get(), this);
    Node::onEnter();
}

}  // namespace engine
