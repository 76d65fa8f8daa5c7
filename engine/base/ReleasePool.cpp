/*
 * Queues objects and releases them on drain, once per add, so an object added twice needs two
 * references.
 */
#include "engine/base/ReleasePool.h"

#include <algorithm>

#include "engine/base/Object.h"

namespace engine {

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::add(Object* object) {
    objects_.push_back(object);
}

void ReleasePool::drain() {
    std::vector<Object*> draining;
    // Swapped out first, because a release can run a destructor that calls add() and would
    // invalidate this loop's iterators.
    draining.swap(objects_);
    for (Object* object : draining) {
        object->release();
    }
}

bool ReleasePool::contains(const Object* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
