#pragma once

namespace engine {
class Image;
class Node;
class RenderTexture;
}  // namespace engine

// How the painting layers read a picture's pixels: the node is shown, drawn with its own
// transform only into the render texture, and hidden again; the running scene's vertical scale
// is 1 while it is drawn. The image is upright (first row = top).
class PictureCapture {
  public:
    // Autoreleased image, or null when nothing can be drawn.
    static engine::Image* draw(engine::RenderTexture* target, engine::Node* node, bool clearFirst);
};
