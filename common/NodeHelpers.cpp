/*
 * Builds nodes, places them and adds them to a parent, so that a scene needs one call per picture,
 * label, button or slider. The sprite overloads share placeSprite, which positions and perhaps
 * scales, and then do the adding themselves; both label forms go through placeLabel. The loading
 * screen is put together from the same builders, and its three tags are all that ties adding it to
 * removing it. The rest are a hit test, setters that accept null and a number formatter whose text
 * belongs to the release pool.
 */
#include "common/NodeHelpers.h"

#include <cstdio>

#include "common/DesignScale.h"
#include "common/FrameString.h"
#include "common/GameGlobals.h"
#include "engine/actions/Forever.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"

namespace {

constexpr int kLoadingBackgroundTag = 7777;
constexpr int kLoadingSpinnerTag = 7778;
constexpr int kLoadingTitleTag = 7779;
// Far above anything a scene adds.
constexpr int kLoadingZOrder = 100000;

// The loading screen's title picture for a language number; empty for none.
std::string loadingTitle(int language) {
    switch (language) {
        case 2:
            return "Title_Arabic.png";
        case 10:
            return "Title_German.png";
        case 13:
            return "Title_Engilsi.png";
        case 15:
            return "Title_Spanish.png";
        case 19:
            return "Title_French.png";
        case 21:
            return "Title_Hindi.png";
        case 26:
            return "Title_Japanese.png";
        case 29:
            return "Title_Korean.png";
        case 34:
            return "Title_Dutch.png";
        case 41:
            return "Title_Russian.png";
        case 54:
            return "Title_Chinese(Simplified).png";
        default:
            return {};
    }
}

// Accepts null because the builders return null for a picture that did not load; the loading
// screen then goes on without that part.
void tagAndRaise(engine::Node* node, int tag, int zOrder) {
    if (node) {
        node->setTag(tag);
        node->setLocalZOrder(zOrder);
    }
}

// A child is drawn with its parent's scale on top of its own. Under a sprite that already carries
// (SX, SY), scaling the child too would apply the factor twice, so only direct children of a layer
// get it.
void scaleUnderLayer(engine::Node* parent, engine::Sprite* sprite) {
    if (dynamic_cast<engine::Layer*>(parent)) {
        sprite->setScale(SX(), SY());
    }
}

// Does not add the sprite: the callers do, since some pass a z order and others leave the default.
// Null passes straight through to them.
engine::Sprite* placeSprite(engine::Node* parent, engine::Sprite* sprite, engine::Vec2 point) {
    if (sprite) {
        sprite->setPosition(point);
        scaleUnderLayer(parent, sprite);
    }
    return sprite;
}

engine::Label* placeLabel(engine::Node* parent, engine::Label* label, float x, float y,
                          engine::Rgb color, int tag) {
    if (!label) {
        return nullptr;
    }
    // The point lies at 70% of the label's height: with a drawn height of 100, 70 is below y and
    // 30 above.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.7f));
    label->setPosition(x, y);
    label->setScale(SX(), SY());
    label->setTag(tag);
    label->setColor(color);
    parent->addChild(label, 1);
    return label;
}

}  // namespace

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 point,
                             int zOrder) {
    engine::Sprite* sprite = placeSprite(parent, engine::Sprite::create(file), point);
    if (sprite) {
        parent->addChild(sprite, zOrder);
    }
    return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y,
                             int zOrder) {
    return createSprite(parent, file, engine::Vec2(x, y), zOrder);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 point) {
    engine::Sprite* sprite = placeSprite(parent, engine::Sprite::create(file), point);
    if (sprite) {
        parent->addChild(sprite);
    }
    return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y) {
    return createSprite(parent, file, engine::Vec2(x, y));
}

engine::Sprite* createSprite(engine::Node* parent, engine::Texture* texture, float x, float y,
                             int zOrder) {
    // A null texture becomes a null sprite here, so it ends like a picture that failed to load:
    // nothing is added and null is returned.
    engine::Sprite* sprite = placeSprite(
        parent, texture ? engine::Sprite::createWithTexture(texture) : nullptr, engine::Vec2(x, y));
    if (sprite) {
        parent->addChild(sprite);
        sprite->setLocalZOrder(zOrder);
    }
    return sprite;
}

engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float x, float y, float fontSize,
                           engine::Rgb color, int tag) {
    return placeLabel(parent, engine::Label::createWithTTF(text, fontFile, fontSize), x, y, color,
                      tag);
}

engine::Label* createLabelSystem(engine::Node* parent, const std::string& text,
                                 const std::string& fontName, float x, float y, float fontSize,
                                 engine::Rgb color, int tag) {
    return placeLabel(parent, engine::Label::createWithSystemFont(text, fontName, fontSize), x, y,
                      color, tag);
}

