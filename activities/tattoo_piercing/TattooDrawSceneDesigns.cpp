// The tattoo studio's designs and text: the design panel, the design under the canvas with its
// drag and two-finger resize, turning and deleting, the text-entry box and its label.

#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "activities/tattoo_piercing/TattooDrawSceneTables.h"
#include "activities/tattoo_piercing/TattooRules.h"
#include "activities/tattoo_piercing/TattooWidgets.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RotateTo.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SlidingLayer.h"

using engine::Vec2;
using tattoo::kActive;
using tattoo::kAvailable;
using tattoo::setTint;

namespace {

// Builds and runs the parts of the studio that lie under the canvas: a design sprite picked from a
// scrolling panel and a label fed from a text box. A tap in the panel goes through tattooPanel,
// which records the tag for the current mode, to showDesign, which swaps picture and place. mode_
// decides whether the outline or the filled picture is used, and whether turning acts on the
// design or the label. Later moves reach dragDesign, pinchDesign or dragText from the touch
// handler, which must have set current_ first. Changing tool_ here keeps the pen from drawing
// while a design is being chosen.
constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kTextBoxShown{384, 700};
constexpr engine::Rgb kDesignStartTint{28, 28, 28};

// The row moves down by two units for each unit of I5_Width: a value of 50 gives 250 - 100 = 150.
float designsStartY() {
    return 250.0f - 2.0f * static_cast<float>(I5_Width);
}

}  // namespace

void TattooDrawScene::addDesignWidgets() {
    const engine::Size w = engine::Director::instance().windowSize();
    // Starts hidden and far outside the window until showDesign places it. Its order of 0 keeps it
    // below the canvas at 10, so pen strokes lie over the outline.
    design_ = createSprite(this, tattoo::kFirstDesignPicture,
                           Vec2(w.width / 2 + 5000, w.height / 2 + 5000), 0);
    if (design_) {
        design_->setVisible(false);
        design_->setColor(kDesignStartTint);
    }
    designs_ = tattoo::addButton(
        this, "DESIGNS_btn.png", [this](auto*) { tapTattoo_btn(); }, Vec2(261, designsStartY()));
}

void TattooDrawScene::addDesignPanel() {
    std::vector<engine::MenuItem*> items;
    for (int k = 1; k <= tattoo::kDesignCount; ++k) {
        const char* file = getFormatedString(tattoo::kDesignButtonFormat, k);
        engine::PictureItem* item = engine::PictureItem::create(
            file, file, [this](engine::MenuItem* m) { tattooPanel(m); });
        // A button whose picture cannot be made is left out, so the list may have gaps and an
        // index need not match a design number. The tag is what identifies a design.
        if (!item) {
            continue;
        }
        item->setScale(sx_, sy_);
        item->setTag(k);
        designButtons_.emplace_back(item);
        items.push_back(item);
    }
    MenuPanel* panel = MenuPanel::createWithArray(items);
    designPanel_ = engine::ScrollView::create(engine::Size(145, 520));
    if (!panel || !designPanel_) {
        return;
    }
    panel->alignItemsVerticallyWithPadding(22.5f);
    panel->setPosition(82.5f, 600);
    addChild(designPanel_, 51);
    designPanel_->setDirection(engine::ScrollView::Direction::Vertical);
    designPanel_->setPosition(0, 365);
    designPanel_->container()->addChild(panel);
    // Hidden and deaf to touches until tapTattoo_btn turns both on.
    designPanel_->setVisible(false);
    designPanel_->setTouchEnabled(false);
    designPanel_->setContentOffset(Vec2(0, -605));
    designPanel_->setContentSize(engine::Size(125, 1145));
}

void TattooDrawScene::addTextWidgets() {
    textBox_ = engine::TextField::create(engine::Size(350, 80), tattoo::kTextBoxPicture);
    if (textBox_) {
        textBox_->setFontColor({0, 0, 0});
        textBox_->setPlaceholder("Enter Text");
        textBox_->setMaxLength(10);
        textBox_->setDelegate(this);
        addChild(textBox_, 100);
        // The box is put away by moving it far off, not by hiding it; tapEdittextBtn brings it
        // back by position alone.
        textBox_->setPosition(kParked);
    }
    // The size of 70 equals the starting value of fontSize_, so the first size tap steps from what
    // is on screen. Like the design, the label sits below the canvas.
    label_ = engine::Label::createWithSystemFont("", "Arial", 70, {}, engine::TextAlignment::Center,
                                                 engine::VerticalTextAlignment::Top);
    if (label_) {
        label_->setPosition(380, 512);
        label_->setColor({0, 0, 0});
        label_->setScale(sx_, sy_);
        addChild(label_, 0);
    }
    text_ = tattoo::addButton(
        this, "TEXT_BUTTON.png", [this](auto*) { tapEdittextBtn(); }, Vec2(261, designsStartY()));
    setNodeVisible(text_, false);
}

