/*
 * Turns a rectangle of a texture into one quad for the renderer. Creation from a file, a texture
 * or a frame leads to the three-argument initFromTexture(), which resets flips, blend and program
 * state before it takes the texture and rect. adoptTexture() picks a blend that suits the texture,
 * and setTextureRect() keeps the content size equal to the rect's. At draw time the vertex colour
 * and the blend have to agree about premultiplied alpha.
 */
#include "engine/scene/Sprite.h"

#include <new>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture* texture) {
    return Rect(Vec2(), texture->contentSize());
}

}  // namespace

Sprite* Sprite::create() {
    // With nothrow a failed allocation gives null, and the test before init() keeps that null from
    // being used. The other factories follow the same pattern.
    auto* sprite = new (std::nothrow) Sprite();
    return autoreleaseIfInitialised(sprite, sprite && sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new (std::nothrow) Sprite();
    return autoreleaseIfInitialised(sprite, sprite && sprite->initFromFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* sprite = new (std::nothrow) Sprite();
    return autoreleaseIfInitialised(sprite, sprite && sprite->initFromFile(file, rect));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = texture ? new (std::nothrow) Sprite() : nullptr;
    return autoreleaseIfInitialised(sprite, sprite && sprite->initFromTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    auto* sprite = texture ? new (std::nothrow) Sprite() : nullptr;
    return autoreleaseIfInitialised(sprite,
                                    sprite && sprite->initFromTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = frame ? new (std::nothrow) Sprite() : nullptr;
    return autoreleaseIfInitialised(sprite, sprite && sprite->initFromSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(FrameCache::instance().spriteFrameByName(name));
}

bool Sprite::init() {
    // An empty sprite takes the full path too, so it gets the same anchor and defaults as one with
    // a picture.
    return initFromTexture(nullptr, Rect(), false);
}

bool Sprite::initFromFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initFromTexture(texture);
}

bool Sprite::initFromFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initFromTexture(texture, rect);
}

bool Sprite::initFromTexture(Texture* texture) {
    return initFromTexture(texture, texture ? wholeTexture(texture) : Rect());
}

bool Sprite::initFromTexture(Texture* texture, const Rect& rect) {
    return initFromTexture(texture, rect, false);
}

bool Sprite::initFromTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    flippedX_ = flippedY_ = false;
    // Has to be cleared before adoptTexture(), which would otherwise keep a blend set before a
    // repeated initialisation.
    customBlend_ = false;
    programState_.reset();
    adoptTexture(texture);
    setTextureRect(rect, rotated);
    updateColor();
    return true;
}

bool Sprite::initFromSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initFromTexture(frame->texture(), frame->rect(), frame->isRotated())) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setTexture(const std::string& file, bool keepRect) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        return false;
    }
    setTexture(texture, keepRect);
    return true;
}

void Sprite::setTexture(Texture* texture, bool keepRect) {
    adoptTexture(texture);
    // With keepRect the old rect is read against the new texture's dimensions, so it selects the
    // same pixels there.
    if (!keepRect) {
        setTextureRect(texture ? wholeTexture(texture) : Rect());
    }
}

void Sprite::adoptTexture(Texture* texture) {
    texture_ = texture;
    // A blend chosen through setBlendFunc() survives a change of texture. Without one, a null
    // texture counts as premultiplied.
    if (!customBlend_) {
        blend_ = !texture || texture->hasPremultipliedAlpha() ? BlendFunc::premultiplied()
                                                              : BlendFunc::straight();
    }
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        adoptTexture(frame->texture());
        setTextureRect(frame->rect(), frame->isRotated());
    }
}

void Sprite::setBlendFunc(BlendFunc blend) {
    blend_ = blend;
    customBlend_ = true;
}

Rgba Sprite::vertexColor() const {
    const Rgb c = displayedColor();
    const uint8_t o = displayedOpacity();
    // Premultiplied texels need a colour already multiplied by the opacity. Adding 127 rounds to
    // the nearest value: 200 at opacity 128 gives (25600 + 127) / 255 = 100, and 255 at opacity
    // 255 stays 255.
    if (texture_ && texture_->hasPremultipliedAlpha()) {
        auto scale = [o](uint8_t v) { return static_cast<uint8_t>((v * o + 127) / 255); };
        return {scale(c.r), scale(c.g), scale(c.b), o};
    }
    return {c.r, c.g, c.b, o};
}

// Fully transparent under a blend that then keeps the destination as it is: nothing would change.
// A program state of its own may read more than the vertex colour, so such a sprite still draws.
bool Sprite::drawsNothing() const {
    if (displayedOpacity() != 0 || programState_) {
        return false;
    }
    // Straight blending weights the source by its zero alpha. Premultiplied blending adds the
    // source colour unweighted, so that must be zero as well, which vertexColor() ensures just for
    // a premultiplied texture. draw() tests texture_ before calling, as it is dereferenced here.
    return blend_ == BlendFunc::straight() ||
           (blend_ == BlendFunc::premultiplied() && texture_->hasPremultipliedAlpha());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || rect_.isEmpty() || drawsNothing()) {
        return;
    }
    const float w = static_cast<float>(texture_->pixelsWide());
    const float h = static_cast<float>(texture_->pixelsHigh());
    // The rect's extent inside the texture: rotated frames are stored turned by 90°.
    const Size stored = rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
    // v grows downwards from the picture's top row. A rotated 64 x 32 rect at (32, 16) in a 256 x
    // 128 texture is stored as 32 x 64, which gives left 0.125, right 0.25, top 0.125 and bottom
    // 0.625.
    const float left = rect_.minX() / w;
    const float right = (rect_.minX() + stored.width) / w;
    const float top = rect_.minY() / h;
    const float bottom = (rect_.minY() + stored.height) / h;
    Quad quad =
        Quad::make(nodeToWorld, Rect(Vec2(), rect_.size), left, bottom, right, top, vertexColor());
    // The stored picture is turned clockwise: its upright top-left corner lies at the stored top
    // right, so tl takes (right, top), and its upright bottom edge runs down the stored left side.
    if (rotated_) {
        auto setUv = [](Vertex& vertex, float u, float v) {
            vertex.u = u;
            vertex.v = v;
        };
        setUv(quad.bl, left, top);
        setUv(quad.br, left, bottom);
        setUv(quad.tl, right, top);
        setUv(quad.tr, right, bottom);
    }
    auto swapUv = [](Vertex& a, Vertex& b) {
        std::swap(a.u, b.u);
        std::swap(a.v, b.v);
    };
    // Flips come after the rotation is resolved, so they act on the upright picture. Both together
    // turn it by 180 degrees.
    if (flippedX_) {
        swapUv(quad.bl, quad.br);
        swapUv(quad.tl, quad.tr);
    }
    if (flippedY_) {
        swapUv(quad.bl, quad.tl);
        swapUv(quad.br, quad.tr);
    }
    QuadMaterial material{texture_.get(),
                          ShaderCache::instance().program(ShaderCache::kPositionTextureColor),
                          programState_.get(), blend_};
    renderer.drawQuad(quad, material, globalZOrder());
}

}  // namespace engine
