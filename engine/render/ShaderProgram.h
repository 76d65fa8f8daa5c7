#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>

#include "engine/base/Object.h"

namespace engine {

// A linked GLSL program. Attributes are bound to fixed locations before linking, so any program
// built on the standard vertex shader takes the renderer's vertices.
class ShaderProgram : public Object {
  public:
    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kTexCoordAttribute = 1;
    static constexpr GLuint kColorAttribute = 2;
    static constexpr const char* kProjectionUniform = "u_projection";
    static constexpr const char* kTextureUniform = "u_texture";

    // Position, texture coordinate and colour in design space; passes "v_texCoord" and "v_color".
    static const char* const kStandardVertexShader;
    static const char* const kTextureColorFragmentShader;
    static const char* const kColorFragmentShader;

    // Autoreleased; null, with the compiler's log, when a shader does not compile or link.
    static ShaderProgram* createWithSources(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram() override;

    GLuint name() const { return program_; }
    // -1 when the program has no such active uniform.
    GLint uniformLocation(const std::string& uniform) const;

  private:
    ShaderProgram() = default;
    bool initWithSources(const char* vertexSource, const char* fragmentSource);

    GLuint program_ = 0;
    mutable std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