// Widgets that nothing shows or reaches; they are built as the studio always had them.
void TattooDrawScene::addUnreachableWidgets() {
    secondPen_ = tattoo::addButton(this, "1_DRAW_SELECTED.png", {}, Vec2(131, designsStartY()));
    setNodeVisible(secondPen_, false);
    if (engine::PictureItem* item = tattoo::addButton(
            this, "Setting_Home.png", [this](auto*) { home(); }, kParked, 10)) {
        item->setScale(0);
    }
    tattoo::addButton(
        this, "Setting_menu.png", [this](auto*) { home(); }, kParked, 10);
    fontStyle_ = tattoo::addButton(
        this, "FONT-STYLE.png", [this](auto*) { tapFont_btn(); }, Vec2(389, designsStartY()));
    setNodeVisible(fontStyle_, false);
    secondClose_ = tattoo::addButton(
        this, "Setting_close.png", [this](auto*) { taptextdoneBtn(); }, Vec2(130, 900), 60);
    setNodeVisible(secondClose_, false);
    offscreen_ = engine::Sprite::create();
    if (offscreen_) {
        offscreen_->setPosition(kParked);
        offscreen_->setScale(0);
        addChild(offscreen_, 18);
    }
}

// The font panel's hidden sliding layer takes every touch that starts over the palette; it goes
// in above both scroll views so that it sees those touches before they swallow them.
void TattooDrawScene::addFontPanel() {
    const engine::Size w = engine::Director::instance().windowSize();
    // Sizes are given for a 1024 by 768 layout and scaled to the window: at 768 by 1024 the width
    // is 201 * 768 / 1024 = 150.75 and the left edge -562.5.
    fontSlider_ = SlidingLayer::create(
        SlideDirectionVertical, engine::Size(201 * w.width / 1024, 6200 * w.height / 768),
        engine::Rect(-750 * w.width / 1024, 0, w.width, w.height), engine::Rgba{0, 0, 0, 0});
    if (!fontSlider_) {
        return;
    }
    std::vector<engine::MenuItem*> items;
    for (int k = 1; k <= tattoo::kFontButtonCount; ++k) {
        const char* file = getFormatedString(tattoo::kFontButtonFormat, k);
        engine::PictureItem* item =
            engine::PictureItem::create(file, file, [this](engine::MenuItem* m) { FontPanel(m); });
        if (item) {
            item->setTag(k);
            fontButtons_.emplace_back(item);
            items.push_back(item);
        }
    }
    if (MenuPanel* panel = MenuPanel::createWithArray(items)) {
        panel->alignItemsVerticallyWithPadding(10);
        fontSlider_->addChild(panel);
    }
    addChild(fontSlider_, 51);
    fontSlider_->setVisible(false);
}

// Searches by tag because skipped pictures would make an index unreliable. A tag of 0, the value
// before any design is picked, finds nothing and gives null.
engine::MenuItem* TattooDrawScene::designButton(int tag) const {
    for (const auto& item : designButtons_) {
        if (item->tag() == tag) {
            return item.get();
        }
    }
    return nullptr;
}

// The design panel

void TattooDrawScene::tapTattoo_btn() {
    if (!tattoo::isAvailable(designs_)) {
        return;
    }
    // Runs the close button's handler first, so the panel opens from a closed state; its sound is
    // then stopped so that the tap sound replaces it.
    tapeCloseBtn();
    tattoo::stopEffect(closeSoundId_);
    TapButtonSound();
    tintTools(designs_, false);
    // All pulses are stopped first because the button to highlight depends on the mode: each mode
    // remembers its own pick.
    for (const auto& item : designButtons_) {
        item->stopAllActions();
    }
    const float s = (sx_ + sy_) / 2;
    if (mode_ == TattooMode::MyDraw) {
        // The rotate buttons take over from the stroke size buttons while an outline is being
        // chosen.
        setNodeVisible(strokePlus_, false);
        setNodeVisible(strokeMinus_, false);
        setNodeVisible(rotateRight_, true);
        setNodeVisible(rotateLeft_, true);
        tattoo::pulseForever(designButton(outlineDesignTag_), s * 1.2f, s, 0.5f);
    }
    if (mode_ == TattooMode::MyTattoos) {
        setNodeVisible(rotateRight_, true);
        setNodeVisible(rotateLeft_, true);
        tattoo::pulseForever(designButton(filledDesignTag_), s * 1.2f, s, 0.5f);
    }
    engine::log("tapTattoo_btn()");
    if (designPanel_) {
        designPanel_->setTouchEnabled(true);
        designPanel_->setVisible(true);
    }
    setNodeVisible(backdrop_, true);
    setNodeVisible(close_, true);
    // DesignPanel (3000) is above the drawing tools, so a finger moving while the panel is open
    // draws nothing in My Draw.
    if (mode_ == TattooMode::MyDraw) {
        tool_ = TattooTool::DesignPanel;
    }
}

