/*
 * Keeps uniform values by name and uploads them while a batch is drawn. The setters only store;
 * nothing reaches GL until apply(), which the renderer calls with the state's program already in
 * use.
 */
#include "engine/render/ProgramState.h"

#include <new>
#include <utility>

namespace engine {

ProgramState* ProgramState::create(ShaderProgram* program) {
    auto* state = new (std::nothrow) ProgramState();
    if (!state) {
        return nullptr;
    }
    state->program_ = program;
    return static_cast<ProgramState*>(state->autorelease());
}

void ProgramState::set(const std::string& uniform, Value value) {
    uniforms_.insert_or_assign(uniform, std::move(value));
}

void ProgramState::setUniformFloat(const std::string& uniform, float value) {
    set(uniform, value);
}

void ProgramState::setUniformInt(const std::string& uniform, int value) {
    set(uniform, value);
}

void ProgramState::setUniformCallback(const std::string& uniform, UniformCallback callback) {
    set(uniform, std::move(callback));
}

void ProgramState::apply() const {
    for (const auto& [uniform, value] : uniforms_) {
        GLint location = program_->uniformLocation(uniform);
        // A uniform the linked program does not use has location -1, so its value is skipped and a
        // callback stored under that name does not run.
        if (location < 0) {
            continue;
        }
        if (const auto* f = std::get_if<float>(&value)) {
            glUniform1f(location, *f);
        } else if (const auto* i = std::get_if<int>(&value)) {
            glUniform1i(location, *i);
        } else if (const auto& callback = std::get<UniformCallback>(value)) {
            // An empty callback tests false above and is passed over; calling it would throw.
            callback(*program_, location);
        }
    }
}

}  // namespace engine
