/*
 * Stores a value at initialisation and hands it to the subclass's apply() at the start.
 */
#include "toolkit/StartValueAction.h"

bool StartValueAction::initWithValue(uint32_t value) {
    value_ = value;
    return initWithDuration(0);
}

void StartValueAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    // apply() takes a reference, so a null target is skipped.
    if (target != nullptr) {
        apply(*target, value_);
    }
}
