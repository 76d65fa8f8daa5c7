/*
 * Opens an SDL window with a GLES 2.0 context for the engine to draw in, and takes both down
 * again. create works in a fixed order: video subsystem, driver check, GL attributes, window,
 * context, then making it current. Once the object exists, its destructor undoes whatever was made
 * so far, so a later failure only has to log and return null.
 */
#include "host/SdlGLContext.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace host {

namespace {

// The largest size of the design's shape that fits the screen's usable area.
void fitToScreen(int designWidth, int designHeight, int* width, int* height) {
    // Filled with the design size first, as a fallback if the query leaves it untouched.
    SDL_Rect usable{0, 0, designWidth, designHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The smaller ratio keeps the design's shape, 1.0 stops it from growing, and 40 units of
    // height are held back. A 640 by 960 design on a usable area of 1440 by 760 gets 720 / 960 =
    // 0.75, so 480 by 720.
    double scale = std::min({1.0, usable.w / static_cast<double>(designWidth),
                             (usable.h - 40) / static_cast<double>(designHeight)});
    *width = std::max(1, static_cast<int>(designWidth * scale));
    *height = std::max(1, static_cast<int>(designHeight * scale));
}

// SDL reads these when it creates the window and the context, so they must be set before both.
void askForAttributes() {
    const engine::GLContextAttributes& wanted = engine::GLContext::attributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depth);
    // Clipping nodes need the stencil whatever the application asked for.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, std::max(8, wanted.stencil));
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<SdlGLContext> SdlGLContext::create(int designWidth, int designHeight,
                                                   const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("SDL: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0) {
        engine::log("SDL: no display to open a window on");
        // No object exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlGLContext> context(new SdlGLContext());
    askForAttributes();
    int width = 0;
    int height = 0;
    fitToScreen(designWidth, designHeight, &width, &height);
    context->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null, so the one test below covers both failures.
    context->context_ = context->window_ ? SDL_GL_CreateContext(context->window_) : nullptr;
    if (!context->context_ || !context->makeCurrent()) {
        // Logged before the return, because the destructor makes further SDL calls that may
        // replace the error text.
        engine::log("SDL: cannot create a GLES 2.0 context: %s", SDL_GetError());
        return nullptr;
    }
    // Applies to the current context, so it has to follow makeCurrent.
    SDL_GL_SetSwapInterval(1);
    return context;
}

SdlGLContext::~SdlGLContext() {
    if (context_) {
        makeCurrent();
        SDL_GL_DeleteContext(context_);
        // Without this the engine would keep a pointer to an object that is going away.
        setCurrent(nullptr);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    // SDL counts the starts of a subsystem; this balances the SDL_Init in create.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlGLContext::makeCurrent() {
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        return false;
    }
    // Set only after SDL has agreed, so the engine's record does not name a context that failed to
    // become current.
    setCurrent(this);
    return true;
}

int SdlGLContext::frameWidth() const {
    int width = 0;
    // Counts pixels, which can outnumber the window's own units on a high-DPI display.
    SDL_GL_GetDrawableSize(window_, &width, nullptr);
    return width;
}

int SdlGLContext::frameHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &height);
    return height;
}

}  // namespace host