void TattooDrawScene::tattooPanel(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) {
        return;
    }
    lastTappedItem_ = itemPointInLayer(item);
    engine::log("mx : %f my : %f", lastTappedItem_.x, lastTappedItem_.y);
    // The scroll view begins at y 365, and buttons scrolled out of sight still have a position. A
    // button at y 300, for example, lies below the view and its tap is ignored.
    if (lastTappedItem_.y < 355 || lastTappedItem_.y > 860) {
        return;
    }
    absorbPanelTap();
    setNodeVisible(rotateRight_, true);
    setNodeVisible(rotateLeft_, true);
    setNodeVisible(done_, true);
    if (done_) {
        // The old pulse is removed before a new one starts, so repeated picks do not add up.
        done_->stopAllActions();
        tattoo::pulseForever(done_, 0.9f, 1.0f, 0.5f);
    }
    if (mode_ == TattooMode::MyDraw) {
        // Used here only as a value above the drawing tools: strokes stay off after a pick until a
        // tool is selected.
        tool_ = TattooTool::Text;
    }
    const int tag = item->tag();
    engine::log("id=%d", tag);
    const float s = (sx_ + sy_) / 2;
    for (const auto& button : designButtons_) {
        button->stopAllActions();
    }
    tattoo::pulseForever(item, s * 1.2f, s, 0.5f);
    // Two tags are kept so that the outline picked in My Draw and the filled design picked
    // elsewhere do not overwrite each other.
    if (mode_ == TattooMode::MyDraw) {
        outlineDesignTag_ = tag;
    } else {
        filledDesignTag_ = tag;
    }
    showDesign(tag);
}

// Only picture, place and visibility change; scale and rotation carry over from the previous
// design. An unknown tag leaves the sprite untouched.
void TattooDrawScene::showDesign(int tag) {
    const tattoo::DesignSpec* spec = tattoo::design(tag);
    if (!design_ || !spec) {
        return;
    }
    const bool outline = mode_ == TattooMode::MyDraw;
    design_->setVisible(true);
    design_->setTexture(outline ? spec->outline : spec->filled);
    design_->setPosition(tattoo::designPlace(*spec, outline));
    // Any action on the design counts, so a pick made during the short turn from rotateBy also
    // passes without a burst.
    if (design_->runningActionCount() == 0) {
        // A second report of the same tap within 0.3 s bursts no more.
        design_->runAction(engine::Delay::create(0.3f));
        if (celebration_) {
            celebration_->ResetParticle(false, design_->position(), 0, true);
        }
    }
}

// Dragging and resizing the filled design

void TattooDrawScene::dragDesign(const std::vector<engine::Touch*>& touches) {
    if (!design_) {
        return;
    }
    if (designDragState_ == kDragReady && hits(design_, current_)) {
        design_->setPosition(TattooRules::clampDesignPosition(current_));
        setNavigationVisible(false);
    }
    if (touches.size() == 2 && hits(design_, current_)) {
        pinchDesign(touches);
    }
}

void TattooDrawScene::pinchDesign(const std::vector<engine::Touch*>& touches) {
    designDragState_ = kPinching;
    const Vec2 a = toNodeSpace(touches[0]->location());
    const Vec2 b = toNodeSpace(touches[1]->location());
    const Vec2 previousA = toNodeSpace(touches[0]->previousLocation());
    const Vec2 previousB = toNodeSpace(touches[1]->previousLocation());
    const float old = design_->scaleX();
    const float ratio = TattooRules::pinchRatio(a, b, previousA, previousB);
    // The limit is applied to the resulting scale, not to the ratio, so a long series of small
    // pinches cannot creep past it.
    const float scale = TattooRules::clampDesignScale(old * ratio, (sx_ + sy_) / 2);
    design_->setScale(scale);
    // Outside the move area the design still resizes but stays in place. The test on old also
    // keeps the division below from dividing by zero.
    if (TattooRules::inDesignMoveArea(current_) && old > 0) {
        setNavigationVisible(false);
        // Passes the growth actually applied rather than the raw pinch: if old is 1.0, the fingers
        // ask for 1.5 and the clamp stops at 1.2, the position follows 1.2.
        design_->setPosition(TattooRules::pinchPosition(design_->position(), a, b, previousA,
                                                        previousB, scale / old));
    }
}

// Turning and deleting

