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
#include "support/ActivityFixture.h"
#include "support/Observations.h"
#include "support/TouchInput.h"
#include "toolkit/SpriteWithHue.h"

namespace dressuptest {

// Dress-up built from the look record the test sets up, with the tall layout the launch forces.
class DressupFixture : public testsupport::ActivityFixture<Dressup_View> {
  protected:
    // When the intro line has played and touch is on (1.0 s + 2.1 s).
    static constexpr double kTouchOn = 3.15;

    void SetUp() override {
        ActivityFixture::SetUp();
        WhichHair = 0;
        WhichEyering = 0;
    }

    // Builds and runs the scene; one frame passes.
    Dressup_View* build() {
        view_ = start();
        return view_;
    }
    // Built, past the start lock.
    Dressup_View* buildReady() {
        build();
        stepSeconds(kTouchOn);
        clearAudio();
        return view_;
    }

    // Switches category and waits out the switch lock.
    void openCategory(int category) {
        tapOn(view_->categoryButton(category));
        stepSeconds(0.75);
    }
    // Taps thumbnail `item` of the open category, paging down first for items 6 to 10, and
    // waits for the fly-in to end.
    void tapThumb(int category, int item) {
        if (item > 5 && view_->thumb(category, item)->scaleX() <= 0) {
            tapOn(view_->downArrow());
            stepSeconds(0.6);
        }
        tapOn(view_->thumb(category, item));
        stepSeconds(0.6);
    }

    Dressup_View* view_ = nullptr;
};

}  // namespace dressuptest
