/*
 * Builds scale and move animations from engine actions and starts them on the node passed in. The
 * pulses around S share one helper and finish at S whatever scale the node had, while the delayed
 * pulse works from the node's own scale. Tags mark the actions, and the delayed pulse looks one up
 * before starting.
 */
#include "common/EffectHelpers.h"

#include "common/DesignScale.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

using engine::Action;

namespace {

// How often the delayed pulse repeats.
constexpr unsigned kDelayedPulseRounds = 3;

// 1.1 times S, computed in double and stored as float.
float enlargedScale() {
    return static_cast<float>((static_cast<double>(SX()) + SY()) / 2 * 1.1);
}

// Up to 1.1 S and back to S, each half taking `half` seconds.
engine::Sequence* pulseAroundS(float half) {
    return engine::Sequence::create(
        {engine::ScaleTo::create(half, enlargedScale()), engine::ScaleTo::create(half, S())});
}

}  // namespace

void TapEffect(engine::Node* node) {
    // The ease wraps the whole 0.4-second sequence, so its curve bends both halves together
    // instead of each one separately.
    engine::Sequence* pulse = pulseAroundS(0.2f);
    pulse->setTag(kTapEffectTag);
    node->runAction(engine::Ease::create(engine::EaseKind::BackOut, pulse));
}

void ScaleInOutEffect(engine::Node* node) {
    Action* forever = engine::Forever::create(pulseAroundS(0.5f));
    forever->setTag(kScalePulseTag);
    node->runAction(forever);
}

void ScaleInOutEffectOnce(engine::Node* node) {
    engine::Sequence* pulse = pulseAroundS(0.2f);
    pulse->setTag(kScalePulseTag);
    node->runAction(pulse);
}

void ScaleInOutEffect(engine::Node* node, float delay) {
    // A node already running an action with this tag, such as the endless pulse, is left alone.
    if (node->getActionByTag(kScalePulseTag)) {
        return;
    }
    // Read now, not after the delay, so each round returns to the scale at the time of the call.
    // The step is a fixed 0.1: 0.5 grows to 0.6 and comes back, three rounds taking 3 seconds
    // after the delay.
    float sx = node->scaleX();
    float sy = node->scaleY();
    Action* pulse = engine::Sequence::create({engine::ScaleTo::create(0.5f, sx + 0.1f, sy + 0.1f),
                                              engine::ScaleTo::create(0.5f, sx, sy)});
    pulse->setTag(kScalePulseTag);
    node->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Repeat::create(pulse, kDelayedPulseRounds)}));
}

void MoveToPositionEffect(engine::Node* node, engine::Vec2 point, float delay) {
    // BackOut runs past the point and then settles on it.
    Action* move =
        engine::Ease::create(engine::EaseKind::BackOut, engine::MoveTo::create(1.0f, point));
    move->setTag(kMoveToPositionTag);
    node->runAction(engine::Sequence::create({engine::Delay::create(delay), move}));
}

void ToolBackToPositionEffect(engine::Node* tool, engine::Node* shadow, engine::Vec2 point,
                              float delay) {
    Action* move =
        engine::Ease::create(engine::EaseKind::SineOut, engine::MoveTo::create(1.0f, point));
    move->setTag(kMoveToPositionTag);
    // The callback runs only after the delay and the one-second move, so it holds its own
    // reference to keep the shadow alive until then. A null shadow is allowed and skipped.
    engine::Retained<engine::Node> keptShadow(shadow);
    // Order matters: the tool glides home, is placed far away out of sight, and only then does the
    // shadow appear in its stead.
    tool->runAction(engine::Sequence::create({engine::Delay::create(delay), move,
                                              engine::Place::create(engine::Vec2(200000, 200000)),
                                              engine::Call::create([keptShadow] {
                                                  if (keptShadow) {
                                                      keptShadow->setVisible(true);
                                                  }
                                              })}));
}
