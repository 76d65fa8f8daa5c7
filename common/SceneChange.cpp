#include "common/SceneChange.h"

#include "engine/director/Director.h"
#include "engine/director/FadeTransition.h"
#include "engine/director/Transition.h"

void replaceWithRoundFade(float duration, engine::Scene* next) {
    engine::Director::instance().replaceScene(engine::Transition::create(duration, next));
}

void replaceWithFade(float duration, engine::Scene* next) {
    engine::Director::instance().replaceScene(engine::FadeTransition::create(duration, next));
}
