/*
 * Owns one GL texture and fills it with pixels, first as a whole and later whole or by rows.
 * initFromPixels() records the format and size that updatePixels() and updateRows() go by, so it
 * must come first and later data must match it. Uploads go through texture unit 0 and leave no 2D
 * texture bound there.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/render/GLContext.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

struct GLFormat {
    GLenum format;
    GLenum type;
};

// The format names the channels and the type how their bits are packed: RGBA4444 and RGB5A1 are
// both GL_RGBA and differ only in type.
GLFormat glFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return {GL_RGBA, GL_UNSIGNED_BYTE};
        case PixelFormat::RGB888:
            return {GL_RGB, GL_UNSIGNED_BYTE};
        case PixelFormat::RGB565:
            return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case PixelFormat::A8:
            return {GL_ALPHA, GL_UNSIGNED_BYTE};
        case PixelFormat::I8:
            return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
        case PixelFormat::AI88:
            return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
        case PixelFormat::RGBA4444:
            return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case PixelFormat::RGB5A1:
            return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

}  // namespace

int Texture::bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return 4;
        case PixelFormat::RGB888:
            return 3;
        case PixelFormat::A8:
        case PixelFormat::I8:
            return 1;
        // The 16-bit formats: RGB565, AI88, RGBA4444 and RGB5A1.
        default:
            return 2;
    }
}

Texture::~Texture() {
    // A texture name means something only in a GL context, so nothing is deleted once none is
    // current.
    if (name_ && GLContext::current()) {
        glDeleteTextures(1, &name_);
    }
}

Texture* Texture::createFromPixels(const void* data, PixelFormat format, int pixelsWide,
                                   int pixelsHigh, Size contentSize, bool premultiplied) {
    auto* texture = new (std::nothrow) Texture();
    if (texture && !texture->initFromPixels(data, format, pixelsWide, pixelsHigh, contentSize,
                                            premultiplied)) {
        // The destructor also deletes the GL name if the upload failed after making one.
        texture->release();
        return nullptr;
    }
    return texture ? static_cast<Texture*>(texture->autorelease()) : nullptr;
}

Texture* Texture::createFromImage(const Image& image) {
    return createFromPixels(
        image.data().data(), PixelFormat::RGBA8888, image.width(), image.height(),
        Size(static_cast<float>(image.width()), static_cast<float>(image.height())),
        image.hasPremultipliedAlpha());
}

bool Texture::initFromPixels(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                             Size contentSize, bool premultiplied) {
    // Refused before any field is touched, so an existing texture keeps its picture and size.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || !GLContext::current()) {
        return false;
    }
    // A second init reuses the name, so whoever holds name() sees the new picture.
    if (!name_) {
        glGenTextures(1, &name_);
    }
    format_ = format;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = contentSize;
    premultiplied_ = premultiplied;
    const GLFormat gl = glFormat(format);
    // Errors left by earlier calls must not count against this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Rows are never padded; 1 is right for every format and for game uploads too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without them
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 2 wants the internal format equal to the format, so one value serves for both. Null data
    // reserves storage with undefined contents, to be filled by a later update.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), pixelsWide, pixelsHigh, 0,
                 gl.format, gl.type, data);
    glBindTexture(GL_TEXTURE_2D, 0);
    return glGetError() == GL_NO_ERROR;
}

bool Texture::initFromImage(const Image& image) {
    return initFromPixels(
        image.data().data(), PixelFormat::RGBA8888, image.width(), image.height(),
        Size(static_cast<float>(image.width()), static_cast<float>(image.height())),
        image.hasPremultipliedAlpha());
}

void Texture::updatePixels(const void* data) {
    if (!name_ || !data) {
        return;
    }
    const GLFormat gl = glFormat(format_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Overwrites the existing storage without reallocating it; data must hold pixelsWide_ ·
    // pixelsHigh_ pixels in format_.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelsWide_, pixelsHigh_, gl.format, gl.type, data);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::updateRows(const void* data, int firstRow, int endRow) {
    // endRow is exclusive and both ends are clamped: with 64 rows, -4 to 10 becomes 0 to 10 and 60
    // to 80 becomes 60 to 64. A range left empty uploads nothing.
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, pixelsHigh_);
    const int bytes = bytesPerPixel(format_);
    if (!name_ || !data || firstRow >= endRow || bytes == 0) {
        return;
    }
    const GLFormat gl = glFormat(format_);
    // data points to the whole picture, not to the band. At 100 pixels wide in RGB565, row 10
    // starts 10 · 100 · 2 = 2000 bytes in.
    const auto* band = static_cast<const uint8_t*>(data) +
                       static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(pixelsWide_) *
                           static_cast<std::size_t>(bytes);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, pixelsWide_, endRow - firstRow, gl.format,
                    gl.type, band);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