void TattooDrawScene::tap_RotPlus() {
    rotateBy(2, rotateRight_);
}

void TattooDrawScene::tap_RotMinus() {
    rotateBy(-2, rotateLeft_);
}

// Keeps the total angle in rotation_ and turns to that absolute value, so quick taps are not lost
// even if a turn is still running: three right taps from 0 aim at 2, 4 and 6 degrees. The design
// and the label share this one total. In the finished modes the button still clicks but nothing
// turns.
void TattooDrawScene::rotateBy(float degrees, engine::PictureItem* button) {
    TapButtonSound();
    const float s = (sx_ + sy_) / 2;
    tattoo::pressOnce(button, s * 0.9f, s);
    engine::Node* turned = nullptr;
    if (mode_ == TattooMode::MyDraw || mode_ == TattooMode::MyTattoos) {
        turned = design_;
    } else if (mode_ == TattooMode::MyText) {
        turned = label_;
    } else {
        return;
    }
    rotation_ += degrees;
    if (turned) {
        turned->runAction(engine::RotateTo::create(0.1f, rotation_));
    }
}

void TattooDrawScene::tapDeleteBtn() {
    TapButtonSound();
    setNodeVisible(rotateRight_, false);
    setNodeVisible(rotateLeft_, false);
    if (mode_ == TattooMode::MyText && textBox_) {
        // Only the box is emptied here; copyText then finds that the two strings differ and clears
        // the label.
        textBox_->setText("");
    }
    const float s = (sx_ + sy_) / 2;
    tattoo::pressOnce(delete_, s * 0.9f, s);
    if ((mode_ == TattooMode::MyDraw || mode_ == TattooMode::MyTattoos) && design_) {
        // The sprite stays and merely takes a blank picture, so a later pick can reuse it. Strokes
        // on the canvas are not affected.
        design_->setTexture(tattoo::kBlankDesignPicture, true);
    }
}

// Text

void TattooDrawScene::tapEdittextBtn() {
    if (!tattoo::isAvailable(text_)) {
        return;
    }
    tintTools(text_, false);
    TapButtonSound();
    if (textBox_) {
        textBox_->openKeyboard();
        textBox_->setPosition(kTextBoxShown);
    }
    setNodeVisible(rotateRight_, true);
    setNodeVisible(rotateLeft_, true);
}

// The label shows what the box holds, also once it has been emptied.
void TattooDrawScene::copyText(float /*dt*/) {
    // Comparing first avoids setting the label's string again when nothing has changed.
    if (textBox_ && label_ && label_->string() != textBox_->text()) {
        label_->setString(textBox_->text());
    }
}

// The label follows the finger only inside x 390 to 430 and y 335 to 910. Outside it is not
// clamped but stays at its last accepted place: a finger at (450, 600) does not move it.
void TattooDrawScene::dragText() {
    setNavigationVisible(false);
    if (label_ && current_.x >= 390 && current_.x <= 430 && current_.y >= 335 &&
        current_.y <= 910) {
        label_->setPosition(current_);
    }
}

void TattooDrawScene::textFieldEditingBegan(engine::TextField* /*field*/) {
    engine::log("editbegan");
}

void TattooDrawScene::textFieldEditingEnded(engine::TextField* /*field*/) {
    engine::log("editend");
}

// Confirming the text puts the box away and invites the next step by pulsing Done. The old pulse
// is stopped first so that repeated edits do not stack them.
void TattooDrawScene::textFieldReturned(engine::TextField* /*field*/) {
    engine::log("editReturn");
    if (textBox_) {
        textBox_->setPosition(kParked);
    }
    setNodeVisible(done_, true);
    if (done_) {
        done_->stopAllActions();
        tattoo::pulseForever(done_, 0.9f, 1.0f, 0.5f);
    }
    // Marks the text button available again, so that the box can be reopened for another edit.
    setTint(text_, kAvailable);
}

// The font panel (nothing opens it)

void TattooDrawScene::tapFont_btn() {
    setNodeVisible(fontSlider_, true);
    setNodeVisible(backdrop_, true);
    setNodeVisible(close_, true);
}

void TattooDrawScene::taptextdoneBtn() {
    if (textBox_) {
        textBox_->setPosition(kParked);
    }
    setNodeVisible(secondClose_, false);
}

// Button 1 is the label's own system font, which also turns the label back upright; the other
// fonts are not part of this game.
void TattooDrawScene::FontPanel(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // Only the button tagged 1 acts, and only while TAG_IS_TOUCH_ENABLED is 1; other taps fall
    // through without effect.
    if (!item || TAG_IS_TOUCH_ENABLED != 1 || item->tag() != 1 || !label_) {
        return;
    }
    label_->runAction(engine::RotateTo::create(0.1f, 0));
}
