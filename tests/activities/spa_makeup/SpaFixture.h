#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "activities/spa_makeup/SpaView.h"
#include "engine/events/Touch.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "support/ActivityFixture.h"
#include "support/TempFolder.h"

namespace spatest {

using engine::TouchPhase;
using engine::Vec2;

// The spa on the activity fixture, with one finger that picks a tool, moves it in the scene
// layer's space and lifts it, and the tray paged by its arrows.
class SpaFixture : public testsupport::ActivityFixture<SpaView> {
  protected:
    // Built and past the first blink, so the eyes are open.
    SpaView* startOpen() {
        SpaView* v = start();
        stepSeconds(1.0);
        return v;
    }
    static Vec2 onScreen(Vec2 scenePoint) { return view()->toWorldSpace(scenePoint); }

    void press(const engine::Node* icon) {
        ASSERT_NE(icon, nullptr);
        last_ = onWindow(icon);
        touch(TouchPhase::Began, {{0, last_}});
    }
    void moveTo(Vec2 scenePoint) {
        last_ = onScreen(scenePoint);
        touch(TouchPhase::Moved, {{0, last_}});
    }
    // `count` moves, alternating between the point and one unit to its right.
    void rub(Vec2 scenePoint, int count) {
        for (int i = 0; i < count; ++i) {
            moveTo(scenePoint + Vec2(static_cast<float>(i % 2), 0));
        }
    }
    void lift() { touch(TouchPhase::Ended, {{0, last_}}); }
    void cancelTouch() { touch(TouchPhase::Cancelled, {{0, last_}}); }

    void tapArrow(bool right) {
        tapOn(right ? static_cast<engine::Node*>(view()->rightArrow()) : view()->leftArrow());
    }
    // Pages the tray with its arrows; returns once the slide has ended.
    void toPage(int page) {
        while (view()->trayPage != page) {
            tapArrow(view()->trayPage < page);
            stepSeconds(0.6);
        }
    }

    // Where the finger goes for the soap's point to lie on the foam.
    static constexpr Vec2 kSoaping{380, 300};
    // Where the finger goes for the spray to lie on the face.
    static constexpr Vec2 kShowering{400, 350};

    // The foam rubbed full with the soap.
    void fillFoam() {
        press(view()->soapIcon(3));
        rub(kSoaping, 241);
        lift();
    }
    // The page-0 shower held over the face until the page-0 wash ends.
    void washFoam() {
        press(view()->showerIcon(0));
        rub(kShowering, 40);
        for (int i = 0; i < 600 && !view()->washFinished; ++i) {
            stepFrames(1);
        }
        lift();
    }
    // A towel passed over every drop, round after round, until it leaves the hand.
    void wipeDrops(engine::Sprite* towelIcon) {
        press(towelIcon);
        for (int round = 0; round < 8 && view()->towelInHand; ++round) {
            for (int d = 0; d < spa::kDropCount && view()->towelInHand; ++d) {
                // The wipe point stands 200 above the finger; a drop's box is taken as it stands.
                const Vec2 drop = view()->drop(d)->position();
                moveTo(drop - Vec2(0, 200));
                moveTo(drop - Vec2(0, 199));
            }
        }
        lift();
    }

    // The placeholder pack without some of its files, as the search path.
    void withoutFiles(const std::set<std::string>& missing) {
        const std::filesystem::path pack = std::string(GW_ASSET_PACK) + "/Vek";
        for (const auto& entry : std::filesystem::directory_iterator(pack)) {
            const std::string name = entry.path().filename().string();
            if (!missing.contains(name)) {
                std::filesystem::create_symlink(entry.path(), partialPack_.path() + name);
            }
        }
        engine::Files::instance().setSearchPaths({partialPack_.path()});
        engine::TextureCache::instance().removeAll();
    }

    // Past a blink that may be under way.
    void waitForOpenEyes() {
        for (int i = 0; i < 60 && eyesClosed(); ++i) {
            stepFrames(1);
        }
    }
    static bool eyesClosed() {
        return view()->openEyes()->opacity() == 0 && view()->closedEyes()->opacity() == 255;
    }

  private:
    Vec2 last_;
    test::TempFolder partialPack_;
};

}  // namespace spatest
