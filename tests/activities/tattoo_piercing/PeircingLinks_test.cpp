/*
 * Checks the routes between the piercing carousel, its procedure and the neighbouring activities,
 * using the real scenes from the activity list. A test opens one activity, taps where its button
 * stands, waits for the round fade and then looks at which screen has arrived. Inside this fixture
 * view() finds the carousel, so a non-null result means it is showing and null means it has been
 * left. The fade has to run out before that check.
 */
#include <gtest/gtest.h>

#include "activities/tattoo_piercing/Peircing_Selection.h"
#include "activities/tattoo_piercing/Playarea.h"
#include "app/LevelScreen.h"
#include "engine/base/Log.h"
#include "support/SceneProbe.h"
#include "tests/activities/tattoo_piercing/PlayareaFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using piercingtest::screenReported;

// The links into and out of the piercing studio, with every activity registered as the game
// does. Other activities' scenes are reached through the activity list and tapped where their
// buttons stand.
class PeircingLinksTest : public testsupport::ActivityFixture<Peircing_Selection> {
  protected:
    // PHASE_NO chooses the procedure's kind and is a global, so it is reset for the tests that
    // follow.
    void TearDown() override {
        PHASE_NO = 0;
        ActivityFixture::TearDown();
    }
    // Another activity's first scene made the running scene.
    engine::Node* open(Activity activity) {
        engine::Scene* scene = ActivityList::createScene(activity);
        // A non-fatal check, because the fatal ASSERT macros only work in functions that return
        // void. Callers get null when there is no layer to tap.
        EXPECT_NE(scene, nullptr);
        engine::Director::instance().replaceScene(scene);
        stepFrames(1);
        return scene && !scene->children().empty() ? scene->children().front() : nullptr;
    }
    void tapLayerOf(engine::Node* layer, Vec2 p) {
        // On a null layer this leaves the helper only. The calling test carries on with its
        // failure already recorded.
        ASSERT_NE(layer, nullptr);
        tapAt(layer->toWorldSpace(p));
    }
    static TransitionRoundFade* roundFade() {
        // Null both when no transition runs and when one of another kind does.
        return dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    }
    // Steps until a round fade runs, for at most `seconds`; its duration, or 0.
    float awaitRoundFade(double seconds) {
        // Counts in frames of a sixtieth of a second: 0.5 s allows at most 30 steps. It stops on
        // the first frame with a fade, so the caller still has the whole fade ahead of it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !roundFade(); ++frame) {
            stepFrames(1);
        }
        // Zero never equals an expected duration, so a fade that fails to appear fails the
        // caller's check too.
        return roundFade() ? roundFade()->duration() : 0;
    }
};

TEST_F(PeircingLinksTest, TheLevelScreenOpensTheCarousel) {
    PrenextCount = 1;
    engine::Node* level = open(Activity::LevelScreen);
    stepSeconds(2.5);
    tapLayerOf(level, Vec2(232, 337));
    stepSeconds(1.2);
    EXPECT_NE(view(), nullptr);
}

TEST_F(PeircingLinksTest, TheTattooStudiosNextOpensTheCarousel) {
    ASSERT_TRUE(ActivityList::isBuilt(Activity::Tattoo));
    engine::Node* studio = open(Activity::Tattoo);
    stepSeconds(1.1);
    tapLayerOf(studio, Vec2(721, 986 + 120));
    EXPECT_FLOAT_EQ(awaitRoundFade(0.5), 0.5f);
    stepSeconds(0.6);
    EXPECT_NE(view(), nullptr);
}

TEST_F(PeircingLinksTest, TheShoeDesignersPreviousOpensTheCarousel) {
    ASSERT_TRUE(ActivityList::isBuilt(Activity::Shoes));
    engine::Node* shoes = open(Activity::Shoes);
    stepSeconds(1.1);
    // The height follows I5_Width as it stands when the test runs: 970 for a value of 0, and three
    // more for each unit.
    tapLayerOf(shoes, Vec2(150, 970 + 3.0f * static_cast<float>(I5_Width)));
    EXPECT_FLOAT_EQ(awaitRoundFade(1.0), 1.0f);
    stepSeconds(1.1);
    EXPECT_NE(view(), nullptr);
}

TEST_F(PeircingLinksTest, TheCarouselsNextAndPreviousReachTheShoesAndTheStudio) {
    struct Case {
        Activity target;
        const char* screen;
    };
    for (Case c : {Case{Activity::Shoes, "Glimmerwick : ShoesDesigner"},
                   Case{Activity::Tattoo, "Glimmerwick : TattooDrawScene"}}) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(ActivityList::isBuilt(c.target));
        // Started anew on each pass, since the pass before ended in another activity.
        start();
        // Clears what the carousel reported about itself, so the screen name found below must come
        // from the tap.
        clearPlatformCalls();
        tapOn(c.target == Activity::Shoes ? view()->nextButton() : view()->previousButton());
        EXPECT_FLOAT_EQ(awaitRoundFade(0.5), 1.0f);
        // The report is already there while the fade runs, which shows that the target scene is
        // built before the fade ends.
        EXPECT_TRUE(screenReported(c.screen));
        stepSeconds(1.1);
        EXPECT_EQ(view(), nullptr);
    }
}

TEST_F(PeircingLinksTest, TheProceduresNextAndPreviousReachTheShoesAndTheStudio) {
    struct Case {
        bool next;
        const char* screen;
    };
    for (Case c : {Case{true, "Glimmerwick : ShoesDesigner"},
                   Case{false, "Glimmerwick : TattooDrawScene"}}) {
        SCOPED_TRACE(c.screen);
        // Must be set before the scene is built, as the procedure takes its kind from it.
        PHASE_NO = 2;
        engine::Director::instance().replaceScene(Playarea::scene());
        stepFrames(1);
        Playarea* procedure = shelltest::shownLayer<Playarea>();
        ASSERT_NE(procedure, nullptr);
        clearPlatformCalls();
        tapAt(procedure->toWorldSpace(
            (c.next ? procedure->nextButton() : procedure->previousButton())->position()));
        // No waiting here, unlike the carousel: the procedure's buttons start their fade with the
        // tap itself, and it lasts half as long.
        ASSERT_NE(roundFade(), nullptr);
        EXPECT_FLOAT_EQ(roundFade()->duration(), 0.5f);
        EXPECT_TRUE(screenReported(c.screen));
        stepSeconds(0.6);
    }
}

}  // namespace
