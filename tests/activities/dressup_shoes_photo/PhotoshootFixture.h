#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/PhotoshootView.h"
#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ActivityFixture.h"
#include "support/GLTestContext.h"
#include "support/Observations.h"

namespace photoshoottest {

// The photoshoot built from the look record the test sets up, in the tall layout the launch
// forces, with the placeholder pack's pictures.
class PhotoshootFixture : public testsupport::ActivityFixture<PhotoshootView> {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        engine::Random::seedAll(11);
    }

    // Builds and runs the scene; one frame passes.
    PhotoshootView* build() {
        view_ = start();
        return view_;
    }

    // Taps the camera and runs the frames until the window capture has been written anew (the
    // framed pop-up follows on the next frame). Returns the frames that took.
    int snapUntilCaptured() {
        std::filesystem::remove(photoPath());
        tapOn(view_->cameraButton());
        int n = 2;
        while (!std::filesystem::exists(photoPath()) && n < 200) {
            stepFrames(1);
            ++n;
        }
        return n;
    }

    std::string photoPath() const { return writable().path() + PhotoshootView::kPhotoFile; }
    // The photo file as it is on disk now (autoreleased), or null.
    engine::Image* savedPhoto() const { return engine::Image::createFromFile(photoPath()); }
    static engine::Rgba pixel(const engine::Image& image, engine::Vec2 glPoint) {
        return testsupport::pixelAt(image, static_cast<int>(glPoint.x),
                                    image.height() - 1 - static_cast<int>(glPoint.y));
    }

    static bool inputOn() { return engine::Director::instance().eventDispatcher().isEnabled(); }

    PhotoshootView* view_ = nullptr;
};

}  // namespace photoshoottest
