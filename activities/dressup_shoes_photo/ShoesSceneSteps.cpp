/*
 * Builds the parts that the designer's steps share and runs the way out of a scene. The builders
 * add sprites to a layer given by the caller and hand back pointers, which are null where a
 * picture is missing. Selection has no flag of its own: the tint set by setSelected is the state
 * that isIdle reads. Leaving runs in a fixed order: sound, input off, press animation, then the
 * scene change.
 */
#include "activities/dressup_shoes_photo/ShoesSceneSteps.h"

#include <utility>

#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "common/ActivityList.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SoundHelpers.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

namespace shoes {

engine::Vec2 designPoint(float x, float y, float offset) {
    return {x * SX(), y * SY() + offset};
}

float buttonRowY() {
    return 970 * SY() + 3.0f * static_cast<float>(I5_Width);
}

engine::Sprite* addSurroundings(engine::Layer* layer) {
    const engine::Size window = engine::Director::instance().windowSize();
    engine::Sprite* background =
        createSprite(layer, kBackground, window.width / 2, window.height / 2, 0);
    if (background) {
        background->setScaleY(kTallBackgroundScaleY);
    }
    createSprite(layer, kTable, 413, 329, 0);
    if (engine::Sprite* shadow = createSprite(layer, kShadow, designPoint(387, 468), 0)) {
        shadow->setScale(0.8f, 1.0f);
    }
    return background;
}

NavButtons addNavButtons(engine::Layer* layer, float nextX) {
    const float y = buttonRowY();
    NavButtons buttons;
    buttons.home = createSprite(layer, kHomeButton, 50 * SX(), y, 10);
    buttons.next = createSprite(layer, kNextButton, nextX, y, 10);
    buttons.previous = createSprite(layer, kPreviousButton, 150 * SX(), y, 10);
    return buttons;
}

// A caller that does not need the picture passes null for panelPicture. Otherwise it receives the
// sprite, or null if the picture could not be made.
engine::Layer* addToolPanel(engine::Layer* layer, engine::Sprite** panelPicture) {
    engine::Layer* panel = engine::Layer::create();
    layer->addChild(panel, 10);
    engine::Sprite* picture = createSprite(
        panel, kToolPanel, designPoint(387, 137, -3.0f * static_cast<float>(I5_Width)), 0);
    if (picture) {
        // The anchor at the bottom centre makes the design point the lower edge of the panel.
        picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    }
    if (panelPicture) {
        *panelPicture = picture;
    }
    return panel;
}

void addTabs(engine::Layer* panel, const char* const files[2], engine::Sprite* tabs[2]) {
    const float offset = -3.0f * static_cast<float>(I5_Width);
    tabs[0] = createSprite(panel, files[0], designPoint(250, 230, offset), 0);
    tabs[1] = createSprite(panel, files[1], designPoint(518, 230, offset), 0);
    // Only tab 0 is tinted here; tab 1 keeps the colour it was created with.
    setSelected(tabs[0], true);
}

// A null node counts as not idle, so a missing button never reacts.
bool isIdle(const engine::Node* node) {
    return node && node->color() == kIdleTint;
}

void setSelected(engine::Node* node, bool selected) {
    if (node) {
        node->setColor(selected ? kSelectedTint : kIdleTint);
    }
}

void inputsOffForGood(engine::TouchListener* touches, engine::KeyListener* keys) {
    if (touches) {
        touches->setEnabled(false);
    }
    engine::Director::instance().eventDispatcher().setEnabled(false);
    if (keys) {
        keys->setEnabled(false);
    }
}

// The callback runs 0.6 s after the press (0.2 + 0.2 + 0.2). The button must not be null.
void pressThen(engine::Sprite* button, std::function<void()> then) {
    button->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.2f, 1.0f),
         engine::Delay::create(0.2f), engine::Call::create(std::move(then))}));
}

void leaveHome(engine::Sprite* button, engine::TouchListener* touches, engine::KeyListener* keys,
               bool withTapEffect) {
    // Effects stop first, otherwise the button's own sound would be cut off too.
    engine::AudioEngine::instance().stopAllEffects();
    playVoice(kOtherButtonSound);
    if (withTapEffect) {
        TapEffect(button);
    }
    // Input goes off before the animation starts, so a second tap cannot start another exit during
    // the 0.6 s wait.
    inputsOffForGood(touches, keys);
    pressThen(button, [] {
        demoClass::ShowFullScreenAd();
        replaceWithFade(0.1f, Activity::LevelScreen);
    });
}

uint32_t playVoice(const char* file) {
    return playSoundFile(file);
}

void logTouchEnd(engine::Vec2 point) {
    engine::log("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y);
}

}  // namespace shoes
