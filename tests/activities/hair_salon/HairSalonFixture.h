#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "activities/hair_salon/HairSalon.h"
#include "activities/hair_salon/HairSalonTables.h"
#include "common/ActivityList.h"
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

    // The panel's page that shows a tool, and the page a bottle is on.
    static int pageOf(int tool) {
        for (int page = 1; page <= 4; ++page) {
            const auto& tools = hairsalon::page(page).tools;
            if (std::find(tools.begin(), tools.end(), tool) != tools.end()) {
                return page;
            }
        }
        return 1;
    }
    void turnTo(int page) {
        while (salon()->panelPage() != page) {
            if (salon()->panelPage() < page) {
                pageRight();
            } else {
                pageLeft();
            }
            stepSeconds(0.35);
        }
    }
    // Makes a tool or a bottle the active item, through the panel as a player would.
    void chooseTool(int tool) {
        turnTo(pageOf(tool));
        if (!salon()->isActive(hairsalon::tools()[tool].flag)) {
            tapLayer(hairsalon::tools()[tool].home.value());
        }
        stepSeconds(0.35);
    }
    void chooseBottle(int bottle) {
        turnTo(bottle < 6 ? 5 : 6);
        if (bottle % 6 != 0) {
            tapLayer(hairsalon::bottleSlots()[bottle % 6].bottle.value());
        }
        stepSeconds(0.35);
    }
    // A drag of three acted moves above the head, where no strand reaches.
    void scrub() { dragLayer({300, 950}, {{320, 950}, {340, 950}, {360, 950}}); }

    // Every strand but the chosen ones hangs straight down; the chosen ones stand straight up at
    // full length. Saved rotations follow.
    void isolate(std::initializer_list<engine::Sprite*> chosen) {
        for (const HairSalon::Strand& s : salon()->strands()) {
            const bool keep = std::find(chosen.begin(), chosen.end(), s.sprite) != chosen.end();
            s.sprite->setRotation(keep ? 0 : 180);
            if (keep) {
                s.sprite->setScaleY(1);
            }
        }
        salon()->SetPreviousRotation();
    }
    // A point `up` units above the root of a strand that stands straight up.
    static engine::Vec2 above(const engine::Sprite* strand, float up) {
        return strand->position() + engine::Vec2(0, up);
    }

    // The names of the asset manifest's entries.
    static std::set<std::string> manifestNames() {
        std::set<std::string> names;
        std::ifstream in(std::string(GW_ASSET_PACK) + "/manifest.tsv");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line[0] != '#') {
                names.insert(line.substr(0, line.find('\t')));
            }
        }
        return names;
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

  private:
    test::TempFolder partialPack_;
};

}  // namespace hairtest
