#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/render/GLContext.h"

namespace host {

// A desktop window with a GLES 2.0 context (SDL2), sized to the design frame and scaled down to
// fit the screen. The frame is the window's own framebuffer.
class SdlGLContext : public engine::GLContext {
  public:
    // Null, with one log line, when no window or context can be made (no display, say).
    static std::unique_ptr<SdlGLContext> create(int designWidth, int designHeight,
                                                const std::string& title);
    ~SdlGLContext() override;

    bool makeCurrent() override;
    int frameWidth() const override;
    int frameHeight() const override;
    GLuint frameFramebuffer() const override { return 0; }
    void present() override { SDL_GL_SwapWindow(window_); }

    SDL_Window* window() const { return window_; }
    void setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

  private:
    SdlGLContext() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace host
