/*
 * Wraps the building of buttons and sprites and the running of short actions and effects. Creators
 * return null on failure, and the helpers that take a node ignore a null one, so a result can be
 * passed on unchecked. A button's tint also serves as its state, written by setTint and read by
 * isAvailable.
 */
#include "activities/tattoo_piercing/TattooWidgets.h"

#include <utility>

#include "common/DesignScale.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"

namespace tattoo {

engine::PictureItem* addButton(engine::Node* parent, const std::string& picture,
                               engine::MenuItem::Callback callback, engine::Vec2 at, int z) {
    engine::PictureItem* item = engine::PictureItem::create(picture, picture, std::move(callback));
    engine::Menu* menu = engine::Menu::create({item});
    if (!item || !menu) {
        return nullptr;
    }
    item->setScale(SX(), SY());
    // The menu takes the place and the item stays at its origin, which is why placeButton moves
    // the parent.
    menu->setPosition(at);
    parent->addChild(menu, z);
    return item;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 at,
                          int z) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

void setTint(engine::Node* node, engine::Rgb tint) {
    if (node) {
        node->setColor(tint);
    }
}

bool isAvailable(const engine::Node* node) {
    return node && node->color() == kAvailable;
}

// Meant for items alone in their menu; on an item that shares its parent, this would shift the
// whole group.
void placeButton(engine::Node* item, engine::Vec2 at) {
    if (item && item->parent()) {
        item->parent()->setPosition(at);
    }
}

void pulseForever(engine::Node* node, float low, float high, float half) {
    if (node) {
        // Never ends by itself, so stop the node's actions before starting another pulse on it.
        node->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::ScaleTo::create(half, low), engine::ScaleTo::create(half, high)})));
    }
}

void pressOnce(engine::Node* node, float low, float high, float half) {
    if (node) {
        node->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(half, low), engine::ScaleTo::create(half, high)}));
    }
}

// The wait belongs to `node`: stopping its actions also drops the pending call. Whatever `then`
// captures must still exist when it runs.
void runAfter(engine::Node* node, float seconds, std::function<void()> then) {
    if (node) {
        node->runAction(engine::Sequence::create(
            {engine::Delay::create(seconds), engine::Call::create(std::move(then))}));
    }
}

void stopEffect(uint32_t id) {
    engine::AudioEngine::instance().stopEffect(id);
}

}  // namespace tattoo
