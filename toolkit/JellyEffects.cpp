/*
 * Builds trees of scale, delay, jump and rotate actions and starts them on a sprite or menu item.
 * The public methods choose the durations, the final scale and a helper; the helper assembles the
 * tree and run starts it. Design factors are read while the tree is built, so a running effect
 * keeps its numbers if the window changes. Nothing here stops earlier actions, so a caller who
 * wants an effect to replace another must stop that one first.
 */
#include "toolkit/JellyEffects.h"

#include "common/DesignScale.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Action;

// The design factors of the window now. A factor such as 1.2 S is 1.2 times the single-precision
// value, rounded back to single precision.
struct Factors {
    // The three factors are read once, when the object is constructed, so all steps built from one
    // object agree.
    float sx = SX();
    float sy = SY();
    float s = S();

    static float times(double k, float v) { return static_cast<float>(k * v); }
    float x(double k) const { return times(k, sx); }
    float y(double k) const { return times(k, sy); }
    float uniform(double k) const { return times(k, s); }
};

Action* scaleTo(float t, float sx, float sy) {
    return engine::ScaleTo::create(t, sx, sy);
}

Action* backOut(Action* action) {
    // Back-out easing runs a little past the end value and then returns to it, which gives the
    // springy finish.
    return engine::Ease::create(engine::EaseKind::BackOut, action);
}

void run(engine::Node* target, Action* action) {
    // The action is an argument, so it has already been built when a null target is found; it is
    // just not run.
    if (target != nullptr) {
        target->runAction(action);
    }
}

// 1.2 S; (SX, 1.2 SY); (1.2 SX, SY); (SX, 1.2 SY); then the given last scale, T1 each.
Action* shake(float t1, float lastX, float lastY) {
    const Factors f;
    // Five steps of t1 each: t1 = 0.1 makes the whole shake last 0.5 seconds.
    return engine::Sequence::create({
        scaleTo(t1, f.uniform(1.2), f.uniform(1.2)),
        scaleTo(t1, f.sx, f.y(1.2)),
        scaleTo(t1, f.x(1.2), f.sy),
        scaleTo(t1, f.sx, f.y(1.2)),
        scaleTo(t1, lastX, lastY),
    });
}

Action* shakeToS(float t1) {
    const Factors f;
    // S on both axes leaves the target evenly scaled at the end, even where SX and SY differ.
    return shake(t1, f.s, f.s);
}

// Squashed in T2, then back-out to the given scale in T1.
Action* squashAndSettle(float t1, float t2, float fromX, float fromY, float toX, float toY) {
    // The order in time is the reverse of the parameters: the t2 step comes first, then the eased
    // t1 step.
    return engine::Sequence::create({scaleTo(t2, fromX, fromY), backOut(scaleTo(t1, toX, toY))});
}

Action* smart(float t1, float t2, float toX, float toY) {
    const Factors f;
    // Full width but 0.4 of the height: SY = 2 squashes to 0.8 before the spring back.
    return squashAndSettle(t1, t2, f.sx, f.y(0.4), toX, toY);
}

// Wait T2; (1.2 SX, 0.9 SY); (0.85 SX, SY); an optional jump of 25 SY over 2 T1; the last scale.
Action* bounce(float t1, float t2, bool jump, float lastX, float lastY) {
    const Factors f;
    // The length is t2 + 5 t1 with the jump and t2 + 3 t1 without it: for t1 = 0.1 and t2 = 0.5,
    // 1.0 or 0.8 seconds.
    return engine::Sequence::create({
        engine::Delay::create(t2),
        scaleTo(t1, f.x(1.2), f.y(0.9)),
        scaleTo(t1, f.x(0.85), f.sy),
        jump ? engine::JumpBy::create(2 * t1, {0, 0}, f.y(25), 1) : nullptr,
        scaleTo(t1, lastX, lastY),
    });
}

Action* pulse(float t1, float t2, double grow) {
    const Factors f;
    // A cycle lasts t2 + 2 t1 and goes on until the target's actions are stopped. With grow 1.05
    // and SX = 2 the width factor swings between 2 and 2.1.
    return engine::Forever::create(engine::Sequence::create({
        engine::Delay::create(t2),
        scaleTo(t1, f.x(grow), f.y(grow)),
        scaleTo(t1, f.sx, f.sy),
    }));
}

Action* hop(float t1, float degrees, float sx, float sy) {
    const Factors f;
    // All three parts share the duration t1, so the hop lands just as the tilt and the scale are
    // reached. The angle is absolute, not added to the current one.
    return engine::Parallel::create({
        engine::JumpBy::create(t1, {0, 0}, f.y(10), 1),
        engine::RotateTo::create(t1, degrees),
        scaleTo(t1, sx, sy),
    });
}

}  // namespace

