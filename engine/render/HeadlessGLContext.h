#pragma once

#include <EGL/egl.h>

#include <memory>

#include "engine/render/GLContext.h"

namespace engine {

// GLES 2.0 through EGL's surfaceless platform (Mesa llvmpipe): no display, no surface. The frame
// is an FBO with an RGBA8 colour buffer and a packed depth 24 / stencil 8 buffer.
class HeadlessGLContext : public GLContext {
  public:
    // Null, with one log line, when EGL or the frame buffer cannot be set up.
    static std::unique_ptr<HeadlessGLContext> create(int frameWidth, int frameHeight);
    ~HeadlessGLContext() override;

    bool makeCurrent() override;
    int frameWidth() const override { return width_; }
    int frameHeight() const override { return height_; }
    GLuint frameFramebuffer() const override { return framebuffer_; }
    // With no swap to end the frame, the driver would keep every frame's uploads queued.
    void present() override { glFinish(); }

    // Reallocates the frame at another size (contents become transparent black).
    bool resizeFrame(int frameWidth, int frameHeight);

  private:
    HeadlessGLContext() = default;
    bool initDisplay();
    bool initFrame(int frameWidth, int frameHeight);
    void releaseFrame();

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint framebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthStencilBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
