#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextFieldDelegate.h"

namespace engine {

class Label;
class TouchListener;

// A single-line text entry box: a nine-slice background picture stretched to its size, the text (or
// the placeholder while empty) on top. Anchor (0.5, 0.5). The platform keyboard is stood in for by
// the host, which types into the focused field and presses return. A tap on a shown field
// opens its keyboard. At most one field has the focus.
class TextField : public Node {
  public:
    // Autoreleased. A background picture that cannot be loaded is left out.
    static TextField* create(Size size, const std::string& backgroundFile);
    bool initWithSize(Size size, const std::string& backgroundFile);
    ~TextField() override;

    const std::string& text() const { return text_; }
    // Cut to the maximum length; tells the delegate nothing.
    void setText(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    void setFontColor(Rgb color);
    void setPlaceholderFontColor(Rgb color);
    // In code points; 0 means no limit.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t length);
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    // Gives the field the focus (the delegate hears that editing began); another field that
    // had it ends its editing first. Nothing happens when this field already has it.
    void openKeyboard();
    // Ends editing (the delegate hears it) when the field has the focus.
    void closeKeyboard();
    bool isEditing() const { return focused_ == this; }
    static TextField* focused() { return focused_; }

    // The host's keyboard: appends typed text to the focused field, one code point at a time,
    // refusing what would pass the maximum length; line breaks and other control characters
    // are dropped. The delegate hears of each change.
    void insertText(const std::string& typed);
    // The return key: the delegate hears it, then editing ends.
    void pressReturn();

    // The shown label (text or placeholder).
    Label* label() const { return label_; }

    void onEnter() override;
    void onExit() override;

  private:
    void addBackground(const std::string& file);
    void showText();

    std::string text_;
    std::string placeholder_;
    Rgb fontColor_{0, 0, 0};
    Rgb placeholderColor_{128, 128, 128};
    std::size_t maxLength_ = 0;
    TextFieldDelegate* delegate_ = nullptr;
    Label* label_ = nullptr;
    Retained<TouchListener> listener_;
    static inline TextField* focused_ = nullptr;
};

}  // namespace engine
