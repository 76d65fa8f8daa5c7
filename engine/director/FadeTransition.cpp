/*
 * Hides the swap between two scenes behind a coloured layer. start() adds the layer and runs one
 * action sequence on it, whose two calls swap the scenes at the halfway point and finish the
 * transition at the end; stop() takes the layer away again.
 */
#include "engine/director/FadeTransition.h"

#include <new>

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Rgb color) {
    auto* transition = new (std::nothrow) FadeTransition();
    return autoreleaseIfInitialised(
        transition, transition && transition->initWithDuration(duration, incoming, color));
}

bool FadeTransition::initWithDuration(float duration, Scene* incoming) {
    return initWithDuration(duration, incoming, {0, 0, 0});
}

bool FadeTransition::initWithDuration(float duration, Scene* incoming, Rgb color) {
    color_ = color;
    return Transition::initWithDuration(duration, incoming);
}

void FadeTransition::start() {
    Transition::start();
    incomingScene()->setVisible(false);
    // Alpha 0 leaves the outgoing scene uncovered until the fade-in begins.
    layer_ = ColorLayer::create({color_.r, color_.g, color_.b, 0});
    if (layer_ == nullptr) {
        // Without a layer there is nothing to fade, so the change becomes a plain cut that still
        // ends through finish().
        hideOutShowIn();
        finish();
        return;
    }
    addChild(layer_, 1);
    // A duration of 1.0 swaps the scenes at 0.5, when the layer is opaque, and finishes at 1.0.
    const float half = duration() / 2;
    layer_->runAction(
        Sequence::create({FadeIn::create(half), Call::create([this] { hideOutShowIn(); }),
                          FadeOut::create(half), Call::create([this] { finish(); })}));
}

void FadeTransition::stop() {
    Transition::stop();
    if (layer_ != nullptr) {
        removeChild(layer_);
        layer_ = nullptr;
    }
}

}  // namespace engine
