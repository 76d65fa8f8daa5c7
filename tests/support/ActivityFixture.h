#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/ActivityList.h"
#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Observations.h"
#include "support/SceneProbe.h"
#include "support/ShellFixture.h"

namespace testsupport {

// An activity scene under test: the shell fixture's fresh director, files, settings, platform
// record and audio record, every activity registered as the game does, the tall layout the
// launch forces, the look reset as the title leaves it and the game's random streams seeded.
// Input goes in through the host's finger gate, one frame at a time, the way real touches do.
template <class View>
class ActivityFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        savedTall_ = isIphone5;
        savedHeight_ = I5_Height;
        isIphone5 = true;
        I5_Height = 120;
        resetLookAtTitle();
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

    // The scene built through its factory and entered at once as the running scene; then one
    // frame passes.
    View* start() {
        engine::Director::instance().runScene(makeScene());
        stepFrames(1);
        return view();
    }
    // The view in the running scene (or in the incoming scene of a running transition).
    static View* view() { return shelltest::shownLayer<View>(); }

    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().eventDispatcher();
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

    // Where a node's position lies on the window (design units, y up).
    static engine::Vec2 onWindow(const engine::Node* node) {
        return node->parent() ? node->parent()->toWorldSpace(node->position()) : node->position();
    }

    // A finger down and, one frame later, up: at a window point, at a node's position, at a
    // point of the view's own space.
    void tapAt(engine::Vec2 window) {
        touch(engine::TouchPhase::Began, {{0, window}});
        touch(engine::TouchPhase::Ended, {{0, window}});
    }
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tapAt(onWindow(node));
    }
    void tapLayer(engine::Vec2 layerPoint) { tapAt(view()->toWorldSpace(layerPoint)); }

    // A finger down at `from`, one move a frame through `path`, up at the last point.
    void drag(engine::Vec2 from, std::initializer_list<engine::Vec2> path) {
        touch(engine::TouchPhase::Began, {{0, from}});
        engine::Vec2 last = from;
        for (engine::Vec2 p : path) {
            touch(engine::TouchPhase::Moved, {{0, p}});
            last = p;
        }
        touch(engine::TouchPhase::Ended, {{0, last}});
    }
    // The same in `steps` even moves from `from` to `to`.
    void dragStraight(engine::Vec2 from, engine::Vec2 to, int steps) {
        touch(engine::TouchPhase::Began, {{0, from}});
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            touch(engine::TouchPhase::Moved, {{0, from + (to - from) * t}});
        }
        touch(engine::TouchPhase::Ended, {{0, to}});
    }

    // Several fingers (finger id, window point) in one frame, through the host's finger gate;
    // the frame is run.
    void touch(engine::TouchPhase phase, std::vector<std::pair<int, engine::Vec2>> fingers) {
        for (const auto& [id, at] : fingers) {
            touchNextFrame(id, gatePhase(phase), at);
        }
        stepFrames(1);
    }

    // Effects started since the last clearAudio, in order.
    static std::vector<std::string> playedEffects() { return effectsPlayed(); }
    static size_t timesPlayed(const std::string& file) { return effectPlays(file); }
    static bool played(const std::string& file) { return audio().played(file); }
    static void clearAudio() { audio().reset(); }
    // The bare file name of the picture a sprite shows.
    static std::string picture(const engine::Sprite* sprite) { return pictureName(sprite); }

  private:
    static host::FingerGate::Phase gatePhase(engine::TouchPhase phase) {
        switch (phase) {
            case engine::TouchPhase::Began:
                return host::FingerGate::Phase::Began;
            case engine::TouchPhase::Moved:
                return host::FingerGate::Phase::Moved;
            default:
                return host::FingerGate::Phase::Ended;
        }
    }
    static engine::Scene* makeScene() {
        if constexpr (requires { View::scene(); }) {
            return View::scene();
        } else {
            return View::createScene();
        }
    }

    bool savedTall_ = false;
    int savedHeight_ = 0;
};

}  // namespace testsupport
