/*
 * Wraps the next scene in a transition and gives that to the director as the new running scene.
 */
#include "common/SceneChange.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/FadeTransition.h"
#include "engine/director/Transition.h"

void replaceWithRoundFade(float duration, engine::Scene* next) {
    engine::Transition* transition = engine::Transition::create(duration, next);
    if (!transition) {
        return;
    }
    // The transition is ended by its own action: with a duration of 0.5, finish is called after a
    // 0.5 s delay.
    transition->runAction(
        engine::Sequence::create({engine::Delay::create(duration),
                                  engine::Call::create([transition] { transition->finish(); })}));
    engine::Director::instance().replaceScene(transition);
}

void replaceWithFade(float duration, engine::Scene* next) {
    engine::Director::instance().replaceScene(engine::FadeTransition::create(duration, next));
}
