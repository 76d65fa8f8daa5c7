#pragma once

#include <GLES2/gl2.h>

namespace engine {

// What the application asks of the GL surface; recorded from its context-attribute hook.
struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int multisamplingCount = 0;
    bool operator==(const GLContextAttributes&) const = default;
};

// The seam between the engine and whatever owns the GL context (headless EGL or a window).
// The frame is the framebuffer the scene is drawn into: an FBO headless, 0 for a window.
class GLContext {
  public:
    virtual ~GLContext();

    virtual bool makeCurrent() = 0;
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    virtual GLuint frameFramebuffer() const = 0;
    // Shows the finished frame; headless there is nothing to show.
    virtual void present() = 0;

    // The context made current last; null when none. GL objects are only deleted while one is.
    static GLContext* current() { return current_; }
    static void setAttributes(const GLContextAttributes& attributes) { attributes_ = attributes; }
    static const GLContextAttributes& attributes() { return attributes_; }

  protected:
    static void setCurrent(GLContext* context) { current_ = context; }

  private:
    static inline GLContext* current_ = nullptr;
    static inline GLContextAttributes attributes_{};
};

}  // namespace engine