engine::Sprite* createBackground(engine::Node* parent, const std::string& file,
                                 const std::string& tallFile) {
    engine::Size window = engine::Director::instance().windowSize();
    engine::Vec2 centre(window.width / 2, window.height / 2);
    // Both conditions must hold, so a caller that gives no tall picture gets the scaled `file`
    // even in the tall layout. There is no second try with `file` when the tall picture fails to
    // load.
    bool tall = !tallFile.empty() && isIphone5;
    engine::Sprite* sprite = engine::Sprite::create(tall ? tallFile : file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(centre);
    if (!tall) {
        sprite->setScale(SX(), SY());
    }
    parent->addChild(sprite);
    return sprite;
}

engine::PictureItem* createButton(engine::Node* parent, const std::string& normalFile,
                                  const std::string& selectedFile,
                                  engine::MenuItem::Callback callback, float x, float y) {
    engine::PictureItem* item =
        engine::PictureItem::create(normalFile, selectedFile, std::move(callback));
    engine::Menu* menu = engine::Menu::create({item});
    if (!item || !menu) {
        return nullptr;
    }
    item->setScale(SX(), SY());
    // The position goes on the menu and the scale on the item. The returned item is therefore a
    // child of the menu, and its own position is relative to (x, y), not to `parent`.
    menu->setPosition(x, y);
    parent->addChild(menu);
    return item;
}

engine::Slider* createHueSlider(engine::Node* parent, engine::Vec2 point,
                                std::function<void(engine::Slider*)> onValueChanged) {
    engine::Slider* slider =
        engine::Slider::create("hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png");
    if (!slider) {
        return nullptr;
    }
    slider->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The track runs from 0 to 6.8 but the value is held within 0.2 to 6.5, so the thumb stops
    // about 3% short of one end and 4% short of the other. The starting value is the lowest
    // allowed one.
    slider->setMinimumValue(0);
    slider->setMaximumValue(6.8f);
    slider->setValue(0.2f);
    slider->setMinimumAllowedValue(0.2f);
    slider->setMaximumAllowedValue(6.5f);
    slider->setPosition(point);
    slider->setRotation(90);
    slider->setScale(SX(), SY());
    slider->setValueChangedTarget(std::move(onValueChanged));
    parent->addChild(slider, 90);
    return slider;
}

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile,
                                    engine::Vec2 point, bool stop, bool autoRemove, int zOrder) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plistFile);
    if (!particles) {
        return nullptr;
    }
    particles->setPosition(point);
    parent->addChild(particles, zOrder);
    particles->setAutoRemoveOnFinish(autoRemove);
    if (stop) {
        particles->stopSystem();
    }
    return particles;
}

void AddLoadingScreen(engine::Node* node) {
    engine::Size window = engine::Director::instance().windowSize();
    // createBackground adds with the default z order, so the picture is raised above the scene's
    // other children afterwards.
    tagAndRaise(createBackground(node, "Loading_Bgipad.png"), kLoadingBackgroundTag,
                kLoadingZOrder);
    engine::Sprite* spinner =
        createSprite(node, "Loading_Loading.png", window.width / 2, 200, kLoadingZOrder + 1);
    tagAndRaise(spinner, kLoadingSpinnerTag, kLoadingZOrder + 1);
    if (spinner) {
        // 20 degrees every 0.1 s is 200 degrees a second, a full turn in 1.8 s.
        spinner->runAction(engine::Forever::create(engine::RotateBy::create(0.1f, 20)));
    }
    std::string title = loadingTitle(LanguageID);
    if (!title.empty()) {
        tagAndRaise(createSprite(node, title, window.width / 2, 550, kLoadingZOrder + 2),
                    kLoadingTitleTag, kLoadingZOrder + 2);
    }
}

void RemoveLoadingScreen(engine::Node* node) {
    for (int tag : {kLoadingBackgroundTag, kLoadingSpinnerTag, kLoadingTitleTag}) {
        node->removeChildByTag(tag);
    }
}

bool isObjectIntersect(engine::Vec2 point, const engine::Node* node,
                       const engine::Node* reference) {
    if (!node) {
        return false;
    }
    // Here the point is already in the space that the bounding box uses, so the node's scale and
    // rotation count. The path below ignores both.
    if (node->parent() == reference) {
        return node->boundingBox().containsPoint(point);
    }
    const engine::Node* parent = node->parent();
    // A position is given in the parent's space, so the parent, not the node itself, carries it to
    // world space. Without a parent it is taken as a world position, and without a reference the
    // test is made in world space.
    engine::Vec2 world = parent ? parent->toWorldSpace(node->position()) : node->position();
    engine::Vec2 centre = reference ? reference->toNodeSpace(world) : world;
    engine::Size size = node->contentSize();
    // For example, a 100 by 60 node whose position lands on (200, 300) covers x 150 to 250 and y
    // 270 to 330, so (240, 320) hits and (260, 300) misses.
    engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                     size.height);
    return box.containsPoint(point);
}

void setNodeVisible(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void setNodeOpacity(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->setOpacity(opacity);
    }
}

// The format must take exactly one int: "dressup_Hair_Use%d.png" with 3 gives
// "dressup_Hair_Use3.png". Text beyond 511 characters is cut off. The local buffer ends with the
// call, so the text is copied into a pooled object.
const char* getFormatedString(const char* format, int value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return FrameString::create(buffer)->c_str();
}
