/*
 * Renders text into a texture and draws it as one quad. The setters store a value in text_ or
 * style_ and call refresh(), which rasterizes the text again, updates the content size and
 * replaces the texture. Both factories end in the same path through initWithFont(). Without a
 * current GL context the size is still set, and draw() makes the texture later.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <new>

#include "engine/io/Files.h"
#include "engine/render/GLContext.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"

namespace engine {

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment) {
    auto* label = new (std::nothrow) Label();
    return autoreleaseIfInitialised(
        label, label && label->initWithFont(text, fontFile, Files::instance().fullPath(fontFile),
                                            fontSize, dimensions, alignment, verticalAlignment));
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, Size dimensions, TextAlignment alignment,
                                   VerticalTextAlignment verticalAlignment) {
    auto* label = new (std::nothrow) Label();
    if (label) {
        // enableBold() reads this mark: only a system-font label may change its face.
        label->systemFont_ = true;
    }
    return autoreleaseIfInitialised(
        label, label && label->initWithFont(text, fontName, "", fontSize, dimensions, alignment,
                                            verticalAlignment));
}

bool Label::initWithFont(const std::string& text, const std::string& fontName,
                         const std::string& fontPath, float fontSize, Size dimensions,
                         TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    if (!init()) {
        return false;
    }
    text_ = text;
    fontName_ = fontName;
    // fontName_ keeps the requested name while the style holds the font file chosen for it, so
    // fontName() does not reveal a fallback.
    style_.fontPath = TextRasterizer::resolveFont(fontName, fontPath);
    // The style is written directly and not through the setters, which would rasterize the text
    // once per field.
    style_.fontSize = fontSize;
    style_.dimensions = dimensions;
    style_.alignment = alignment;
    style_.verticalAlignment = verticalAlignment;
    refresh();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no new rasterizing or upload.
    if (text == text_) {
        return;
    }
    text_ = text;
    refresh();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    refresh();
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    refresh();
}

void Label::setAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    refresh();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    style_.verticalAlignment = alignment;
    refresh();
}

void Label::setTextColor(Rgba color) {
    style_.textColor = color;
    refresh();
}

void Label::enableOutline(Rgba color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    refresh();
}

void Label::enableBold() {
    if (!systemFont_) {
        return;
    }
    style_.fontPath = TextRasterizer::fallbackFont("bold");
    refresh();
}

// Rebuilds what follows from text_ and style_. The content size and the bitmap size are kept apart
// because they can differ: layout uses the first, the drawn quad the second.
void Label::refresh() {
    const TextImage image = TextRasterizer::render(text_, style_);
    setContentSize(image.contentSize);
    pictureSize_ = Size(static_cast<float>(image.pixelsWide), static_cast<float>(image.pixelsHigh));
    texture_.reset();
    // Only a picture with pixels waits for a context; with none there is nothing to upload later.
    awaitsContext_ = !image.pixels.empty() && !GLContext::current();
    if (!image.pixels.empty()) {
        // The last argument marks the pixels as premultiplied, in line with the blend function and
        // colour scaling in draw().
        texture_ =
            Texture::createFromPixels(image.pixels.data(), PixelFormat::RGBA8888, image.pixelsWide,
                                      image.pixelsHigh, pictureSize_, true);
    }
}

// The quad has the bitmap's size and hangs from the top of the content box. With a content height
// of 40 and a picture height of 44 it starts at y = -4, so the extra rows reach below the box.
void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A label made while no GL context was current gets its texture once one is.
    if (awaitsContext_ && GLContext::current()) {
        // With a context current, refresh() clears awaitsContext_, so this runs once and not every
        // frame, even if the upload fails.
        refresh();
    }
    if (!texture_) {
        return;
    }
    const Rgb c = displayedColor();
    const uint8_t o = displayedOpacity();
    // Multiplies a channel by the opacity, as premultiplied blending needs, and rounds to the
    // nearest value: 200 at opacity 128 gives (25600 + 127) / 255 = 100.
    auto scaled = [o](uint8_t v) { return static_cast<uint8_t>((v * o + 127) / 255); };
    const Rgba color{scaled(c.r), scaled(c.g), scaled(c.b), o};
    // Pixels map one to one; the picture's top row sits at the top of the content box.
    const Rect rect(0, contentSize().height - pictureSize_.height, pictureSize_.width,
                    pictureSize_.height);
    const QuadMaterial material{texture_.get(),
                                ShaderCache::instance().program(ShaderCache::kPositionTextureColor),
                                nullptr, BlendFunc::premultiplied()};
    renderer.drawQuad(Quad::make(nodeToWorld, rect, 0, 1, 1, 0, color), material, globalZOrder());
}

}  // namespace engine
