#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/base/Object.h"
#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"

namespace engine {

class GLContext;
class Image;
class ProgramState;
class ShaderProgram;
class Texture;

// What a quad is drawn with. Consecutive quads share a draw call only when all four match.
struct QuadMaterial {
    Texture* texture = nullptr;  // null: a plain colour
    ShaderProgram* program = nullptr;
    ProgramState* state = nullptr;  // when set, its program is used and its uniforms applied
    BlendFunc blend;
    bool operator==(const QuadMaterial&) const = default;
};

// A framebuffer being drawn into, with its projection. `attachStencil` (may be empty) adds a
// stencil buffer on demand, for clipping inside render textures.
struct RenderTarget {
    GLuint framebuffer = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    Mat4 projection;
    bool hasStencil = false;
    std::function<bool()> attachStencil;
    int clipDepth = 0;
    GLuint clipRef = 0;
    GLuint clipMask = 0;
};

// Draws quads while the tree is visited. Quads wait in a queue only until the next flush (a
// target or stencil change, render(), the end of the frame), where they are ordered by global z
// and batched. Texture, program and buffers are bound again for every batch: game code binds
// and uploads textures itself between calls.
class Renderer {
  public:
    explicit Renderer(GLContext& context);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer made last; null when none is alive.
    static Renderer* current() { return current_; }

    // The design space projected onto the whole frame (exact fit).
    void setDesignSize(Size designSize);
    Size designSize() const { return designSize_; }

    // Starts a frame: the frame becomes the target, cleared to opaque black.
    void beginFrame();
    // Draws everything pending and shows the frame.
    void endFrame();

    void drawQuad(const Quad& quad, const QuadMaterial& material, float globalZ = 0);
    void flush();
    // Draws everything pending and waits until GL has finished all work.
    void render();

    void pushTarget(RenderTarget target);
    void popTarget();
    const RenderTarget& target() const { return targets_.back(); }

    // Clipping through the stencil buffer, one bit per nested clipping node (at most 8).
    // beginClip: the stencil node drawn next marks the clip area (alphaThreshold < 1 keeps only
    // fragments whose 8-bit alpha exceeds floor(threshold · 255)); false when no stencil bit is
    // free. beginClippedContent: what follows draws inside (or, inverted, outside) the area.
    bool beginClip(float alphaThreshold);
    void beginClippedContent(bool inverted);
    void endClip();

    // The current target's pixels read back upright (first row = top), premultiplied.
    Image* readTargetImage();
    // The frame read back upright, whatever the target; null on failure.
    Image* captureFrame();
    // The frame as PNG (RGB), for screenshots.
    bool saveFrameToFile(const std::string& path);

    // Draw calls issued since the last beginFrame (for tests and benchmarks).
    int drawCalls() const { return drawCalls_; }

  private:
    struct Command {
        Quad quad;
        QuadMaterial material;
        float globalZ;
    };
    RenderTarget frameTarget() const;
    void bindTarget(const RenderTarget& target);
    void applyClipState(const RenderTarget& target);
    struct BatchState {
        ShaderProgram* program = nullptr;
        BlendFunc blend;
        bool blendSet = false;
    };
    void drawBatch(const QuadMaterial& material, size_t firstQuad, size_t quadCount,
                   BatchState& applied);
    void drawChunk(size_t first, size_t count);
    Image* readPixels(const RenderTarget& source);

    static inline Renderer* current_ = nullptr;
    GLContext& context_;
    Size designSize_;
    std::vector<RenderTarget> targets_;
    std::vector<Command> commands_;
    std::vector<Quad> staging_;
    std::vector<Retained<Object>> keepAlive_;
    bool needsSort_ = false;
    float alphaFloor_ = -1;  // >= 0 while a stencil with an alpha threshold is drawn
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    Retained<Texture> white_;
    int drawCalls_ = 0;
};

}  // namespace engine
