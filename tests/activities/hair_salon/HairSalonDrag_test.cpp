/*
 * Drags tools over the salon's hair and checks what a drag does around it: tap or drag, hidden
 * buttons, the looping sound, spoken lines and the celebration. Most tests start the scene, wait
 * kTouchOn for touch to be enabled, then choose an item and scrub or send touches by hand. Sounds
 * are judged from the recorded audio calls, so a test clears the record before the part it
 * measures. Voice state, the set of used items and the celebration timer carry over from one drag
 * to the next within a visit, which makes the waits between drags part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/hair_salon/HairSalonTables.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "tests/activities/hair_salon/HairSalonFixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;
using hairsalon::itemSounds;
using hairsalon::tools;
using hairtest::HairSalonFixture;

class HairSalonDragTest : public HairSalonFixture {
  protected:
    size_t linesPlayed() const {
        size_t n = 0;
        for (const std::string& file : playedEffects()) {
            for (const hairsalon::ItemSounds& item : itemSounds()) {
                // Silent items have a null line, so the pointer is tested before the comparison.
                // The bool adds 0 or 1, and a file played twice is counted twice.
                n += item.firstUseLine && file == item.firstUseLine;
            }
        }
        return n;
    }
    size_t complimentsPlayed() const {
        size_t n = 0;
        for (const std::string& file : playedEffects()) {
            const auto& all = hairsalon::compliments();
            n += std::find(all.begin(), all.end(), file) != all.end();
        }
        return n;
    }
    // The thirteen items in the given order of tool indices, -1 standing for a bottle.
    void useAll(const std::vector<int>& order) {
        for (int item : order) {
            // A single bottle stands for the bottles together, because they count as one item. An
            // item is chosen and then scrubbed, so each one is really used on the hair.
            if (item < 0) {
                chooseBottle(2);
            } else {
                chooseTool(item);
            }
            scrub();
        }
    }
};

TEST_F(HairSalonDragTest, NineUnitsAreATapAndTenAreADrag) {
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    const Vec2 towel = tools()[1].home.value();
    clearAudio();
    // Nine units stay below the drag threshold, so the lift selects the towel and nothing but the
    // tap sound is heard.
    dragLayer(towel, {towel + Vec2(9, 0)});
    EXPECT_TRUE(salon->isActive(hairsalon::TowelFlag)) << "the lift selects";
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});

    const Vec2 shampoo = tools()[0].home.value();
    clearAudio();
    // Ten units reach the threshold. The touch starts on the shampoo, yet the towel chosen before
    // stays active and plays its own sound: where a drag begins does not change the tool.
    dragLayer(shampoo, {shampoo + Vec2(10, 0)});
    EXPECT_TRUE(salon->isActive(hairsalon::TowelFlag)) << "the lift after an acted move releases";
    EXPECT_FALSE(salon->isActive(hairsalon::ShampooFlag));
    EXPECT_TRUE(played("towel.mp3"));
    EXPECT_FALSE(salon->isDragging());
}

TEST_F(HairSalonDragTest, ADragHidesTheButtonsAndLoopsItsSoundUntilTheLift) {
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    clearAudio();
    // Points are given in salon coordinates and converted, since the salon is scaled. The first
    // move of 20 units starts the drag and the second must not start another loop.
    touch(engine::TouchPhase::Began, {{0, salon->toWorldSpace({300, 950})}});
    touch(engine::TouchPhase::Moved, {{0, salon->toWorldSpace({320, 950})}});
    touch(engine::TouchPhase::Moved, {{0, salon->toWorldSpace({340, 950})}});
    for (engine::Sprite* button :
         {salon->homeButton(), salon->nextButton(), salon->previousButton()}) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->scaleX(), 0);
    }
    EXPECT_TRUE(salon->isDragging());
    EXPECT_FALSE(salon->isHintOn());
    EXPECT_FALSE(salon->hintHand()->isVisible());
    uint32_t loopId = 0;
    int loops = 0;
    for (const engine::AudioCall& call : audio().calls()) {
        if (call.call == "playEffect" && call.file == "shampoo rub.mp3") {
            EXPECT_TRUE(call.loop);
            loopId = call.id;
            ++loops;
        }
    }
    EXPECT_EQ(loops, 1) << "one loop sound per drag";
    touch(engine::TouchPhase::Ended, {{0, salon->toWorldSpace({340, 950})}});
    // Stopping has to be the last audio call and must carry the id of the loop found above.
    // Stopping another id would leave the rub sound running after the lift.
    EXPECT_EQ(audio().calls().back().call, "stopEffect");
    EXPECT_EQ(audio().calls().back().id, loopId);
    for (engine::Sprite* button :
         {salon->homeButton(), salon->nextButton(), salon->previousButton()}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->scaleX(), 1);
    }
    EXPECT_FALSE(salon->isDragging());
}

TEST_F(HairSalonDragTest, ACancelEndsTheDragLikeALift) {
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    touch(engine::TouchPhase::Began, {{0, salon->toWorldSpace({300, 950})}});
    touch(engine::TouchPhase::Moved, {{0, salon->toWorldSpace({320, 950})}});
    ASSERT_TRUE(salon->isDragging());
    // The finger gate has no cancel; the platform's cancel reaches the dispatcher directly.
    dispatcher().dispatchTouches(
        engine::TouchPhase::Cancelled,
        {engine::TouchPoint::fromLocation(0, salon->toWorldSpace({320, 950}))});
    EXPECT_FALSE(salon->isDragging());
    EXPECT_TRUE(salon->nextButton()->isVisible());
    EXPECT_EQ(audio().calls().back().call, "stopEffect");
}

TEST_F(HairSalonDragTest, FirstUseLinesComeAtOnceAndComplimentsOnlyOnceTheVoiceIsFree) {
    start();
    stepSeconds(kTouchOn);
    clearAudio();
    scrub();
    EXPECT_TRUE(played("NICE SHAMPOO .mp3"));
    EXPECT_TRUE(played("shampoo rub.mp3"));
    EXPECT_EQ(complimentsPlayed(), 0u);
    // The first-use line keeps the voice busy for 5 s. The scrub at 4.5 s gets no compliment, and
    // the one at 5.1 s gets one.
    stepSeconds(4.5);
    scrub();
    EXPECT_EQ(complimentsPlayed(), 0u) << "the line's 5 s have not passed";
    stepSeconds(0.6);
    clearAudio();
    scrub();
    EXPECT_EQ(complimentsPlayed(), 1u);
    EXPECT_TRUE(played("shampoo rub.mp3")) << "each drag starts the loop again";
}

TEST_F(HairSalonDragTest, BeforeTouchIsOnAFirstUseLineStillPlaysButNoCompliment) {
    start();
    // Touch is not on yet at 1.5 s and the voice still counts as busy. First-use lines ignore that
    // and play for both tools, while compliments wait for a free voice.
    stepSeconds(1.5);
    clearAudio();
    scrub();
    EXPECT_TRUE(played("NICE SHAMPOO .mp3"));
    chooseTool(4);
    scrub();
    EXPECT_TRUE(played("BEAUTIFUL HAIR .mp3"));
    EXPECT_EQ(complimentsPlayed(), 0u);
}

TEST_F(HairSalonDragTest, SilentToolsNeverPlayAFirstUseLine) {
    start();
    stepSeconds(kTouchOn);
    for (int tool : {5, 3, 10, 11}) {  // dryer, grow stick, roll curler, laser
        SCOPED_TRACE(tools()[tool].name);
        chooseTool(tool);
        // Longer than the 5 s a line or compliment holds the voice, so the compliment from the
        // previous tool cannot block this one.
        stepSeconds(5.1);
        clearAudio();
        scrub();
        EXPECT_EQ(linesPlayed(), 0u);
        EXPECT_EQ(complimentsPlayed(), 1u) << "no line is playing, so a compliment";
        // The sound table is indexed by the tool's flag, not by its place in the tool list.
        EXPECT_TRUE(played(itemSounds()[tools()[tool].flag].loopSound));
    }
}

TEST_F(HairSalonDragTest, UsingEveryItemCelebratesOnceThreeSecondsAfterTheLast) {
    // The second order is the first reversed, so the bottle comes last in one and first in the
    // other. Each holds the twelve tools and one bottle, 13 items, and the celebration must not
    // depend on which item completes the set.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, -1},
                                                  {-1, 10, 9, 8, 11, 7, 6, 5, 4, 3, 2, 1, 0}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(order.front());
        start();
        HairSalon* salon = view();
        stepSeconds(kTouchOn);
        useAll(order);
        EXPECT_EQ(salon->distinctTools(), 13);
        EXPECT_FALSE(played(hairsalon::kCompletionLine));
        // The line is still absent 2.9 s after the last item and present at 3.1 s. The burst sound
        // is checked at 5.2 s.
        stepSeconds(2.9);
        EXPECT_FALSE(played(hairsalon::kCompletionLine));
        stepSeconds(0.2);
        EXPECT_EQ(timesPlayed(hairsalon::kCompletionLine), 1u);
        EXPECT_NE(salon->nextButton()->getActionByTag(5556), nullptr);
        EXPECT_TRUE(salon->isVoiceBusy());
        stepSeconds(2.1);
        EXPECT_TRUE(played("completion particle.mp3"));

        // More bottles add nothing; drags hide the pulsing next button all the same.
        chooseBottle(7);
        touch(engine::TouchPhase::Began, {{0, salon->toWorldSpace({300, 950})}});
        touch(engine::TouchPhase::Moved, {{0, salon->toWorldSpace({320, 950})}});
        stepFrames(30);
        EXPECT_FALSE(salon->nextButton()->isVisible());
        touch(engine::TouchPhase::Ended, {{0, salon->toWorldSpace({320, 950})}});
        EXPECT_TRUE(salon->nextButton()->isVisible());
        // Longer than the three-second wait, so a celebration started again by the extra bottle or
        // drag would show up as a second line.
        stepSeconds(4);
        EXPECT_EQ(timesPlayed(hairsalon::kCompletionLine), 1u);
        // The next order counts the completion line from zero.
        clearAudio();
    }
}

TEST_F(HairSalonDragTest, LeavingBeforeTheThreeSecondsMeansNoCelebration) {
    // The next button needs a registered destination to leave for. Once the salon is left, the
    // pending celebration must go with it, and 4 s is enough for it to have fired.
    ActivityList::registerFactory(Activity::Spa, [] { return engine::Scene::create(); });
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    useAll({0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, -1});
    tapNode(salon->nextButton());
    stepSeconds(4);
    EXPECT_FALSE(played(hairsalon::kCompletionLine));
}

TEST_F(HairSalonDragTest, WithoutACelebrationLayerOnlyTheBurstIsLeftOut) {
    start();
    HairSalon* salon = view();
    // Removing the layer clears the global, and the celebration has to cope with null: the line
    // and the button's pulse still come.
    ParticleHairSalon->removeFromParent();
    ASSERT_EQ(ParticleHairSalon, nullptr);
    stepSeconds(kTouchOn);
    useAll({0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, -1});
    stepSeconds(3.1);
    EXPECT_TRUE(played(hairsalon::kCompletionLine));
    EXPECT_NE(salon->nextButton()->getActionByTag(5556), nullptr);
    // Reaches 5.6 s, past the 5.2 s by which the burst sound is heard when the layer exists.
    stepSeconds(2.5);
    EXPECT_FALSE(played("completion particle.mp3"));
}

TEST_F(HairSalonDragTest, ALongSeededRunMovesNoRootAndPlaysOnlyPackedSounds) {
    start();
    HairSalon* salon = view();
    stepSeconds(kTouchOn);
    std::vector<Vec2> roots;
    for (const HairSalon::Strand& s : salon->strands()) {
        roots.push_back(s.sprite->position());
    }
    // A fixed seed gives the same path on each run, so a failure can be repeated.
    engine::Random path(11);
    std::vector<std::string> effects;
    // Two passes over the 13 items. Rounds 12 and 25 take a random bottle out of 12, the others
    // the tool with index round % 13.
    for (int round = 0; round < 26; ++round) {
        if (round % 13 == 12) {
            chooseBottle(static_cast<int>(path.arc4random() % 12));
        } else {
            chooseTool(round % 13);
        }
        Vec2 from(200 + path.uniform() * 360, 450 + path.uniform() * 450);
        std::vector<Vec2> moves;
        for (int m = 0; m < 12; ++m) {
            from = from + Vec2(path.minusOneToOne() * 30, path.minusOneToOne() * 30);
            moves.push_back(from);
        }
        touch(engine::TouchPhase::Began, {{0, salon->toWorldSpace(moves.front())}});
        for (Vec2 p : moves) {
            touch(engine::TouchPhase::Moved, {{0, salon->toWorldSpace(p)}});
        }
        touch(engine::TouchPhase::Ended, {{0, salon->toWorldSpace(moves.back())}});
        stepSeconds(0.6);
        // Sounds are collected round by round because the record is cleared right after.
        const std::vector<std::string> played = playedEffects();
        effects.insert(effects.end(), played.begin(), played.end());
        clearAudio();
    }
    // Roots were stored in the order of strands(), so a running index pairs them up. Drags may
    // turn, stretch or restyle a strand but never move it.
    size_t i = 0;
    for (const HairSalon::Strand& s : salon->strands()) {
        EXPECT_EQ(s.sprite->position(), roots[i++]);
    }
    const std::set<std::string> pack = manifestNames();
    for (const std::string& file : effects) {
        // A file name missing from the manifest fails here by name, quoted so that stray spaces
        // can be seen.
        EXPECT_TRUE(pack.contains(file)) << '"' << file << '"';
    }
}

}  // namespace
