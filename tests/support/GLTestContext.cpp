/*
 * Shares one headless GL context and one renderer across all tests in the process, and reads
 * single pixels from images or the drawn frame.
 */
#include "support/GLTestContext.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace testsupport {

engine::HeadlessGLContext& glContext() {
    // Leaked on purpose: GL objects in static caches are released after tests end.
    static engine::HeadlessGLContext* context = [] {
        std::unique_ptr<engine::HeadlessGLContext> made =
            engine::HeadlessGLContext::create(768, 1024);
        if (!made) {
            std::fprintf(stderr, "no headless GL context\n");
            std::abort();
        }
        return made.release();
    }();
    context->makeCurrent();
    return *context;
}

engine::Renderer& glRenderer() {
    static engine::Renderer* renderer = new engine::Renderer(glContext());
    // On later calls the static above is already built, so this call is what makes the context
    // current again.
    glContext();
    return *renderer;
}

engine::Rgba pixelAt(const engine::Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return {0, 0, 0, 0};
    }
    // Four bytes per pixel, rows from the top: (384, 1023) at width 768 starts at (1023 * 768 +
    // 384) * 4 = 3144192.
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)) * 4;
    const auto& d = image.data();
    return {d[i], d[i + 1], d[i + 2], d[i + 3]};
}

engine::Rgba framePixel(int x, int y) {
    engine::Image* frame = glRenderer().captureFrame();
    return frame ? pixelAt(*frame, x, y) : engine::Rgba{0, 0, 0, 0};
}

}  // namespace testsupport
