#include "engine/render/ShaderCache.h"

namespace engine {

namespace {

// Keeps a stencil fragment only where its 8-bit alpha exceeds u_alphaFloor, in high precision
// so that 51/255 against 0.2 or 127/255 against 0.5 never round the wrong way.
const char* const kAlphaTestFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaFloor;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    if (floor(color.a * 255.0 + 0.5) <= u_alphaFloor) {
        discard;
    }
    gl_FragColor = color;
}
)";

}  // namespace

ShaderCache& ShaderCache::instance() {
    // Never destroyed: programs outlive static destruction of the GL context otherwise.
    static auto* cache = new ShaderCache();
    return *cache;
}

ShaderProgram* ShaderCache::program(const std::string& name) {
    loadStandardPrograms();
    auto found = programs_.find(name);
    return found == programs_.end() ? nullptr : found->second.get();
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& name) {
    programs_.insert_or_assign(name, Retained<ShaderProgram>(program));
}

void ShaderCache::loadStandardPrograms() {
    if (standardLoaded_) {
        return;
    }
    standardLoaded_ = true;
    const char* vertex = ShaderProgram::kStandardVertexShader;
    addProgram(ShaderProgram::createWithSources(vertex, ShaderProgram::kTextureColorFragmentShader),
               kPositionTextureColor);
    addProgram(ShaderProgram::createWithSources(vertex, ShaderProgram::kColorFragmentShader),
               kPositionColor);
    addProgram(ShaderProgram::createWithSources(vertex, kAlphaTestFragmentShader),
               kPositionTextureColorAlphaTest);
}

}  // namespace engine
