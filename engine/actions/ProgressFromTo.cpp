/*
 * Interpolates a progress bar's percentage between two values fixed at creation, without reading
 * the bar's current one.
 */
#include "engine/actions/ProgressFromTo.h"

#include <new>

#include "engine/scene/ProgressBar.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* action = new (std::nothrow) ProgressFromTo();
    return autoreleaseIfInitialised(action,
                                    action && action->initWithPercentages(duration, from, to));
}

bool ProgressFromTo::initWithPercentages(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressBar*>(target_)) {
        // From 20 to 80, t = 0.5 gives 50; t is not clamped here, so 1.1 gives 86.
        bar->setPercentage(from_ + (to_ - from_) * t);
    }
}

}  // namespace engine
