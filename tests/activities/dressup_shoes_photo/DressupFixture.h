#pragma once

#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Observations.h"
#include "support/ShellFixture.h"
#include "support/TouchInput.h"
#include "toolkit/SpriteWithHue.h"

namespace dressuptest {

// Dress-up built from the look record the test sets up, with the tall layout the launch forces.
class DressupFixture : public shelltest::ShellFixture {
  protected:
    // When the intro line has played and touch is on (1.0 s + 2.1 s).
    static constexpr double kTouchOn = 3.15;

    void SetUp() override {
        ShellFixture::SetUp();
        isIphone5 = true;
        I5_Height = 120;
        resetLookAtTitle();
        WhichHair = 0;
        WhichEyering = 0;
        engine::Random::seedAll(7);
    }
    void TearDown() override {
        ShellFixture::TearDown();
        engine::TextureCache::instance().removeAll();
    }

    // Builds and runs the scene; one frame passes.
    Dressup_View* build() {
        engine::Scene* scene = Dressup_View::scene();
        engine::Director::instance().runScene(scene);
        view_ = scene->children().empty() ? nullptr
                                          : dynamic_cast<Dressup_View*>(scene->children().front());
        stepFrames(1);
        return view_;
    }
    // Built, past the start lock.
    Dressup_View* buildReady() {
        build();
        stepSeconds(kTouchOn);
        engine::AudioEngine::instance().reset();
        return view_;
    }

    // A tap at a point of the layer's space, delivered at the next frame.
    void tapLayer(engine::Vec2 point) { tapWorld(view_->toWorldSpace(point)); }
    void tapWorld(engine::Vec2 world) {
        test::queueTouch(engine::TouchPhase::Began, 1, world);
        stepFrames(1);
        test::queueTouch(engine::TouchPhase::Ended, 1, world);
        stepFrames(1);
    }
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tapWorld(node->parent()->toWorldSpace(node->position()));
    }
    // Switches category and waits out the switch lock.
    void openCategory(int category) {
        tapNode(view_->categoryButton(category));
        stepSeconds(0.75);
    }
    // Taps thumbnail `item` of the open category, paging down first for items 6 to 10, and
    // waits for the fly-in to end.
    void tapThumb(int category, int item) {
        if (item > 5 && view_->thumb(category, item)->scaleX() <= 0) {
            tapNode(view_->downArrow());
            stepSeconds(0.6);
        }
        tapNode(view_->thumb(category, item));
        stepSeconds(0.6);
    }

    static std::string picture(const engine::Sprite* sprite) {
        return testsupport::pictureName(sprite);
    }
    static std::vector<std::string> effectsPlayed() { return testsupport::effectsPlayed(); }
    static bool played(const std::string& file) {
        return engine::AudioEngine::instance().played(file);
    }
    static void clearAudio() { engine::AudioEngine::instance().reset(); }

    Dressup_View* view_ = nullptr;
};

}  // namespace dressuptest
