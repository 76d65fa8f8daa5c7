// The tattoo studio's palette: 32 swatches in a scrolling column that colour the brush, the
// filled design or the text, by mode.

#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "activities/tattoo_piercing/TattooDrawSceneTables.h"
#include "activities/tattoo_piercing/TattooWidgets.h"
#include "common/Helpers.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/SlidingLayer.h"

using engine::Vec2;

// Builds the swatch column once and leaves it hidden and deaf to touch until tapeColorBtn opens
// it. Each swatch goes both into swatches_, where swatch() finds it by tag, and into the panel
// that scrolls.
void TattooDrawScene::addPalette() {
    backdrop_ = createSprite(this, "Panel_Color.png", Vec2(0, 620), 50);
    if (backdrop_) {
        backdrop_->setAnchorPoint(Vec2(0, 0.5f));
        backdrop_->setVisible(false);
    }
    std::vector<engine::MenuItem*> items;
    for (int k = 1; k <= tattoo::kSwatchCount; ++k) {
        engine::PictureItem* item =
            engine::PictureItem::create(tattoo::kSwatchPicture, tattoo::kSwatchPicture,
                                        [this](engine::MenuItem* m) { colorPanel(m); });
        if (!item) {
            continue;
        }
        item->setScale(sx_, sy_);
        // The tag carries the colour choice: paletteColour(k) tints the head here and colorPanel
        // reads the same tag back. A swatch whose picture fails to load is skipped without
        // shifting the tags of the others.
        item->setTag(k);
        if (engine::Sprite* head = engine::Sprite::create(tattoo::kSwatchHeadPicture)) {
            head->setPosition(77, 73);
            head->setColor(tattoo::paletteColour(k));
            item->addChild(head);
        }
        swatches_.emplace_back(item);
        items.push_back(item);
    }
    MenuPanel* panel = MenuPanel::createWithArray(items);
    palette_ = engine::ScrollView::create(engine::Size(125, 520));
    if (!panel || !palette_) {
        return;
    }
    panel->alignItemsVerticallyWithPadding(10);
    panel->setPosition(62.5f, 2655);
    palette_->setDirection(engine::ScrollView::Direction::Vertical);
    palette_->setPosition(0, 365);
    palette_->container()->addChild(panel);
    palette_->setContentSize(engine::Size(125, 5100));
    // The view is 520 high over 5100 of content, so an offset of -4600 starts it at content y
    // 4600, the upper end of the column.
    palette_->setContentOffset(Vec2(0, -4600));
    addChild(palette_, 51);
    palette_->setVisible(false);
    palette_->setTouchEnabled(false);
}

engine::MenuItem* TattooDrawScene::swatch(int tag) const {
    for (const auto& item : swatches_) {
        if (item->tag() == tag) {
            return item.get();
        }
    }
    return nullptr;
}

Vec2 TattooDrawScene::itemPointInLayer(const engine::MenuItem* item) const {
    // The item's position is relative to its parent, which scrolls with the container; going
    // through world space yields where the swatch stands now in this layer.
    return toNodeSpace(item->parent()->toWorldSpace(item->position()));
}

// The first report of a tap on a swatch or a design button sounds; the backdrop stays busy for
// 0.2 s, so the report at the lift is silent.
bool TattooDrawScene::absorbPanelTap() {
    if (!backdrop_ || backdrop_->opacity() != kIdle) {
        return false;
    }
    // The backdrop's opacity doubles as the busy flag, so the zero-length fade after the delay is
    // what lets the next tap sound.
    backdrop_->setOpacity(kBusy);
    TapButtonSound();
    backdrop_->runAction(
        engine::Sequence::create({engine::Delay::create(0.2f), engine::FadeTo::create(0, kIdle)}));
    return true;
}

void TattooDrawScene::tapeColorBtn() {
    if (!tattoo::isAvailable(colour_)) {
        return;
    }
    tapeCloseBtn();
    // Stopped after tapeCloseBtn and before the tap sound, so that the effect held in
    // closeSoundId_ does not play over it.
    tattoo::stopEffect(closeSoundId_);
    TapButtonSound();
    tintTools(colour_, false);
    engine::log("Color Button Clicked");
    const float s = (sx_ + sy_) / 2;
    // Marks the colour in use; a tag without a swatch pulses nothing. With sx_ 1 and sy_ 0.8, s is
    // 0.9 and the swatch swings between 0.81 and 0.9.
    auto pulseTag = [this, s](int tag) {
        if (engine::MenuItem* item = swatch(tag)) {
            tattoo::pulseForever(item, s * 0.9f, s, 0.5f);
        }
    };
    if (mode_ == TattooMode::MyDraw) {
        tool_ = TattooTool::Pen;
        resetSwatches(1);
        pulseTag(penColourTag_);
    }
    if (mode_ == TattooMode::MyTattoos) {
        pulseTag(designColourTag_);
    }
    if (palette_) {
        palette_->setTouchEnabled(true);
        palette_->setVisible(true);
    }
    setNodeVisible(backdrop_, true);
    setNodeVisible(close_, true);
    if (mode_ == TattooMode::MyText) {
        pulseTag(textColourTag_);
    }
}

void TattooDrawScene::colorPanel(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) {
        return;
    }
    lastTappedItem_ = itemPointInLayer(item);
    engine::log("mx : %f my : %f", lastTappedItem_.x, lastTappedItem_.y);
    // Tests the swatch's own place, not the finger's, so swatches scrolled beyond the band from
    // 355 to 845 are refused. lastTappedItem_ has changed by then even for a refused tap.
    if (lastTappedItem_.y < 355 || lastTappedItem_.y > 845) {
        return;
    }
    // The result is ignored on purpose of sound alone: a repeated report stays silent but still
    // applies its colour.
    absorbPanelTap();
    if (TAG_IS_TOUCH_ENABLED != 1) {
        return;
    }
    const float s = (sx_ + sy_) / 2;
    resetSwatches(s);
    const int tag = item->tag();
    const engine::Rgb colour = tattoo::paletteColour(tag);
    if (tool_ == TattooTool::Tattoos) {
        designColourTag_ = tag;
        for (const auto& other : swatches_) {
            // Swatches already busy are passed over, so a second tap within 0.5 s does not give
            // them another timer.
            if (other->opacity() == kIdle) {
                other->setOpacity(kBusy);
                engine::MenuItem* swatchItem = other.get();
                // The timer runs on the layer because stopAllActions below would cancel one
                // running on the tapped swatch and leave it at kBusy.
                tattoo::runAfter(this, 0.5f, [swatchItem] { swatchItem->setOpacity(kIdle); });
            }
        }
        tattoo::setTint(design_, colour);
    } else if (tool_ == TattooTool::Text) {
        engine::log("Color Tag: %d", tag);
        textColourTag_ = tag;
        tattoo::setTint(label_, colour);
    } else {
        // Whatever other tool was in hand, picking a colour here switches to the pen.
        tool_ = TattooTool::Pen;
        penColourTag_ = tag;
        tattoo::setTint(brush_.get(), colour);
    }
    // Clears what still runs on the item, so that a single endless pulse drives its scale.
    item->stopAllActions();
    tattoo::pulseForever(item, s * 0.9f, s, 0.5f);
}
