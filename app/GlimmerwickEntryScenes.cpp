// The scenes a random run can start in: every built activity, and two the game's own links never
// open on their own.
#include <algorithm>
#include <string>
#include <vector>

#include "app/ExitPopup.h"
#include "app/GlimmerwickEntry.h"
#include "app/SettingPanel.h"
#include "common/ActivityList.h"
#include "common/SceneFactory.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kExitPopup = "exit-popup";
constexpr const char* kSettingsPanel = "settings-panel";

std::string sceneName(const ActivityList::Entry& entry) {
    std::string name = entry.name;
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

// The spa's layer with the corner menu on it, its previous and next buttons shown.
engine::Scene* withSettingsPanel() {
    engine::Scene* scene = ActivityList::createScene(Activity::Spa);
    if (scene == nullptr || scene->children().empty()) {
        return scene;
    }
    if (SettingPanel* panel = createLayer<SettingPanel>()) {
        scene->children().front()->addChild(panel);
        panel->setSettingPanel(true, true, 0);
    }
    return scene;
}

}  // namespace

std::vector<std::string> GlimmerwickEntry::sceneNames() const {
    std::vector<std::string> names;
    for (int i = 0; i <= ActivityList::kActivityCount; ++i) {
        auto id = static_cast<Activity>(i);
        if (ActivityList::isBuilt(id)) {
            names.push_back(sceneName(ActivityList::entry(id)));
        }
    }
    names.push_back(kExitPopup);
    if (ActivityList::isBuilt(Activity::Spa)) {
        names.push_back(kSettingsPanel);
    }
    return names;
}

engine::Scene* GlimmerwickEntry::createNamedScene(const std::string& name) {
    if (name == kExitPopup) {
        return ExitPopup::createScene();
    }
    if (name == kSettingsPanel) {
        return withSettingsPanel();
    }
    for (int i = 0; i <= ActivityList::kActivityCount; ++i) {
        auto id = static_cast<Activity>(i);
        if (sceneName(ActivityList::entry(id)) == name) {
            return ActivityList::createScene(id);
        }
    }
    return nullptr;
}