// The last parameter is unnamed because a shake has only one step time, T1.
void JellyEffects::ShakingJelly(engine::Sprite* target, float T1, float) {
    run(target, shakeToS(T1));
}

void JellyEffects::ShakingJelly_menu(engine::MenuItem* target, float T1, float) {
    run(target, shakeToS(T1));
}

void JellyEffects::ShakingJelly_Circle(engine::Sprite* target, float T1, float) {
    run(target, shakeToS(T1));
}

void JellyEffects::ShakingJelly_Circle_Inner(engine::MenuItem* target, float T1, float) {
    run(target, shakeToS(T1));
}

void JellyEffects::ShakingJelly_Square(engine::Sprite* target, float T1, float) {
    const Factors f;
    // Unlike the shakes that settle at S, this one ends at SX by SY.
    run(target, shake(T1, f.sx, f.sy));
}

void JellyEffects::ShakingJelly_Square_menu(engine::MenuItem* target, float T1, float T2) {
    const Factors f;
    // The first step stretches the item to 1.4 of its height instead of squashing it.
    run(target, squashAndSettle(T1, T2, f.sx, f.y(1.4), f.sx, f.sy));
}

void JellyEffects::ShakingJelly_Square_inner(engine::MenuItem* target, float T1, float T2) {
    // Plain numbers, not design factors: the item ends at scale 1 in any window size.
    run(target, squashAndSettle(T1, T2, 1, 1.4f, 1, 1));
}

void JellyEffects::SimpleJelly(engine::Sprite* target, float T1, float) {
    // The same five steps as shake, but around scale 1 and independent of the window.
    run(target, engine::Sequence::create({
                    scaleTo(T1, 1.2f, 1.2f),
                    scaleTo(T1, 1, 1.2f),
                    scaleTo(T1, 1.2f, 1),
                    scaleTo(T1, 1, 1.2f),
                    scaleTo(T1, 1, 1),
                }));
}

void JellyEffects::SmartJelly(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    run(target, smart(T1, T2, f.sx, f.sy));
}

void JellyEffects::SmartJelly_Square(engine::Sprite* target, float T1, float T2) {
    SmartJelly(target, T1, T2);
}

void JellyEffects::SmartJelly_Circle(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    // Only the final scale is S; the squash before it still uses SX and 0.4 SY.
    run(target, smart(T1, T2, f.s, f.s));
}

void JellyEffects::BouncingJelly(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    run(target, bounce(T1, T2, true, f.sx, f.sy));
}

void JellyEffects::BouncingJelly_Inner(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    run(target, bounce(T1, T2, true, f.s, f.s));
}

void JellyEffects::BouncingJelly_Square(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    // Without the jump this ends 2 T1 sooner than BouncingJelly.
    run(target, bounce(T1, T2, false, f.sx, f.sy));
}

void JellyEffects::BouncingJelly_Circle(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    run(target, bounce(T1, T2, false, f.s, f.s));
}

void JellyEffects::Jumping_Circle(engine::Sprite* target, float T1, float T2) {
    const Factors f;
    // The target leans 5 degrees one way while tall, then 5 the other way while wide. No step
    // returns to angle 0, so a stopped target keeps its lean.
    run(target, engine::Forever::create(engine::Sequence::create({
                    engine::Delay::create(T2),
                    hop(T1, -5, f.sx, f.y(1.1)),
                    engine::Delay::create(0),
                    hop(T1, 5, f.x(1.1), f.sy),
                })));
}

void JellyEffects::Indication_Square(engine::Sprite* target, float T1, float T2) {
    run(target, pulse(T1, T2, 1.05));
}

void JellyEffects::Indication_Square_menu(engine::MenuItem* target, float T1, float T2) {
    run(target, pulse(T1, T2, 1.05));
}

void JellyEffects::Indication_Circle(engine::Sprite* target, float T1, float T2) {
    run(target, pulse(T1, T2, 1.05));
}

void JellyEffects::Indication_Square1(engine::Sprite* target, float T1, float T2) {
    // The swing is 15 percent, three times that of the other indications.
    run(target, pulse(T1, T2, 1.15));
}

void JellyEffects::Visible_Effect(engine::Sprite* target, float, float T2) {
    // Show only sets visibility, so the effect is seen only on a target hidden beforehand.
    run(target, engine::Sequence::create({engine::Delay::create(T2), engine::Show::create()}));
}

void JellyEffects::Shaky(engine::Sprite*, float, float) {}
