#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/base/Object.h"
#include "engine/base/Retained.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// A program with uniform values and draw-time uniform callbacks, carried by one node. Nodes
// with distinct states never share a batch, so each draws with its own values.
class ProgramState : public Object {
  public:
    // Runs at draw time with the program in use and the uniform's location.
    using UniformCallback = std::function<void(ShaderProgram& program, GLint location)>;

    // Autoreleased; the state keeps the program alive.
    static ProgramState* create(ShaderProgram* program);

    ShaderProgram* program() const { return program_.get(); }
    void setUniformFloat(const std::string& uniform, float value);
    void setUniformInt(const std::string& uniform, int value);
    void setUniformCallback(const std::string& uniform, UniformCallback callback);

    // Uploads every value and runs every callback; the program must be in use.
    void apply() const;

  private:
    using Value = std::variant<float, int, UniformCallback>;
    void set(const std::string& uniform, Value value);

    Retained<ShaderProgram> program_;
    std::map<std::string, Value> uniforms_;
};

}  // namespace engine
