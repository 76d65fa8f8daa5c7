#pragma once

#include "engine/base/Color.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace testsupport {

// The headless GL context (a 768 × 1024 frame) and its renderer, made once per test process
// and kept until exit. Aborts the test binary when no GL context can be made.
engine::HeadlessGLContext& glContext();
engine::Renderer& glRenderer();

// Pixel (x, y) of an upright image, y counted from the top row.
engine::Rgba pixelAt(const engine::Image& image, int x, int y);
// Pixel (x, y) of the frame, y counted from the top row, after everything drawn so far.
engine::Rgba framePixel(int x, int y);

}  // namespace testsupport
