/*
 * Checks the spa's rules as plain functions, with no view, clock or scene. Each takes the present
 * count, opacity, stage or page and gives the next one, so the tests use small tables around the
 * limits and, for washing and rubbing, loop until the rule reports the end. The totals found this
 * way are the numbers of moves or ticks that a whole step takes.
 */
#include <gtest/gtest.h>

#include "activities/spa_makeup/SpaRules.h"

namespace {

using namespace spa;

// A rub adds 1 up to 240, and the next one jumps to 255. From 0 that makes 240 + 1 = 241 moves,
// the number that fillFoam() in the fixture relies on.
TEST(SpaRules, FoamRubsUpToTwoFortyThenFull) {
    struct Case {
        int before;
        int after;
    };
    for (Case c : {Case{0, 1}, Case{239, 240}, Case{240, 255}, Case{255, 255}}) {
        EXPECT_EQ(foamAfterRub(c.before), c.after) << c.before;
    }
    int foam = 0;
    int moves = 0;
    while (foam != 255) {
        foam = foamAfterRub(foam);
        ++moves;
    }
    EXPECT_EQ(moves, 241);
}

TEST(SpaRules, FoamTicksNeverWrapButMasksDo) {
    struct Case {
        int before;
        int after;
        bool washed;
    };
    for (Case c : {Case{255, 252, false}, Case{9, 6, false}, Case{8, 0, true}, Case{1, 0, true},
                   Case{2, 0, true}}) {
        const FoamTick tick = foamAfterTick(c.before);
        EXPECT_EQ(tick.opacity, c.after) << c.before;
        EXPECT_EQ(tick.washed, c.washed) << c.before;
    }
    int foam = 255;
    int ticks = 0;
    for (bool washed = false; !washed; ++ticks) {
        const FoamTick tick = foamAfterTick(foam);
        foam = tick.opacity;
        washed = tick.washed;
    }
    // Steps of 3 take the foam from 255 to 9 in 82 ticks, the next gives 6, and the 84th goes
    // straight to 0 and reports it washed.
    EXPECT_EQ(ticks, 84);

    // Mask opacity is a byte and wraps: 1 - 2 gives 255, and 0 - 40 gives 216. The wash must
    // therefore end before zero is passed; in steps of 2 it ends at 255 - 250 = 5.
    EXPECT_EQ(maskLowered(1, 2), 255);
    EXPECT_EQ(maskLowered(0, 40), 216);
    uint8_t mask = 255;
    int maskTicks = 0;
    for (; !maskWashed(mask); ++maskTicks) {
        mask = maskLowered(mask, 2);
    }
    EXPECT_EQ(maskTicks, 125);
    EXPECT_FALSE(slicesWashedAt(100));
    EXPECT_TRUE(slicesWashedAt(99));
}

TEST(SpaRules, DropDelaysSpanTheirRange) {
    EXPECT_FLOAT_EQ(dropDelay(0), 0.3f);
    EXPECT_FLOAT_EQ(dropDelay(0xffffffffu), 1.5f);
    // Half of the 32-bit range lands halfway between 0.3 and 1.5.
    EXPECT_NEAR(dropDelay(0x80000000u), 0.9f, 1e-6);
}

TEST(SpaRules, ACountCompletesOnTheMoveAfterItsLimit) {
    int counter = 0;
    int moves = 0;
    while (!countMove(counter, 80)) {
        ++moves;
    }
    // The call that completes the count ends the loop without being added, hence the + 1. It also
    // sets the counter back to 0, ready for another round.
    EXPECT_EQ(moves + 1, 81);
    EXPECT_EQ(counter, 0);
}

TEST(SpaRules, TowelsMoveOnlyTheChainThatWaitsForThem) {
    struct Case {
        int tool;
        int stage;
        int after;
    };
    // A towel acts only at its own waiting stage: 3 moves stage 2 on but leaves 1 alone, and 21
    // moves 1 but not 2. Tool 4 moves nothing.
    for (Case c : {Case{3, 2, 3}, Case{3, 1, 1}, Case{6, 2, 3}, Case{9, 3, 3}, Case{16, 2, 3},
                   Case{21, 1, 2}, Case{21, 2, 2}, Case{4, 2, 2}}) {
        EXPECT_EQ(stageAfterTowel(c.tool, c.stage), c.after) << c.tool << " at " << c.stage;
    }
}

TEST(SpaRules, TrayPagesClampAndDimTheArrowAtEachEnd) {
    struct Case {
        int page;
        TrayPage landed;
    };
    // Marks an arrow whose opacity the page change leaves as it is.
    const int keep = TrayPage::kUnchanged;
    for (Case c : {Case{-1, {0, 150, keep, true}}, Case{0, {0, 150, keep, true}},
                   Case{3, {3, 255, 255, false}}, Case{6, {6, keep, 150, false}},
                   Case{7, {6, keep, 150, false}}}) {
        const TrayPage landed = clampTrayPage(c.page);
        EXPECT_EQ(landed.page, c.landed.page) << c.page;
        EXPECT_EQ(landed.leftOpacity, c.landed.leftOpacity) << c.page;
        EXPECT_EQ(landed.rightOpacity, c.landed.rightOpacity) << c.page;
        EXPECT_EQ(landed.onFirstPage, c.landed.onFirstPage) << c.page;
    }
}

TEST(SpaRules, TheFinaleWaitsForSevenStepsButNotTheCucumbers) {
    StepsDone all;
    // The cucumber flag is left out here, and the finale must be ready all the same.
    all.soapStepDone = all.blueMaskStepDone = all.greenMaskStepDone = all.pimpleStepDone =
        all.tweezerStepDone = all.steamStepDone = all.powderStepDone = true;
    EXPECT_TRUE(finaleReady(all));
    for (bool StepsDone::*flag :
         {&StepsDone::soapStepDone, &StepsDone::blueMaskStepDone, &StepsDone::greenMaskStepDone,
          &StepsDone::pimpleStepDone, &StepsDone::tweezerStepDone, &StepsDone::steamStepDone,
          &StepsDone::powderStepDone}) {
        StepsDone missing = all;
        missing.*flag = false;
        EXPECT_FALSE(finaleReady(missing));
    }
}

}  // namespace
