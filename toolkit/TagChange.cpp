/*
 * Supplies the step StartValueAction runs at its start; 0xFFFFFFFF becomes tag -1.
 */
#include "toolkit/TagChange.h"

#include "engine/scene/Node.h"

void TagChange::apply(engine::Node& target, uint32_t value) {
    target.setTag(static_cast<int32_t>(value));
}
