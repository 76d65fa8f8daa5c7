/*
 * Keeps a constant table of activity descriptions beside a mutable table of scene factories, both
 * indexed by the activity's number. Registration fills a factory slot, and a null slot means not
 * built, which both the built check and scene creation read. Callers can ask for readiness first,
 * then create the scene.
 */
#include "common/ActivityList.h"

#include <array>

#include "common/SoundHelpers.h"
#include "engine/base/Log.h"

namespace {

constexpr int kEntries = ActivityList::kActivityCount + 1;

// Rows must stay in enum order, because entry() indexes by id and doesn't search.
constexpr std::array<ActivityList::Entry, kEntries> kTable = {{
    {Activity::LevelScreen, "level screen", 0},
    {Activity::FacePainting, "face painting", 0},
    {Activity::Tattoo, "tattoo studio", 0},
    {Activity::Piercing, "piercing studio", 0},
    {Activity::Shoes, "shoe designer", 0},
    {Activity::HairSalon, "hair salon", 2},
    {Activity::Spa, "spa", 1},
    {Activity::MakeUp, "makeup", 3},
    {Activity::Dressup, "dress-up", 4},
    {Activity::Photoshoot, "photoshoot", 0},
}};

std::array<ActivityList::Factory, kEntries>& factories() {
    // Value-initialised on first use, so each slot starts null.
    static std::array<ActivityList::Factory, kEntries> table{};
    return table;
}

size_t indexOf(Activity id) {
    return static_cast<size_t>(id);
}

}  // namespace

void ActivityList::registerFactory(Activity id, Factory factory) {
    factories()[indexOf(id)] = factory;
}

void ActivityList::clearFactories() {
    factories().fill(nullptr);
}

const ActivityList::Entry& ActivityList::entry(Activity id) {
    return kTable[indexOf(id)];
}

const ActivityList::Entry* ActivityList::withWhichLevel(int whichLevel) {
    // Zero marks several rows, so without this test 0 would return the level screen. 3 finds
    // makeup; 5 matches no row and gives null.
    if (whichLevel <= 0) {
        return nullptr;
    }
    for (const Entry& e : kTable) {
        if (e.whichLevel == whichLevel) {
            return &e;
        }
    }
    return nullptr;
}

bool ActivityList::isBuilt(Activity id) {
    return factories()[indexOf(id)] != nullptr;
}

engine::Scene* ActivityList::createScene(Activity id) {
    Factory factory = factories()[indexOf(id)];
    return factory ? factory() : nullptr;
}

bool ActivityList::ready(Activity id, const char* caller, const char* tapSound) {
    if (isBuilt(id)) {
        return true;
    }
    if (tapSound) {
        playSoundFile(tapSound);
    }
    engine::log("%s: the %s activity is not built yet", caller, entry(id).name);
    return false;
}
