/*
 * Sets up a GLES 2.0 context without a surface and draws into its own framebuffer object. Creation
 * opens the display, makes the context current and only then allocates the frame, since GL calls
 * need a current context. Teardown goes the other way, and the destructor also handles a setup
 * that stopped halfway.
 */
#include "engine/render/HeadlessGLContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int frameWidth, int frameHeight) {
    // Owned from the start, so a failed step destroys the partly built object and frees what it
    // had acquired.
    std::unique_ptr<HeadlessGLContext> context(new HeadlessGLContext());
    if (!context->initDisplay() || !context->initFrame(frameWidth, frameHeight)) {
        return nullptr;
    }
    return context;
}

HeadlessGLContext::~HeadlessGLContext() {
    if (context_ != EGL_NO_CONTEXT) {
        // The frame's GL objects belong to this context, so it must be current while they are
        // deleted and may be destroyed only afterwards.
        makeCurrent();
        releaseFrame();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        setCurrent(nullptr);
    }
    if (display_ != EGL_NO_DISPLAY) {
        eglTerminate(display_);
    }
}

bool HeadlessGLContext::initDisplay() {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
        log("EGL: cannot open the surfaceless display (error 0x%x)", eglGetError());
        // Reset so that the destructor does not terminate a display that was never initialized.
        display_ = EGL_NO_DISPLAY;
        return false;
    }
    // A surface type mask of 0 accepts every config: nothing is ever drawn to an EGL surface.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglCreateContext creates a context for the bound API, so this must come first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    if (eglChooseConfig(display_, configAttributes, &config, 1, &count) && count > 0) {
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    }
    if (context_ == EGL_NO_CONTEXT || !makeCurrent()) {
        log("EGL: cannot create a GLES 2.0 context (error 0x%x)", eglGetError());
        return false;
    }
    return true;
}

bool HeadlessGLContext::makeCurrent() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        return false;
    }
    // Updated only after EGL succeeds, so a failed switch leaves GLContext::current() as it was.
    setCurrent(this);
    return true;
}

bool HeadlessGLContext::initFrame(int frameWidth, int frameHeight) {
    width_ = frameWidth;
    height_ = frameHeight;
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthStencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    // GLES 2.0 has no combined depth-stencil attachment point, so the one packed buffer is
    // attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencilBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencilBuffer_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Without a surface there is no window size to set the viewport from, and a resize changes
        // the frame's size, so it is set here each time.
        glViewport(0, 0, width_, height_);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        log("EGL: the %dx%d frame buffer is incomplete", width_, height_);
    }
    return complete;
}

void HeadlessGLContext::releaseFrame() {
    // Needs this context to be current. The zeroed names make a second release harmless, as GL
    // ignores name 0 when deleting.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthStencilBuffer_);
    framebuffer_ = colorBuffer_ = depthStencilBuffer_ = 0;
}

// The old frame is gone even when the new one fails; width and height then already hold the
// requested size.
bool HeadlessGLContext::resizeFrame(int frameWidth, int frameHeight) {
    releaseFrame();
    return initFrame(frameWidth, frameHeight);
}

}  // namespace engine
