#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/scene/Sprite.h"
#include "toolkit/HueMatrix.h"

// A sprite whose colours are turned round the colour wheel by `hue` radians. All hue sprites
// share one program ("hue_program"); each carries its own uniform values. The vertex colour is
// not used: the sprite can be hue-shifted and faded, never tinted.
class SpriteWithHue : public engine::Sprite {
  public:
    static constexpr const char* kProgramName = "hue_program";

    // Null when the picture, texture or frame cannot be used.
    static SpriteWithHue* create(const std::string& file);
    static SpriteWithHue* create(const std::string& file, const engine::Rect& rect);
    static SpriteWithHue* createWithTexture(engine::Texture* texture);
    static SpriteWithHue* createWithTexture(engine::Texture* texture, const engine::Rect& rect,
                                            bool rotated);
    static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
    static SpriteWithHue* createWithSpriteFrameName(const std::string& name);

    // Every initialisation path ends here: the hue goes back to 0 and the hue program is set.
    using engine::Sprite::initFromTexture;
    bool initFromTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated) override;

    void initShader();
    void updateColorMatrix();
    void updateAlpha();
    void setHue(float hue);
    float getHue() const { return hue_; }
    // The displayed opacity as a factor 0..1.
    float getAlpha() const;
    void setupDefaultSettings() { hue_ = 0; }
    const char* shaderBody() const;

    // The matrix as it is uploaded: rows as stored, opacity included.
    const Mat3& colorMatrix() const { return mat_; }

  protected:
    void updateColor() override;

  private:
    template <typename Init>
    static SpriteWithHue* make(Init&& init);
    static engine::ShaderProgram* hueProgram();

    float hue_ = 0;
    Mat3 mat_ = {};
};

// The hue program's fragment source.
const char* colorRotationShaderBody();
