#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class TouchListener;

// A horizontal track with a progress bar and a thumb, in its own space (rotate the node for
// other directions). Anchor (0.5, 0.5); its size is the track's. Setting the value from code
// clamps it to [minimum, maximum]; a drag follows the finger along the track and stays inside
// the allowed range. Every set value is reported to the target, once one is attached, whether
// it changed or not. It claims and swallows touches that begin on the track or the thumb.
class Slider : public Node {
  public:
    using ValueChangedTarget = std::function<void(Slider* sender)>;

    // Autoreleased. A picture that cannot be loaded is left out; without a track the slider has
    // size (0, 0) and cannot be dragged.
    static Slider* create(const std::string& trackFile, const std::string& progressFile,
                          const std::string& thumbFile);
    static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    float value() const { return value_; }
    void setValue(float value);
    float minimumValue() const { return minimum_; }
    float maximumValue() const { return maximum_; }
    // Each keeps minimum ≤ maximum and keeps the value inside, without reporting.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);
    // Until set, the minimum and maximum values; always inside them.
    float minimumAllowedValue() const;
    float maximumAllowedValue() const;
    void setMinimumAllowedValue(float minimum) { minimumAllowed_ = minimum; }
    void setMaximumAllowedValue(float maximum) { maximumAllowed_ = maximum; }

    void setValueChangedTarget(ValueChangedTarget target) { target_ = std::move(target); }

    Sprite* trackSprite() const { return track_; }
    Sprite* progressSprite() const { return progress_; }
    Sprite* thumbSprite() const { return thumb_; }

    // The value under `worldPoint` along the track, inside the allowed range.
    float valueForLocation(Vec2 worldPoint) const;
    // On the track or the thumb of a visible slider whose ancestors are all visible.
    bool isTouchInside(Vec2 worldPoint) const;
    TouchListener* touchListener() const { return listener_.get(); }

    void onEnter() override;

  private:
    void place(Sprite* sprite, Vec2 anchor, Vec2 position);
    void clampValueSilently();
    void layoutForValue();

    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    std::optional<float> minimumAllowed_;
    std::optional<float> maximumAllowed_;
    ValueChangedTarget target_;
    Sprite* track_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect progressRect_;
    Retained<TouchListener> listener_;
};

}  // namespace engine
