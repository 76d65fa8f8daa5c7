/*
 * Draws a sprite through a fragment shader that multiplies each texel's colour by a 3x3 hue
 * matrix. The create functions go through make(), and a successful initialisation ends in
 * initFromTexture(), which resets the hue and installs the shared program. After that, setHue()
 * and the updateColor() hook rebuild mat_ from the hue and the displayed opacity and hand it to
 * this sprite's own program state. With no program state mat_ is still computed, but nothing is
 * uploaded.
 */
#include "toolkit/SpriteWithHue.h"

#include <array>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/ProgramState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/FrameCache.h"

namespace {

// u_hue already includes the opacity, so u_alpha multiplies only the texel's alpha; applying it to
// the colour as well would fade the colour twice.
constexpr const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";

}  // namespace

const char* colorRotationShaderBody() {
    return kFragmentShader;
}

// Init takes a reference, so it runs only when the allocation succeeded.
template <typename Init>
SpriteWithHue* SpriteWithHue::make(Init&& init) {
    auto* sprite = new (std::nothrow) SpriteWithHue();
    return engine::autoreleaseIfInitialised(sprite, sprite && init(*sprite));
}

SpriteWithHue* SpriteWithHue::create(const std::string& file) {
    return make([&](SpriteWithHue& s) { return s.initFromFile(file); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& file, const engine::Rect& rect) {
    return make([&](SpriteWithHue& s) { return s.initFromFile(file, rect); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture* texture) {
    // A null texture fails the initialisation here and never reaches initFromTexture().
    return make([&](SpriteWithHue& s) { return texture && s.initFromTexture(texture); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture* texture, const engine::Rect& rect,
                                                bool rotated) {
    return make(
        [&](SpriteWithHue& s) { return texture && s.initFromTexture(texture, rect, rotated); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return make([&](SpriteWithHue& s) { return frame && s.initFromSpriteFrame(frame); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::FrameCache::instance().spriteFrameByName(name));
}

bool SpriteWithHue::initFromTexture(engine::Texture* texture, const engine::Rect& rect,
                                    bool rotated) {
    if (!engine::Sprite::initFromTexture(texture, rect, rotated)) {
        return false;
    }
    // The hue must be reset before initShader(), which ends by computing the matrix from it.
    hue_ = 0;
    initShader();
    return true;
}

// Looks the program up by name first, so sprites share one build. A failed build is not cached,
// and the next sprite tries again.
engine::ShaderProgram* SpriteWithHue::hueProgram() {
    engine::ShaderCache& cache = engine::ShaderCache::instance();
    engine::ShaderProgram* program = cache.program(kProgramName);
    if (program == nullptr) {
        program = engine::ShaderProgram::createWithSources(
            engine::ShaderProgram::kStandardVertexShader, kFragmentShader);
        if (program != nullptr) {
            cache.addProgram(program, kProgramName);
        }
    }
    return program;
}

void SpriteWithHue::initShader() {
    engine::ShaderProgram* program = hueProgram();
    if (program == nullptr) {
        engine::log("SpriteWithHue: %s is unavailable, drawing without hue", kProgramName);
    }
    // A program state per sprite keeps the hues of sprites apart. It must be set before
    // updateColor(), which writes the uniforms into it.
    setProgramState(program ? engine::ProgramState::create(program) : nullptr);
    updateColor();
}

void SpriteWithHue::updateColor() {
    engine::Sprite::updateColor();
    updateColorMatrix();
    updateAlpha();
}

// Opacity 255 gives 1 and 51 gives 0.2.
float SpriteWithHue::getAlpha() const {
    return displayedOpacity() / 255.0f;
}

void SpriteWithHue::updateColorMatrix() {
    hueMatrix(mat_, hue_);
    premultiplyAlpha(mat_, getAlpha());
    engine::ProgramState* state = programState();
    if (state == nullptr) {
        return;  // the base initialisation runs this hook before the program state exists
    }
    std::array<float, 9> values{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Flattens row by row: row 1, column 2 lands at index 5. The callback holds its own
            // copy, so a later change to mat_ shows only after another call of this method.
            values[3 * i + j] = mat_[i][j];
        }
    }
    // The rows go up as stored, untransposed: the program reads them as its columns.
    state->setUniformCallback("u_hue", [values](engine::ShaderProgram&, GLint location) {
        glUniformMatrix3fv(location, 1, GL_FALSE, values.data());
    });
}

void SpriteWithHue::updateAlpha() {
    if (engine::ProgramState* state = programState()) {
        state->setUniformFloat("u_alpha", getAlpha());
    }
}

// Leaves u_alpha alone, since the opacity does not depend on the hue.
void SpriteWithHue::setHue(float hue) {
    hue_ = hue;
    updateColorMatrix();
}

const char* SpriteWithHue::shaderBody() const {
    return kFragmentShader;
}
