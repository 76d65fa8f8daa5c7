/*
 * Bends the progress of another action. Ease takes over the inner action's duration, maps its own
 * progress through easeTime and passes the result to the inner update. The inner action is started
 * and stopped with the wrapper but not stepped here, so only the wrapper keeps time.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kBack = 1.70158;
constexpr double kPi = std::numbers::pi;

// Four arcs of one parabola, shifted so that neighbours meet at 1: at t = 1/2.75 the first gives
// 7.5625 / (2.75 * 2.75) = 1 and the second 0.25 + 0.75 = 1.
double bounceOut(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double elasticWave(double t, double period) {
    return std::sin((t - period / 4) * 2 * kPi / period);
}

double backInOut(double t) {
    // The first half dips below 0 (t = 0.25 gives about -0.1) and the second overshoots 1; the
    // halves meet at 0.5.
    const double s = kBack * 1.525;
    t *= 2;
    if (t < 1) {
        return 0.5 * (t * t * ((s + 1) * t - s));
    }
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double elasticInOut(double t, double period) {
    t = t * 2 - 1;
    if (t < 0) {
        return -0.5 * std::pow(2, 10 * t) * elasticWave(t, period);
    }
    // At the midpoint t is 0 and elasticWave gives -1, so the result is 1 - 0.5 = 0.5.
    return 0.5 * std::pow(2, -10 * t) * elasticWave(t, period) + 1;
}

double exponentialInOut(double t) {
    t = t * 2 - 1;
    return t < 0 ? 0.5 * std::pow(2, 10 * t) : 0.5 * (2 - std::pow(2, -10 * t));
}

double eased(EaseKind kind, double t, double period) {
    switch (kind) {
        case EaseKind::BackIn:
            return t * t * ((kBack + 1) * t - kBack);
        case EaseKind::BackOut:
            t -= 1;
            return t * t * ((kBack + 1) * t + kBack) + 1;
        case EaseKind::BackInOut:
            return backInOut(t);
        case EaseKind::ElasticIn:
            return -std::pow(2, 10 * (t - 1)) * elasticWave(t - 1, period);
        case EaseKind::ElasticOut:
            return std::pow(2, -10 * t) * elasticWave(t, period) + 1;
        case EaseKind::ElasticInOut:
            return elasticInOut(t, period);
        case EaseKind::BounceIn:
            // The In curve is the Out curve turned around in both time and value.
            return 1 - bounceOut(1 - t);
        case EaseKind::BounceOut:
            return bounceOut(t);
        case EaseKind::BounceInOut:
            return t < 0.5 ? 0.5 * (1 - bounceOut(1 - 2 * t)) : 0.5 * bounceOut(2 * t - 1) + 0.5;
        case EaseKind::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case EaseKind::SineOut:
            return std::sin(t * kPi / 2);
        case EaseKind::SineInOut:
            return -0.5 * (std::cos(kPi * t) - 1);
        case EaseKind::ExponentialIn:
            return std::pow(2, 10 * (t - 1));
        case EaseKind::ExponentialOut:
            return 1 - std::pow(2, -10 * t);
        case EaseKind::ExponentialInOut:
            return exponentialInOut(t);
    }
    return t;
}

}  // namespace

float easeTime(EaseKind kind, float t, float period) {
    // Every curve starts at 0 and lands exactly on 1.
    if (t == 0 || t == 1) {
        // The exponential formulas miss the ends: ExponentialIn would give about 0.001 at 0 and
        // ExponentialOut about 0.999 at 1.
        return t;
    }
    // elasticWave divides by the period, so zero or a negative value is replaced by 0.3.
    return static_cast<float>(eased(kind, t, period > 0 ? period : 0.3));
}

Ease* Ease::create(EaseKind kind, Action* action, float period) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* ease = new (std::nothrow) Ease();
    if (ease != nullptr) {
        ease->kind_ = kind;
        ease->action_ = action;
        ease->period_ = period;
    }
    return autoreleaseIfInitialised(ease, ease && ease->initWithDuration(action->duration()));
}

void Ease::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    action_->startWithTarget(target);
}

void Ease::stop() {
    // Without a target the inner action is not running under this wrapper, so a repeated stop does
    // not reach it.
    if (target_ != nullptr) {
        action_->stop();
    }
    TimedAction::stop();
}

void Ease::update(float t) {
    action_->update(easeTime(kind_, t, period_));
}

}  // namespace engine
