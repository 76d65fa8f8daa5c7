/*
 * Counts references and deletes the object when the last one is released, so counted objects must
 * come from new.
 */
#include "engine/base/Object.h"

#include <cassert>

#include "engine/base/ReleasePool.h"

namespace engine {

Object::~Object() = default;

void Object::retain() {
    ++references_;
}

void Object::release() {
    assert(references_ > 0);
    if (--references_ == 0) {
        delete this;
    }
}

Object* Object::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

}  // namespace engine
