/*
 * Plays the spa with 400 rounds of random drags, cancelled touches and page changes, and after
 * every drag checks the state that must hold once the finger is up. No round resets the view, so
 * later rounds run on whatever progress the earlier ones made.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "tests/activities/spa_makeup/SpaFixture.h"

namespace {

using engine::Vec2;
using spatest::SpaFixture;

class SpaMonkeyTest : public SpaFixture {};

TEST_F(SpaMonkeyTest, RandomPicksAndDragsLeaveNothingInHand) {
    startOpen();
    // The fixed seed repeats the same sequence on each run, so a failing round number can be
    // replayed.
    engine::Random rng(99);
    // Anywhere below the navigation buttons.
    auto point = [&rng] { return Vec2(rng.uniform() * 768, rng.uniform() * 940); };
    for (int round = 0; round < 400; ++round) {
        const uint32_t r = rng.next32() % 10;
        // About one round in ten pages the tray. The wait is shorter than the 0.6 s that toPage()
        // allows for a slide, so the next touch may land in mid-slide.
        if (r == 0) {
            tapArrow(rng.next32() % 2 == 0);
            stepSeconds(0.3);
            continue;
        }
        Vec2 at = point();
        touch(engine::TouchPhase::Began, {{0, at}});
        const int moves = static_cast<int>(rng.next32() % 40);
        for (int m = 0; m < moves; ++m) {
            // The steps are not clamped, so a drag may wander off the screen.
            at = at + Vec2(rng.minusOneToOne() * 40, rng.minusOneToOne() * 40);
            touch(engine::TouchPhase::Moved, {{0, at}});
        }
        touch(rng.next32() % 8 == 0 ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended,
              {{0, at}});
        // Whatever happened, a lifted finger leaves no tool in hand, no loop playing and the
        // buttons shown.
        SpaView* v = view();
        ASSERT_NE(v, nullptr);
        for (bool SpaView::*inHand :
             {&SpaView::soapInHand, &SpaView::showerInHand, &SpaView::towelInHand,
              &SpaView::blueCreamInHand, &SpaView::greenCreamInHand, &SpaView::removerInHand,
              &SpaView::tweezersInHand, &SpaView::cucumberInHand, &SpaView::steamerInHand,
              &SpaView::powderInHand}) {
            ASSERT_FALSE(v->*inHand) << "round " << round;
        }
        ASSERT_FALSE(audio().isEffectPlaying(v->showerSoundId)) << "round " << round;
        ASSERT_FALSE(audio().isEffectPlaying(v->steamSoundId)) << "round " << round;
        ASSERT_EQ(v->nextButton()->scaleX(), 1) << "round " << round;
        stepFrames(static_cast<int>(rng.next32() % 30));
    }
}

}  // namespace
