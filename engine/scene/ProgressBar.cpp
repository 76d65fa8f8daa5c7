/*
 * Draws part of a sprite's picture to show a percentage. The sprite only supplies the texture,
 * colours, flips and blending; the bar draws a quad of its own. shownRect() works out the visible
 * part from the percentage, midpoint and change rate, and draw() cuts the texture coordinates to
 * match, so the picture is cropped and not squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <new>

#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Vec2 clampUnit(Vec2 v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

// Multiplies two bytes as fractions of 255, rounding to nearest; 255 leaves the other value
// unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
    auto* bar = new (std::nothrow) ProgressBar();
    return autoreleaseIfInitialised(bar, bar && bar->initWithSprite(sprite));
}

bool ProgressBar::initWithSprite(Sprite* sprite) {
    if (!init()) {
        return false;
    }
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
    // The size is taken once, here; without a sprite it is zero and nothing is drawn.
    setContentSize(sprite ? sprite->contentSize() : Size());
    return true;
}

void ProgressBar::setMidpoint(Vec2 midpoint) {
    midpoint_ = clampUnit(midpoint);
}

void ProgressBar::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = clampUnit(rate);
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

// At 25 percent with rate (1, 0) and midpoint (0, 0.5) the extent is (0.25, 1) and the start (0,
// 0), so the bar fills from the left. With midpoint x at 1 the start moves to 0.75 and it fills
// from the right. A rate of 0 keeps an axis fully shown at every percentage.
Rect ProgressBar::shownRect() const {
    const float alpha = percentage_ / 100.0f;
    // Along each axis the shown extent shrinks by its rate and stays around the midpoint.
    const Vec2 extent{1 - barChangeRate_.x * (1 - alpha), 1 - barChangeRate_.y * (1 - alpha)};
    const Vec2 start{midpoint_.x * (1 - extent.x), midpoint_.y * (1 - extent.y)};
    const Size size = contentSize();
    return {start.x * size.width, start.y * size.height, extent.x * size.width,
            extent.y * size.height};
}

// Needs a sprite with a texture; draw() checks both before calling it.
Rgba ProgressBar::vertexColor() const {
    const Rgb bar = displayedColor();
    const Rgb own = sprite_->color();
    const uint8_t o = multiply(displayedOpacity(), sprite_->opacity());
    Rgba c{multiply(bar.r, own.r), multiply(bar.g, own.g), multiply(bar.b, own.b), o};
    // Uses the combined opacity of bar and sprite, so fading either one also dims the colour as
    // premultiplied blending requires.
    if (sprite_->texture()->hasPremultipliedAlpha()) {
        c.r = multiply(c.r, o);
        c.g = multiply(c.g, o);
        c.b = multiply(c.b, o);
    }
    return c;
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Rect shown = shownRect();
    // The empty check covers 0 percent along a changing axis, and also a bar without size, for
    // which the divisions by `size` below would have no meaning.
    if (!sprite_ || !sprite_->texture() || shown.isEmpty()) {
        return;
    }
    Texture* texture = sprite_->texture();
    const Rect& source = sprite_->textureRect();
    const Size size = contentSize();
    // Texture coordinates of a point of the bar, given as a fraction of its size.
    auto u = [&](float fx) {
        const float f = sprite_->isFlippedX() ? 1 - fx : fx;
        return (source.minX() + f * source.size.width) / static_cast<float>(texture->pixelsWide());
    };
    auto v = [&](float fy) {
        // Texture rows count from the top while the bar's y goes up, so the unflipped case is the
        // one that inverts. For a source covering rows 0 to 64 of a texture 128 high, the bottom
        // edge gets 0.5 and the top edge 0.
        const float f = sprite_->isFlippedY() ? fy : 1 - fy;
        return (source.minY() + f * source.size.height) / static_cast<float>(texture->pixelsHigh());
    };
    // Turns the shown rect into fractions of the full bar, the form that u() and v() expect.
    const float x0 = shown.minX() / size.width, x1 = shown.maxX() / size.width;
    const float y0 = shown.minY() / size.height, y1 = shown.maxY() / size.height;
    const QuadMaterial material{texture,
                                ShaderCache::instance().program(ShaderCache::kPositionTextureColor),
                                sprite_->programState(), sprite_->blendFunc()};
    renderer.drawQuad(Quad::make(nodeToWorld, shown, u(x0), v(y0), u(x1), v(y1), vertexColor()),
                      material, globalZOrder());
}

}  // namespace engine
