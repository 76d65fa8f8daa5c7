#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Retained.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// An off-screen picture of w × h pixels that nodes are drawn into, shown on screen through its
// display sprite. While it is bound, points (0…w, 0…h) of a visited node's parent space are its
// pixels, origin bottom-left: visit the node with an identity parent transform, e.g.
// `node->visit(renderer, AffineTransform::identity(), 0)`. A new one is transparent black.
class RenderTexture : public Node {
  public:
    // Null when the frame buffer cannot be made. With depthStencil, a depth 24 / stencil 8
    // buffer is attached from the start; otherwise one is added when a clipping node needs it.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 bool depthStencil = false);
    bool initWithSize(int width, int height, PixelFormat format, bool depthStencil);
    ~RenderTexture() override;

    // Binds the texture as the target, keeping its contents; end() restores the previous one.
    void begin();
    void beginCleared(RgbaF color);
    void end();
    // Clears at once, bound or not.
    void clear(RgbaF color);

    // Finishes pending drawing and reads the pixels back now: first row = top, premultiplied.
    Image* readImage();
    // Writes the PNG before returning (straight alpha with alpha, the picture over black
    // without). An absolute name is used as it is, any other is a name inside the writable
    // folder; since that folder is always absolute, writablePath() + file and file alone are
    // the same file. False, with one log line, when it cannot be written.
    bool saveToFile(const std::string& name, bool withAlpha);

    Texture* texture() const { return texture_.get(); }
    Sprite* displaySprite() const { return sprite_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    bool attachDepthStencil();
    void clearBound(RgbaF color);

    Retained<Texture> texture_;
    Retained<Sprite> sprite_;
    GLuint framebuffer_ = 0;
    GLuint depthStencil_ = 0;
    bool bound_ = false;
};

}  // namespace engine
