#include "engine/ui/TextField.h"

#include <new>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListenerBinding.h"

namespace engine {
namespace {

constexpr float kTextInset = 10;

bool shownOnScreen(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

TextField* TextField::create(Size size, const std::string& backgroundFile) {
    auto* field = new (std::nothrow) TextField();
    return autoreleaseIfInitialised(field, field && field->initWithSize(size, backgroundFile));
}

TextField::~TextField() {
    if (focused_ == this) {
        focused_ = nullptr;
    }
}

bool TextField::initWithSize(Size size, const std::string& backgroundFile) {
    if (!init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    background_ = backgroundFile.empty() ? nullptr : Sprite::create(backgroundFile);
    if (background_) {
        const Size picture = background_->contentSize();
        background_->setAnchorPoint(Vec2(0, 0));
        background_->setScale(picture.width > 0 ? size.width / picture.width : 1,
                              picture.height > 0 ? size.height / picture.height : 1);
        addChild(background_);
    }
    // The system font: DejaVu Sans stands in for the platform's, so no fallback is logged.
    label_ = Label::createWithTTF("", TextRasterizer::fallbackFont(""), size.height / 2);
    label_->setAnchorPoint(Vec2(0, 0.5f));
    label_->setPosition(kTextInset, size.height / 2);
    addChild(label_);
    showText();

    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](Touch* touch, Event*) {
        const Size box = contentSize();
        return shownOnScreen(this) &&
               Rect(0, 0, box.width, box.height).containsPoint(toNodeSpace(touch->location()));
    };
    listener->onEnded = [this](Touch* touch, Event*) {
        const Size box = contentSize();
        if (Rect(0, 0, box.width, box.height).containsPoint(toNodeSpace(touch->location()))) {
            openKeyboard();
        }
    };
    listener->onCancelled = [](Touch*, Event*) {};
    listener_ = listener;
    return true;
}

void TextField::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? utf8::truncate(text, maxLength_) : text;
    showText();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    showText();
}

void TextField::setFontColor(Rgb color) {
    fontColor_ = color;
    showText();
}

void TextField::setPlaceholderFontColor(Rgb color) {
    placeholderColor_ = color;
    showText();
}

void TextField::setMaxLength(std::size_t length) {
    maxLength_ = length;
}

void TextField::showText() {
    const bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setColor(empty ? placeholderColor_ : fontColor_);
}

void TextField::openKeyboard() {
    if (focused_ == this) {
        return;
    }
    if (focused_) {
        focused_->closeKeyboard();
    }
    focused_ = this;
    if (delegate_) {
        delegate_->textFieldEditingBegan(this);
    }
}

void TextField::closeKeyboard() {
    if (focused_ != this) {
        return;
    }
    focused_ = nullptr;
    if (delegate_) {
        delegate_->textFieldEditingEnded(this);
    }
}

void TextField::insertText(const std::string& typed) {
    if (!isEditing()) {
        return;
    }
    std::vector<char32_t> text = utf8::decode(text_);
    const std::size_t before = text.size();
    for (char32_t cp : utf8::decode(typed)) {
        if (maxLength_ > 0 && text.size() >= maxLength_) {
            break;
        }
        if (cp >= 0x20 && cp != 0x7F) {
            text.push_back(cp);
        }
    }
    if (text.size() == before) {
        return;
    }
    text_ = utf8::encode(text);
    showText();
    if (delegate_) {
        delegate_->textFieldTextChanged(this, text_);
    }
}

void TextField::pressReturn() {
    if (!isEditing()) {
        return;
    }
    Retained<TextField> keep(this);
    if (delegate_) {
        delegate_->textFieldReturned(this);
    }
    closeKeyboard();
}

// A field that leaves the screen loses the focus without telling its delegate, which may be
// leaving too.
void TextField::onExit() {
    if (focused_ == this) {
        focused_ = nullptr;
    }
    Node::onExit();
}

void TextField::onEnter() {
    bindListener(listener_.get(), this);
    Node::onEnter();
}

}  // namespace engine
