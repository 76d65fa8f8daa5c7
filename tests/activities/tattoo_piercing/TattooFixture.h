#pragma once

#include <string>
#include <vector>

#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/PictureItem.h"
#include "engine/ui/TextField.h"
#include "support/ActivityFixture.h"

namespace tattootest {

constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kDim{100, 100, 100};

// The tattoo studio on the activity fixture, with the launch's layout values. Points given to
// the helpers are in the studio layer's own space (squeezed to 0.8 on the window).
class TattooFixture : public testsupport::ActivityFixture<TattooDrawScene> {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        savedWidth_ = I5_Width;
        I5_Width = 44;
    }
    void TearDown() override {
        I5_Width = savedWidth_;
        ActivityFixture::TearDown();
    }

    // The studio past its first second (keys on), with the audio record emptied.
    TattooDrawScene* open() {
        start();
        stepSeconds(1.1);
        clearAudio();
        return view();
    }
    TattooDrawScene* studio() const { return view(); }

    static engine::Vec2 onScreen(engine::Vec2 layer) { return view()->toWorldSpace(layer); }
    void tapItem(const engine::Node* item) { tapOn(item); }
    // One finger down at `from`, one move to `to`, up there: one stroke segment.
    void stroke(engine::Vec2 from, engine::Vec2 to) {
        touch(engine::TouchPhase::Began, {{0, onScreen(from)}});
        touch(engine::TouchPhase::Moved, {{0, onScreen(to)}});
        touch(engine::TouchPhase::Ended, {{0, onScreen(to)}});
    }
    void fingerDown(engine::Vec2 at, int id = 0) {
        touch(engine::TouchPhase::Began, {{id, onScreen(at)}});
    }
    void fingerMove(engine::Vec2 at, int id = 0) {
        touch(engine::TouchPhase::Moved, {{id, onScreen(at)}});
    }
    void fingerUp(engine::Vec2 at, int id = 0) {
        touch(engine::TouchPhase::Ended, {{id, onScreen(at)}});
    }

    // Whether any effect of `file` still plays.
    static bool stillPlaying(const std::string& file) {
        for (const engine::AudioCall& call : audio().calls()) {
            if (call.call == "playEffect" && call.file == file &&
                audio().isEffectPlaying(call.id)) {
                return true;
            }
        }
        return false;
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    static engine::Rgb tint(const engine::Node* node) { return node->color(); }

    // The design panel opened and design `tag` tapped (scrolling the panel is not needed for
    // tags 1 to 5).
    void chooseDesign(int tag) {
        tapItem(studio()->designsButton());
        tapItem(studio()->designButton(tag));
    }
    void typeText(const std::string& text) {
        ASSERT_NE(engine::TextField::focused(), nullptr);
        engine::TextField::focused()->insertText(text);
        stepFrames(1);
    }

  private:
    int savedWidth_ = 0;
};

}  // namespace tattootest
