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
#include "support/Gestures.h"
#include "support/Observations.h"
#include "support/SceneProbe.h"
#include "support/ShellFixture.h"

namespace makeuptest {

// The makeup station built and entered in the tall layout, from a reset look unless a test sets
// the look first, with the game's random stream seeded.
class MakeUpViewFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        savedTall_ = isIphone5;
        savedHeight_ = I5_Height;
        isIphone5 = true;
        I5_Height = 120;
        resetLookAtTitle();
        tempPhase3 = 0;
        engine::Random::seedAll(7);
    }
    void TearDown() override {
        dispatcher().setEnabled(true);
        resetLookAtTitle();
        PrenextCount = 1;
        isIphone5 = savedTall_;
        I5_Height = savedHeight_;
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }

    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().eventDispatcher();
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

    // Builds the scene and runs it; its timers count from the next frame.
    MakeUpView* start() {
        engine::Director::instance().replaceScene(MakeUpView::scene());
        stepFrames(1);
        return view();
    }
    // Past the intro voice's lock (2.5 s after the scene is shown).
    MakeUpView* startUnlocked() {
        MakeUpView* v = start();
        stepSeconds(2.6);
        return v;
    }
    static MakeUpView* view() { return shelltest::shownLayer<MakeUpView>(); }

    // Where a node's position lies on the window.
    static engine::Vec2 onWindow(const engine::Node* node) {
        return node->parent()->toWorldSpace(node->position());
    }
    static void tapOn(const engine::Node* node) { gwtest::tap(onWindow(node)); }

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
    // Effects started since the last clearAudio, in order.
    static std::vector<std::string> playedEffects() { return testsupport::effectsPlayed(); }
    static size_t timesPlayed(const std::string& file) { return testsupport::effectPlays(file); }
    static void clearAudio() { audio().reset(); }

    // Drags the slider's thumb to the point of its track at `ratio` (0 = minimum end).
    void dragSliderTo(float ratio) {
        engine::Slider* slider = view()->hueSlider();
        const engine::Size size = slider->contentSize();
        const engine::Vec2 from =
            slider->thumbSprite()->parent()->toWorldSpace(slider->thumbSprite()->position());
        const engine::Vec2 to =
            slider->toWorldSpace(engine::Vec2(ratio * size.width, size.height / 2));
        gwtest::drag(from, {to});
        stepFrames(1);
    }

  private:
    bool savedTall_ = false;
    int savedHeight_ = 0;
};

}  // namespace makeuptest
