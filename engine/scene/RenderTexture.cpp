/*
 * Draws nodes into a texture through a GL frame buffer and shows that texture with a sprite of its
 * own. initWithSize() has to succeed first, since it makes the texture, the frame buffer and the
 * sprite that the other methods rely on. begin() hands the frame buffer to the renderer as its
 * target and end() takes it away again, with bound_ recording the current state. clear() and
 * readImage() bind for the length of the call when the caller has not done so.
 */
#include "engine/scene/RenderTexture.h"

#include <GLES2/gl2ext.h>

#include <new>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, bool depthStencil) {
    auto* texture = new (std::nothrow) RenderTexture();
    return autoreleaseIfInitialised(
        texture, texture && texture->initWithSize(width, height, format, depthStencil));
}

RenderTexture::~RenderTexture() {
    end();  // a texture dropped while bound must not stay the target
    // GL names can be deleted just while a context is current. GL ignores name 0, which a failed
    // initialisation can leave behind.
    if (GLContext::current()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depthStencil_);
    }
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format, bool depthStencil) {
    if (!Node::init() || width <= 0 || height <= 0 || !Renderer::current()) {
        return false;
    }
    const Size size(static_cast<float>(width), static_cast<float>(height));
    texture_ = Texture::createFromPixels(nullptr, format, width, height, size, true);
    if (!texture_) {
        return false;
    }
    // Drawing queued so far belongs to the frame buffer bound now, so it goes out before the
    // binding changes.
    Renderer::current()->flush();
    GLint previous = 0;
    // This binding is put back below on success and failure alike, so the renderer's own target
    // stays in place.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->name(),
                           0);
    const bool complete = (!depthStencil || attachDepthStencil()) &&
                          glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A texture made from null pixels has undefined contents in GL, so it is cleared here while
    // its frame buffer is still bound.
    if (complete) {
        clearBound({0, 0, 0, 0});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        log("RenderTexture: cannot make a %dx%d frame buffer", width, height);
        return false;
    }
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlippedY(true);  // GL rows run bottom-up
    sprite_->setBlendFunc(BlendFunc::premultiplied());
    // A sprite is anchored at its centre, so for 200 x 100 it goes to (100, 50) and exactly fills
    // the node's box.
    sprite_->setPosition(size.width / 2, size.height / 2);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    return true;
}

// Expects the render texture's frame buffer to be bound.
bool RenderTexture::attachDepthStencil() {
    // The buffer is made once and a later call just attaches it again. One packed buffer serves
    // both attachment points.
    if (!depthStencil_) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture_->pixelsWide(),
                              texture_->pixelsHigh());
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTexture::begin() {
    Renderer* renderer = Renderer::current();
    // Calls are not counted: a second begin() while bound does nothing, and the first end()
    // unbinds.
    if (!renderer || bound_) {
        return;
    }
    RenderTarget target;
    target.framebuffer = framebuffer_;
    target.pixelsWide = texture_->pixelsWide();
    target.pixelsHigh = texture_->pixelsHigh();
    target.projection = Mat4::orthographic(0, static_cast<float>(target.pixelsWide), 0,
                                           static_cast<float>(target.pixelsHigh));
    target.hasStencil = depthStencil_ != 0;
    // The callback captures this, so the target must not outlive the object; the destructor calls
    // end() for that reason.
    target.attachStencil = [this] { return attachDepthStencil(); };
    renderer->pushTarget(std::move(target));
    bound_ = true;
}

void RenderTexture::beginCleared(RgbaF color) {
    begin();
    if (bound_) {
        clearBound(color);
    }
}

void RenderTexture::end() {
    if (bound_ && Renderer::current()) {
        Renderer::current()->popTarget();
    }
    bound_ = false;
}

void RenderTexture::clear(RgbaF color) {
    // A binding made by the caller is left in place; one made here is undone at the end.
    const bool wasBound = bound_;
    begin();
    if (bound_) {
        clearBound(color);
    }
    if (!wasBound) {
        end();
    }
}

// Clears the bound frame buffer; colour and stencil writes are on whatever clipping did.
void RenderTexture::clearBound(RgbaF color) {
    // Queued drawing has to land before the clear, or it would show up on top of the cleared
    // picture.
    if (Renderer::current()) {
        Renderer::current()->flush();
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(0);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (depthStencil_) {
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
}

Image* RenderTexture::readImage() {
    const bool wasBound = bound_;
    begin();
    if (!bound_) {
        return nullptr;
    }
    Image* image = Renderer::current()->readTargetImage();
    if (!wasBound) {
        end();
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& name, bool withAlpha) {
    if (Renderer::current()) {
        Renderer::current()->render();
    }
    Image* image = readImage();
    const bool relative = !name.empty() && name.front() != '/';
    const std::string path = relative ? Files::instance().writablePath() + name : name;
    return image && image->saveToFile(path, withAlpha);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The sprite is not added as a child, so the node's colour and opacity are copied to it at
    // every draw.
    sprite_->setColor(displayedColor());
    sprite_->setOpacity(displayedOpacity());
    sprite_->visit(renderer, nodeToWorld, 0);
}

}  // namespace engine
