#pragma once

#include <string>

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextRasterizer.h"

namespace engine {

class Texture;

// Text drawn through FreeType. Anchor (0.5, 0.5). Content size: the dimensions when set,
// otherwise the text's extent from the font metrics; empty text is (0, 0). The node colour
// multiplies the text colour. The picture is made again whenever the text or its style changes.
class Label : public Node {
  public:
    // Autoreleased. The font file is looked up in the search paths; a missing file falls back
    // to DejaVu Sans with one log line.
    static Label* createWithTTF(
        const std::string& text, const std::string& fontFile, float fontSize, Size dimensions = {},
        TextAlignment alignment = TextAlignment::Left,
        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    // Autoreleased. The named platform font is not on this machine: DejaVu Sans (Bold when the
    // name says bold) stands in, with one log line.
    static Label* createWithSystemFont(
        const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
        TextAlignment alignment = TextAlignment::Left,
        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return style_.fontSize; }
    // Sizes below 1 are drawn at 1.
    void setFontSize(float size);
    Size dimensions() const { return style_.dimensions; }
    void setDimensions(Size dimensions);
    TextAlignment alignment() const { return style_.alignment; }
    void setAlignment(TextAlignment alignment);
    VerticalTextAlignment verticalAlignment() const { return style_.verticalAlignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    Rgba textColor() const { return style_.textColor; }
    void setTextColor(Rgba color);
    void enableOutline(Rgba color, float width);
    // A system-font label switches to the bold face; a font file stays as it is.
    void enableBold();

    // The current picture; null while the text is empty.
    Texture* texture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    Label();

  private:
    bool initWithFont(const std::string& text, const std::string& fontName,
                      const std::string& fontPath, float fontSize, Size dimensions,
                      TextAlignment alignment, VerticalTextAlignment verticalAlignment);
    void refresh();

    std::string text_;
    std::string fontName_;
    bool systemFont_ = false;
    TextStyle style_;
    Retained<Texture> texture_;
    Size pictureSize_;
    bool awaitsContext_ = false;
};

}  // namespace engine
