#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "activities/hair_salon/HairSalon.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/ActivityFixture.h"
#include "support/TempFolder.h"

namespace hairtest {

// The hair salon on the activity fixture, with its points given in the salon's layer space.
class HairSalonFixture : public testsupport::ActivityFixture<HairSalon> {
  protected:
    // Touch and the compliments are on 1 s + 3.1 s after the build.
    static constexpr double kTouchOn = 4.15;

    void TearDown() override {
        engine::Files::instance().setSearchPaths({std::string(GW_ASSET_PACK) + "/Vek"});
        // Factories a test gave the neighbours; the next set-up registers the game's own.
        ActivityList::clearFactories();
        ActivityFixture::TearDown();
    }

    HairSalon* salon() const { return view(); }

    // A finger down at a layer point, one move a frame through the path, up at the last point.
    void dragLayer(engine::Vec2 from, std::initializer_list<engine::Vec2> path) {
        std::vector<engine::Vec2> points;
        for (engine::Vec2 p : path) {
            points.push_back(salon()->toWorldSpace(p));
        }
        touch(engine::TouchPhase::Began, {{0, salon()->toWorldSpace(from)}});
        for (engine::Vec2 p : points) {
            touch(engine::TouchPhase::Moved, {{0, p}});
        }
        touch(engine::TouchPhase::Ended,
              {{0, points.empty() ? salon()->toWorldSpace(from) : points.back()}});
    }
    void tapNode(const engine::Node* node) { tapLayer(node->position()); }
    // The arrows' home places, in layer space.
    void pageRight() { tapLayer({736, 150}); }
    void pageLeft() { tapLayer({30, 150}); }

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

  private:
    test::TempFolder partialPack_;
};

}  // namespace hairtest
