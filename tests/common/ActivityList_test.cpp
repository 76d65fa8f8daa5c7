/*
 * Exercises the activity table and the calls that open an activity. The first test walks the table
 * by number, name and settings level; the other two swap the spa's factory and watch what ready
 * and createScene do with and without one. Outcomes are read back from the recorded effects and
 * the log, so leftovers are wiped before a check for silence.
 */
#include "common/ActivityList.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/Observations.h"
#include "support/ShellFixture.h"

namespace {

class ActivityListTest : public shelltest::ShellFixture {};

engine::Scene* plainScene() {
    return engine::Scene::create();
}

TEST_F(ActivityListTest, NumbersNamesAndSettingsPanelLevels) {
    struct Row {
        Activity id;
        int number;
        const char* name;
        int whichLevel;
    };
    const Row rows[] = {
        {Activity::FacePainting, 1, "face painting", 0},
        {Activity::Tattoo, 2, "tattoo studio", 0},
        {Activity::Piercing, 3, "piercing studio", 0},
        {Activity::Shoes, 4, "shoe designer", 0},
        {Activity::HairSalon, 5, "hair salon", 2},
        {Activity::Spa, 6, "spa", 1},
        {Activity::MakeUp, 7, "makeup", 3},
        {Activity::Dressup, 8, "dress-up", 4},
        {Activity::Photoshoot, 9, "photoshoot", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<int>(row.id), row.number);
        EXPECT_STREQ(ActivityList::entry(row.id).name, row.name);
        EXPECT_EQ(ActivityList::entry(row.id).whichLevel, row.whichLevel);
        // Level 0 stands for no level and five rows carry it, so the reverse lookup is tried for
        // levels 1 to 4 here; level 1 must lead back to the spa.
        if (row.whichLevel > 0) {
            ASSERT_NE(ActivityList::withWhichLevel(row.whichLevel), nullptr);
            EXPECT_EQ(ActivityList::withWhichLevel(row.whichLevel)->id, row.id);
        }
    }
    EXPECT_EQ(ActivityList::withWhichLevel(0), nullptr);
    EXPECT_EQ(ActivityList::withWhichLevel(5), nullptr);
}

TEST_F(ActivityListTest, AnUnbuiltTargetPlaysTheCallersSoundLogsOnceAndMakesNoScene) {
    // A null factory counts as none: ready must return false and createScene null.
    ActivityList::registerFactory(Activity::Spa, nullptr);
    EXPECT_FALSE(ActivityList::ready(Activity::Spa, "MakeUpView", kOtherButtonSound));
    EXPECT_EQ(testsupport::effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(engine::Log::count("MakeUpView: the spa activity is not built yet"), 1u);
    EXPECT_EQ(ActivityList::createScene(Activity::Spa), nullptr);

    // Drops the sound recorded above; otherwise the empty check could not show that a null sound
    // name plays nothing.
    engine::AudioEngine::instance().reset();
    EXPECT_FALSE(ActivityList::ready(Activity::Spa, "PlayArea2", nullptr));
    EXPECT_TRUE(testsupport::effectsPlayed().empty());
}

TEST_F(ActivityListTest, ARegisteredTargetIsReadySilentlyAndMakesItsScene) {
    ActivityList::registerFactory(Activity::Spa, &plainScene);
    // Cleared so that the empty log below speaks for ready alone.
    engine::Log::clear();
    EXPECT_TRUE(ActivityList::ready(Activity::Spa, "MakeUpView", kOtherButtonSound));
    EXPECT_TRUE(testsupport::effectsPlayed().empty());
    EXPECT_TRUE(engine::Log::records().empty());
    EXPECT_NE(ActivityList::createScene(Activity::Spa), nullptr);
}

}  // namespace
