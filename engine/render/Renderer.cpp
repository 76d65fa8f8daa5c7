/*
 * Queues quads with their materials and draws neighbours of equal material together. drawQuad()
 * only records; flush() sorts by global z, uploads the quads in chunks and issues one draw call
 * per run. The stack of targets holds framebuffer, projection and clip bits, with the frame at the
 * bottom. Whatever changes the target or the stencil state flushes first, so queued quads are
 * drawn under the state they were queued in. A clip runs beginClip(), the stencil shape,
 * beginClippedContent(), the content, endClip().
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/ProgramState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// 16-bit indices: 4 vertices per quad, up to 65536 vertices per draw.
constexpr size_t kMaxQuads = 16384;
constexpr int kMaxClipDepth = 8;

// Two triangles per quad, bl-br-tl and tl-br-tr: quad 1 gives 4, 5, 6, 6, 5, 7. The last quad
// starts at vertex 65532 and ends at 65535, the highest index a GLushort holds.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        const GLushort pattern[6] = {base,
                                     static_cast<GLushort>(base + 1),
                                     static_cast<GLushort>(base + 2),
                                     static_cast<GLushort>(base + 2),
                                     static_cast<GLushort>(base + 1),
                                     static_cast<GLushort>(base + 3)};
        std::copy(pattern, pattern + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    return indices;
}

}  // namespace

Renderer::Renderer(GLContext& context) : context_(context) {
    current_ = this;
    designSize_ =
        Size(static_cast<float>(context.frameWidth()), static_cast<float>(context.frameHeight()));
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::vector<GLushort> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const uint8_t white[4] = {255, 255, 255, 255};
    // Bound for batches without a texture: sampling white leaves the vertex colour unchanged in a
    // shader that multiplies the two.
    white_ = Texture::createFromPixels(white, PixelFormat::RGBA8888, 1, 1, Size(1, 1), true);
    // The frame stays at the bottom of the stack for the renderer's whole life, so target() has an
    // entry to return.
    targets_.push_back(frameTarget());
}

Renderer::~Renderer() {
    // A renderer made later may have taken over current_, and its registration must survive this
    // one.
    if (current_ == this) {
        current_ = nullptr;
    }
    if (GLContext::current()) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

RenderTarget Renderer::frameTarget() const {
    RenderTarget frame;
    frame.framebuffer = context_.frameFramebuffer();
    frame.pixelsWide = context_.frameWidth();
    frame.pixelsHigh = context_.frameHeight();
    frame.projection = Mat4::orthographic(0, designSize_.width, 0, designSize_.height);
    frame.hasStencil = true;
    return frame;
}

void Renderer::setDesignSize(Size designSize) {
    // Pending quads were placed for the old projection, so they are drawn before it is replaced.
    flush();
    designSize_ = designSize;
    targets_.front() = frameTarget();
}

void Renderer::beginFrame() {
    flush();
    // Drops targets still pushed from the last frame; the flush above has already drawn their
    // quads.
    targets_.resize(1);
    targets_.front() = frameTarget();
    drawCalls_ = 0;
    bindTarget(target());
    // Depth is never used and each clipping node clears its own stencil bit.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
    context_.present();
}

void Renderer::drawQuad(const Quad& quad, const QuadMaterial& material, float globalZ) {
    // Comparing with the last command is enough: if no neighbours differ, all share one z. A rise
    // in z also asks for a sort, which then changes nothing.
    if (!commands_.empty() && commands_.back().globalZ != globalZ) {
        needsSort_ = true;
    }
    // A node removed before the flush must not take its texture or state with it.
    if (commands_.empty() || !(commands_.back().material == material)) {
        // Retained once per run of equal materials, since the quads that follow name the same
        // objects.
        keepAlive_.emplace_back(material.texture);
        keepAlive_.emplace_back(material.state);
    }
    commands_.push_back({quad, material, globalZ});
}

void Renderer::render() {
    flush();
    glFinish();
}

void Renderer::flush() {
    if (commands_.empty()) {
        return;
    }
    if (needsSort_) {
        // The sort must be stable: quads of equal z keep their queue order, so later ones still
        // cover earlier ones.
        std::stable_sort(commands_.begin(), commands_.end(),
                         [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
        needsSort_ = false;
    }
    bindTarget(target());
    // 20000 quads make two chunks, of 16384 and 3616. A run of equal materials that crosses the
    // border takes two draw calls.
    for (size_t first = 0; first < commands_.size(); first += kMaxQuads) {
        drawChunk(first, std::min(kMaxQuads, commands_.size() - first));
    }
    // Cleared only after the last draw, because the materials hold raw pointers to what keepAlive_
    // retains.
    commands_.clear();
    keepAlive_.clear();
}

void Renderer::drawChunk(size_t first, size_t count) {
    // Copied out because materials and z values lie between the quads in commands_, while GL reads
    // the vertices back to back.
    staging_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        staging_[i] = commands_[first + i].quad;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A new store per chunk, so the driver need not wait for earlier draws that still read the old
    // one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Quad)), staging_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
    glEnableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
    glEnableVertexAttribArray(ShaderProgram::kColorAttribute);
    // Only x and y are supplied; GL fills in z = 0 and w = 1 for the shader's vec4.
    glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised: bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // Starts blank for each chunk, so the first batch sets program and blend whatever state GL was
    // left in.
    BatchState applied;
    size_t batchStart = 0;
    // Runs one step past the last quad to close the final run. With materials A, A, B, i = 2 draws
    // quads 0 and 1, and i = 3 draws quad 2. Testing i == count first keeps the comparison inside
    // the chunk.
    for (size_t i = 1; i <= count; ++i) {
        if (i == count ||
            !(commands_[first + i].material == commands_[first + batchStart].material)) {
            drawBatch(commands_[first + batchStart].material, batchStart, i - batchStart, applied);
            batchStart = i;
        }
    }
    // Nothing of the renderer's stays bound, so GL calls made elsewhere do not land in its
    // buffers.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Program and blend are set again only when they change within one chunk; the texture is bound
// for every batch.
void Renderer::drawBatch(const QuadMaterial& material, size_t firstQuad, size_t quadCount,
                         BatchState& applied) {
    ShaderProgram* program = material.state ? material.state->program() : material.program;
    // While a stencil shape with a threshold is drawn, this program replaces the material's own,
    // because it discards the fragments that must not mark the stencil.
    if (alphaFloor_ >= 0) {
        program = ShaderCache::instance().program(ShaderCache::kPositionTextureColorAlphaTest);
    }
    if (!program) {
        return;
    }
    // Projection and alpha floor go up with the program only: both change after a flush, so they
    // are constant within a chunk.
    if (program != applied.program) {
        applied.program = program;
        glUseProgram(program->name());
        glUniformMatrix4fv(program->uniformLocation(ShaderProgram::kProjectionUniform), 1, GL_FALSE,
                           target().projection.data());
        if (alphaFloor_ >= 0) {
            glUniform1f(program->uniformLocation("u_alphaFloor"), alphaFloor_);
        }
    }
    // Applied for every batch, even when the program stays the same, since two states may share a
    // program with different values. Under the alpha test the state's program is not the one in
    // use, so its uniforms are left out.
    if (material.state && alphaFloor_ < 0) {
        material.state->apply();
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->name() : white_->name());
    // blendSet marks that GL has really been given a blend; without it a material equal to the
    // default BlendFunc would be taken as already set.
    if (!applied.blendSet || !(applied.blend == material.blend)) {
        applied.blendSet = true;
        applied.blend = material.blend;
        glEnable(GL_BLEND);
        glBlendFunc(material.blend.src, material.blend.dst);
    }
    // The last argument is a byte offset into the bound index buffer: a batch starting at quad 100
    // of the chunk begins at 100 · 6 · 2 = 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstQuad * 6 * sizeof(GLushort)));
    ++drawCalls_;
}

void Renderer::bindTarget(const RenderTarget& renderTarget) {
    glBindFramebuffer(GL_FRAMEBUFFER, renderTarget.framebuffer);
    glViewport(0, 0, renderTarget.pixelsWide, renderTarget.pixelsHigh);
}

void Renderer::applyClipState(const RenderTarget& renderTarget) {
    if (renderTarget.clipDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    // A fragment passes where every active clip bit has its wanted value. The zero write mask
    // above keeps the content from altering those bits.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(renderTarget.clipRef), renderTarget.clipMask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::pushTarget(RenderTarget renderTarget) {
    flush();
    targets_.push_back(std::move(renderTarget));
    bindTarget(target());
    // Clip state travels with the target, so an outer clip is suspended here and comes back in
    // popTarget().
    applyClipState(target());
}

void Renderer::popTarget() {
    flush();
    // The frame is never popped; a surplus call only binds it again.
    if (targets_.size() > 1) {
        targets_.pop_back();
    }
    bindTarget(target());
    applyClipState(target());
}

bool Renderer::beginClip(float alphaThreshold) {
    flush();
    RenderTarget& current = targets_.back();
    bindTarget(current);
    // Remembered in the stack entry once it succeeds, so later clips on this target do not attach
    // again.
    if (!current.hasStencil && current.attachStencil) {
        current.hasStencil = current.attachStencil();
    }
    if (!current.hasStencil || current.clipDepth >= kMaxClipDepth) {
        return false;
    }
    const GLuint bit = 1u << current.clipDepth;
    glEnable(GL_STENCIL_TEST);
    // glClear() obeys the stencil mask, so only this clip's bit is wiped and the bits of the
    // enclosing clips survive.
    glStencilMask(bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The shape marks its bit even outside an enclosing clip; that does not show, because the
    // content is tested against the outer bits as well.
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Compared in double: 0.2 · 255 must stay 51, not drift to 50.99…
    alphaFloor_ = alphaThreshold < 1
                      ? static_cast<float>(std::floor(static_cast<double>(alphaThreshold) * 255.0))
                      : -1;
    return true;
}

void Renderer::beginClippedContent(bool inverted) {
    // The pending quads are the stencil shape and must be drawn before the alpha floor, colour
    // mask and stencil state change.
    flush();
    alphaFloor_ = -1;
    RenderTarget& current = targets_.back();
    const GLuint bit = 1u << current.clipDepth;
    ++current.clipDepth;
    // An inverted clip enters the mask but not the reference. Inside a normal clip (mask 1,
    // reference 1) it gives mask 3, reference 1: bit 0 set, bit 1 clear.
    current.clipMask |= bit;
    if (!inverted) {
        current.clipRef |= bit;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyClipState(current);
}

void Renderer::endClip() {
    flush();
    RenderTarget& current = targets_.back();
    if (current.clipDepth == 0) {
        return;
    }
    // Lowered first, so that the shift gives the bit this clip was given.
    --current.clipDepth;
    const GLuint bit = 1u << current.clipDepth;
    current.clipMask &= ~bit;
    current.clipRef &= ~bit;
    // Opens stencil writes again when no clip is left; if one remains, applyClipState() sets the
    // mask back to 0.
    glStencilMask(0xff);
    applyClipState(current);
}

Image* Renderer::readTargetImage() {
    flush();
    return readPixels(target());
}

Image* Renderer::captureFrame() {
    flush();
    Image* image = readPixels(frameTarget());
    // readPixels() leaves the frame's framebuffer bound, which need not be the current target.
    bindTarget(target());
    return image;
}

bool Renderer::saveFrameToFile(const std::string& path) {
    Image* image = captureFrame();
    return image && image->saveToFile(path, false);
}

Image* Renderer::readPixels(const RenderTarget& source) {
    const int w = source.pixelsWide;
    const int h = source.pixelsHigh;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(h));
    glBindFramebuffer(GL_FRAMEBUFFER, source.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> upright(bottomUp.size());
    for (size_t y = 0; y < static_cast<size_t>(h); ++y) {
        // GL returns the bottom row first. With h = 3, row 0 of the result comes from row 2 of the
        // read-back.
        const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * (h - 1 - y));
        std::copy_n(from, rowBytes, upright.begin() + static_cast<std::ptrdiff_t>(rowBytes * y));
    }
    return Image::createFromPixels(std::move(upright), w, h, true);
}

}  // namespace engine
