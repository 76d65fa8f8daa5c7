#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A textured quad of the size of its texture rect, anchored at its centre. Every initialisation
// ends in initFromTexture(texture, rect, rotated), which subclasses override. Rects are in the
// texture's points, origin at the picture's top-left.
class Sprite : public Node {
  public:
    // An empty sprite: no picture, size (0, 0), draws nothing until it gets a texture.
    static Sprite* create();
    // Null, with one log line naming the file, when the picture cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null without a texture or a frame.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initFromFile(const std::string& file);
    virtual bool initFromFile(const std::string& file, const Rect& rect);
    virtual bool initFromTexture(Texture* texture);
    virtual bool initFromTexture(Texture* texture, const Rect& rect);
    virtual bool initFromTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initFromSpriteFrame(SpriteFrame* frame);

    // Shows another picture. By default the rect and the content size become the new
    // picture's; with keepRect they stay. A picture that cannot be loaded leaves the old one
    // (the cache logs the file) and returns false.
    bool setTexture(const std::string& file, bool keepRect = false);
    void setTexture(Texture* texture, bool keepRect = false);
    Texture* texture() const { return texture_.get(); }
    // Also sets the content size to the rect's size.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Texture and rect of the frame; the content size follows the frame.
    void setSpriteFrame(SpriteFrame* frame);

    // Flips change texture coordinates only, never the box.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Until set, (ONE, ONE_MINUS_SRC_ALPHA) for premultiplied textures, else
    // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    void setBlendFunc(BlendFunc blend);
    BlendFunc blendFunc() const { return blend_; }

    // Null: the standard position-texture-colour program.
    void setProgramState(ProgramState* state) { programState_ = state; }
    ProgramState* programState() const { return programState_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    bool drawsNothing() const;
    void adoptTexture(Texture* texture);
    Rgba vertexColor() const;

    Retained<Texture> texture_;
    Retained<ProgramState> programState_;
    Rect rect_;
    bool rotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
    bool customBlend_ = false;
};

}  // namespace engine
