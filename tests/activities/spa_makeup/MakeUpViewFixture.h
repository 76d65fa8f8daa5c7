#pragma once

#include <string>
#include <vector>

#include "activities/spa_makeup/MakeUpView.h"
#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "support/ActivityFixture.h"
#include "support/Gestures.h"
#include "support/Observations.h"
#include "support/SceneProbe.h"

namespace makeuptest {

// The makeup station built and entered in the tall layout, from a reset look unless a test sets
// the look first, with the game's random stream seeded.
class MakeUpViewFixture : public testsupport::ActivityFixture<MakeUpView> {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        tempPhase3 = 0;
    }

    // Past the intro voice's lock (2.5 s after the scene is shown).
    MakeUpView* startUnlocked() {
        MakeUpView* v = start();
        stepSeconds(2.6);
        return v;
    }

    // Pages the strip to the category and chooses it; returns once its lock has ended.
    void pick(int category) {
        while (view()->stripPage() != category / 2) {
            tapOn(view()->stripPage() < category / 2 ? view()->rightArrow() : view()->leftArrow());
            stepSeconds(1.1);
        }
        tapOn(view()->categoryButton(category));
        stepSeconds(1.1);
    }
    // Taps the current category's thumbnail; returns once the tap's lock has ended.
    void tapThumb(int item) {
        tapOn(view()->thumbnail(view()->currentCategory(), item));
        stepSeconds(0.6);
    }

    static std::string pictureOf(const engine::Sprite* sprite) {
        return sprite && sprite->texture() ? sprite->texture()->fileName() : std::string();
    }
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        const std::string file = pictureOf(sprite);
        return file.size() >= picture.size() &&
               file.compare(file.size() - picture.size(), picture.size(), picture) == 0;
    }
    // Drags the slider's thumb to the point of its track at `ratio` (0 = minimum end).
    void dragSliderTo(float ratio) {
        engine::Slider* slider = view()->hueSlider();
        const engine::Size size = slider->contentSize();
        const engine::Vec2 from =
            slider->thumbSprite()->parent()->toWorldSpace(slider->thumbSprite()->position());
        const engine::Vec2 to =
            slider->toWorldSpace(engine::Vec2(ratio * size.width, size.height / 2));
        drag(from, {to});
    }
};

}  // namespace makeuptest
