/*
 * Clears the current pointer when its context dies, so it cannot dangle.
 */
#include "engine/render/GLContext.h"

namespace engine {

GLContext::~GLContext() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

}  // namespace engine
