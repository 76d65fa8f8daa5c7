/*
 * Small shared steps for entering and leaving screens, plus a hit test; they keep no state of
 * their own.
 */
#include "common/ActivitySteps.h"

#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "platform/GoogleAnalytics.h"
#include "platform/demoClass.h"

void reportScreenAndHidePopup(const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
}

void squeezeForTallLayout(engine::Layer* layer, engine::Node* background, float backgroundScaleY) {
    if (!isIphone5) {
        return;
    }
    // The two scales multiply when the background is a child of the layer: 1.25 there gives 0.8 ×
    // 1.25 = 1, its full height.
    layer->setScaleY(0.8f);
    if (background) {
        background->setScaleY(backgroundScaleY);
    }
}

void quietSceneForLeaving(engine::Node* scene) {
    engine::AudioEngine::instance().stopAllEffects();
    scene->unscheduleAllCallbacks();
}

void inputOffForLeaving() {
    engine::Director::instance().eventDispatcher().setEnabled(false);
}

bool hits(const engine::Node* node, engine::Vec2 point) {
    // The null test must come first, since it guards the boundingBox() call.
    return node && node->boundingBox().containsPoint(point);
}
