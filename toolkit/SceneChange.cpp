/*
 * Swaps the director's running scene by wrapping the next one in a fade. The activity versions
 * build a scene first, then pass it to the scene-pointer versions, so each kind of fade has one
 * place that does the replacement.
 */
#include "toolkit/SceneChange.h"

#include "common/ActivityList.h"
#include "engine/director/Director.h"
#include "engine/director/FadeTransition.h"
#include "toolkit/TransitionRoundFade.h"

void replaceWithRoundFade(float duration, engine::Scene* next) {
    // A null transition leaves the running scene in place.
    if (engine::Scene* transition = TransitionRoundFade::create(duration, next)) {
        engine::Director::instance().replaceScene(transition);
    }
}

void replaceWithFade(float duration, engine::Scene* next) {
    if (engine::Scene* transition = engine::FadeTransition::create(duration, next)) {
        engine::Director::instance().replaceScene(transition);
    }
}

void replaceWithRoundFade(float duration, Activity next) {
    if (engine::Scene* scene = ActivityList::createScene(next)) {
        replaceWithRoundFade(duration, scene);
    }
}

void replaceWithFade(float duration, Activity next) {
    if (engine::Scene* scene = ActivityList::createScene(next)) {
        replaceWithFade(duration, scene);
    }
}
