/*
 * Compiles and links a pair of shaders and finds uniform locations by name. createWithSources()
 * drives the whole build and releases a program that fails instead of returning it. Attribute
 * slots and the texture unit are settled during the build, which leaves the projection and other
 * uniforms to be set at draw time.
 */
#include "engine/render/ShaderProgram.h"

#include <new>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"

namespace engine {

const char* const ShaderProgram::kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Colour and texel are multiplied channel by channel, alpha included, so an opaque white vertex
// colour shows the texture unchanged.
const char* const ShaderProgram::kTextureColorFragmentShader = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

const char* const ShaderProgram::kColorFragmentShader = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the terminating null and is 0 when there is no log; one character is kept
    // even then, so the result is an empty string.
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.c_str();
}

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log("Shader: %s shader does not compile: %s",
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        // GL never gives a shader the name 0, so it can stand for failure.
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram* ShaderProgram::createWithSources(const char* vertexSource,
                                                const char* fragmentSource) {
    auto* program = new (std::nothrow) ShaderProgram();
    if (program && !program->initWithSources(vertexSource, fragmentSource)) {
        program->release();
        return nullptr;
    }
    return program ? static_cast<ShaderProgram*>(program->autorelease()) : nullptr;
}

ShaderProgram::~ShaderProgram() {
    if (program_ && GLContext::current()) {
        glDeleteProgram(program_);
    }
}

bool ShaderProgram::initWithSources(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        // Serves both failures: when the vertex shader did not compile the name is 0, which
        // glDeleteShader() ignores.
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glBindAttribLocation(program_, kPositionAttribute, "a_position");
    glBindAttribLocation(program_, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program_, kColorAttribute, "a_color");
    glLinkProgram(program_);
    // Only marks the shaders for deletion; GL keeps them while they are attached and frees them
    // with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        log("Shader: program does not link: %s", infoLog(program_, true).c_str());
        // program_ stays set here; createWithSources() then releases the object, whose destructor
        // deletes it.
        return false;
    }
    // The sprite texture always sits on unit 0.
    glUseProgram(program_);
    // glUniform1i() acts on the program in use, hence the call above. A program without this
    // sampler gives -1, which GL ignores.
    glUniform1i(uniformLocation(kTextureUniform), 0);
    return true;
}

GLint ShaderProgram::uniformLocation(const std::string& uniform) const {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) {
        return found->second;
    }
    GLint location = glGetUniformLocation(program_, uniform.c_str());
    // A result of -1 is stored too, so a missing name asks GL only once. Locations are fixed after
    // linking, so entries do not go stale.
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace engine
