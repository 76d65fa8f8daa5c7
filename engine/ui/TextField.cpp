/*
 * Draws a text box with a stretched background and edits its text while the field has the focus.
 * The focus is the shared pointer focused_, which names one field at most; a touch released inside
 * the box takes it through openKeyboard, and insertText and pressReturn do nothing without it. One
 * label shows either the text or the placeholder, so a change to the text, the placeholder or a
 * colour ends in showText.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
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

// Where the three bands of a nine-slice picture go along one axis: the edges keep their size
// (shrunk when the box is smaller than both together), the middle stretches.
struct Bands {
    float source[3];
    float start[3];
    float length[3];
};

// A picture 30 wide in a box of 100 has edges of 10: the bands start at 0, 10 and 90 and are 10,
// 80 and 10 long. In a box of 12 the edges shrink to 6 and the middle to 0.
Bands bandsFor(float picture, float box) {
    const float edge = picture / 3;
    const float shown = std::min(edge, box / 2);
    return {{0, edge, 2 * edge}, {0, shown, box - shown}, {shown, box - 2 * shown, shown}};
}

}  // namespace

TextField* TextField::create(Size size, const std::string& backgroundFile) {
    auto* field = new (std::nothrow) TextField();
    return autoreleaseIfInitialised(field, field && field->initWithSize(size, backgroundFile));
}

TextField::~TextField() {
    if (focused_ == this) {
        // Leaves no dangling pointer behind for the next field that opens the keyboard.
        focused_ = nullptr;
    }
}

bool TextField::initWithSize(Size size, const std::string& backgroundFile) {
    if (!init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Set before addBackground, which reads the box from the content size.
    setContentSize(size);
    addBackground(backgroundFile);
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
        // Tested again on release, so sliding off the box before lifting the finger does not open
        // the keyboard.
        if (Rect(0, 0, box.width, box.height).containsPoint(toNodeSpace(touch->location()))) {
            openKeyboard();
        }
    };
    listener->onCancelled = [](Touch*, Event*) {};
    listener_ = listener;
    return true;
}

// The picture as a nine-slice: corners unscaled, edges and centre stretched to the box.
void TextField::addBackground(const std::string& file) {
    Texture* texture = file.empty() ? nullptr : TextureCache::instance().addImage(file);
    if (!texture) {
        return;
    }
    const Size picture = texture->contentSize();
    const Size box = contentSize();
    const Bands columns = bandsFor(picture.width, box.width);
    const Bands rows = bandsFor(picture.height, box.height);
    const float cell[2] = {picture.width / 3, picture.height / 3};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Texture rects count rows from the top of the picture; rows here count from the
            // bottom.
            const Rect source(columns.source[column], rows.source[2 - row], cell[0], cell[1]);
            Sprite* piece = Sprite::createWithTexture(texture, source);
            if (!piece) {
                continue;
            }
            piece->setAnchorPoint(Vec2(0, 0));
            piece->setPosition(columns.start[column], rows.start[row]);
            // Scale is the band's length over the source cell: with cells of 10, a middle band of
            // 80 is scaled by 8 and an edge of 10 by 1.
            piece->setScale(columns.length[column] / cell[0], rows.length[row] / cell[1]);
            // The negative order puts the pieces behind the label.
            addChild(piece, -1);
        }
    }
}

void TextField::setText(const std::string& text) {
    // A maximum length of 0 means no limit. Text set here needs no focus and is not reported to
    // the delegate.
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
    // Text already present is not shortened; the limit applies from the next setText or
    // insertText.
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
        // The other field closes first, so its delegate hears the end of editing before this one's
        // hears the beginning.
        focused_->closeKeyboard();
    }
    // Set before the delegate is told, so a closeKeyboard call from the callback takes effect.
    focused_ = this;
    if (delegate_) {
        delegate_->textFieldEditingBegan(this);
    }
}

void TextField::closeKeyboard() {
    if (focused_ != this) {
        return;
    }
    // Cleared before the delegate is told, so a nested closeKeyboard returns at once instead of
    // reporting twice.
    focused_ = nullptr;
    if (delegate_) {
        delegate_->textFieldEditingEnded(this);
    }
}

void TextField::insertText(const std::string& typed) {
    if (!isEditing()) {
        return;
    }
    // Works on code points, so the limit counts "é" as one although it takes two bytes in UTF-8.
    std::vector<char32_t> text = utf8::decode(text_);
    const std::size_t before = text.size();
    for (char32_t cp : utf8::decode(typed)) {
        // With a limit of 5, typing "xyz" after "abcd" keeps only the "x".
        if (maxLength_ > 0 && text.size() >= maxLength_) {
            break;
        }
        // Control characters such as newline and delete are skipped without ending the loop, so
        // the rest of the typed text still arrives.
        if (cp >= 0x20 && cp != 0x7F) {
            text.push_back(cp);
        }
    }
    // When nothing was added, the delegate hears of no change.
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
    // The delegate may release the field, yet closeKeyboard still has to run on it afterwards. If
    // the callback closed the keyboard already, that call does nothing.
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
