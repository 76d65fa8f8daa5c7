/*
 * Drives the hair salon's tools one at a time, checking strand rotation, scale, visibility, colour
 * and picture, and the bubbles, drops and pieces they leave. Each test starts from a running view
 * whose front strand 29 has been set apart, then either calls a tool's method with a layer point
 * or goes through touches when choosing the tool or lifting the finger matters. Outcomes that
 * depend on chance are foretold from a copy of the game's random stream taken just before the
 * call. Sprites a tool adds are found by comparing the layer's children with a snapshot made
 * beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "activities/hair_salon/HairSalonTables.h"
#include "activities/hair_salon/HairStrandRules.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/activities/hair_salon/HairSalonFixture.h"

namespace {

using engine::Vec2;
using hairsalon::tools;
using hairtest::HairSalonFixture;

// Front strand 29, rooted at (523.77, 652.77), stands alone straight up: its 24 × 300 picture
// covers x 511.77 to 535.77 and y 637.77 to 937.77, where no other strand reaches.
class HairSalonToolsTest : public HairSalonFixture {
  protected:
    // The view has to be started and stepped past kTouchOn before strand 29 is fetched, because
    // target_ points into that view.
    void SetUp() override {
        HairSalonFixture::SetUp();
        start();
        stepSeconds(kTouchOn);
        target_ = view()->frontHair(29);
        isolate({target_});
    }
    // Borrowed from the view and fetched again for each test; nothing here deletes it.
    engine::Sprite* target_ = nullptr;
    size_t childrenOfLayer() const { return view()->childCount(); }
    // Holds plain pointers for comparison by address, so take it right before the tool call whose
    // additions are wanted.
    std::set<engine::Node*> snapshot() const {
        return {view()->children().begin(), view()->children().end()};
    }
    // The sprites added to the layer since the snapshot (the hint's bursts are not sprites).
    std::vector<engine::Sprite*> addedSprites(const std::set<engine::Node*>& before) const {
        std::vector<engine::Sprite*> sprites;
        for (engine::Node* child : view()->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && !before.contains(child)) {
                sprites.push_back(sprite);
            }
        }
        return sprites;
    }
    // Gives null both when nothing was added and when several sprites were, so a caller's check
    // against null also proves that there was exactly one.
    engine::Sprite* added(const std::set<engine::Node*>& before) const {
        const std::vector<engine::Sprite*> sprites = addedSprites(before);
        return sprites.size() == 1 ? sprites.front() : nullptr;
    }
};

TEST_F(HairSalonToolsTest, ShampooFoamsTheFirstFrontStrandUnderTheFinger) {
    HairSalon* salon = view();
    struct Case {
        const char* name;
        Vec2 point;
        bool foam;
    };
    // Turned to 90 the strand lies to the right of its root, so the second case's point, 150 along
    // it at x 658.79, is on hair that belongs to the back set and is still left of x 700.
    engine::Sprite* back = salon->backHair(40);  // rooted at (508.79, 708.68)
    back->setRotation(90);
    for (const Case& c : {Case{"on the front strand", above(target_, 150), true},
                          Case{"on a back strand only", back->position() + Vec2(150, 0), false},
                          Case{"right of x 700", Vec2(705, 660), false},
                          Case{"over no strand", Vec2(100, 950), false}}) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "right of x 700") {
            back->setRotation(90);  // reaches x 793 along y 708
        }
        // The counter runs on across the cases, so each one checks the difference and not the
        // total.
        const int before = salon->bubbleTagCounter();
        salon->Shampoo_Method(c.point);
        // The hand follows the finger in every case, including those that make no foam.
        EXPECT_EQ(salon->shampooHand()->position(), c.point);
        EXPECT_EQ(salon->bubbleTagCounter() - before, c.foam ? 1 : 0);
    }
    // Two overlapping front strands: one bubble, at the finger, tagged from 5000.
    engine::Sprite* neighbour = salon->frontHair(28);  // rooted at (522.77, 666.75)
    neighbour->setRotation(0);
    const size_t bubbles = salon->bubbleBatch()->childCount();
    salon->Shampoo_Method(above(target_, 200));
    EXPECT_EQ(salon->bubbleBatch()->childCount(), bubbles + 1);
    engine::Node* bubble = salon->bubbleBatch()->children().back();
    EXPECT_EQ(bubble->position(), above(target_, 200));
    // One of the four cases above foamed and took tag 5000, so this second bubble gets 5001.
    EXPECT_EQ(bubble->tag(), 5001);
    // A new bubble starts at scale 0 and grows only once frames run.
    EXPECT_EQ(bubble->scaleX(), 0);
    stepSeconds(0.3);
    EXPECT_GT(bubble->scaleX(), 0) << "it breathes";
}

TEST_F(HairSalonToolsTest, TheTowelLaysStrandsAlongTheStrokeAndWipesWhatItCovers) {
    HairSalon* salon = view();
    // From here the towel works through real drags, since a strand's new angle comes from the
    // direction of the stroke: 90 for a stroke to the right, 0 for one going up.
    chooseTool(1);
    // Right along a point of the upright strand: it lies at 90.
    dragLayer(above(target_, 150) - Vec2(20, 0), {above(target_, 150)});
    EXPECT_NEAR(target_->rotation(), 90, 1e-3);
    // Up along a point of the strand now lying to the right: back to 0.
    const Vec2 onIt = target_->position() + Vec2(150, 0);
    dragLayer(onIt - Vec2(0, 20), {onIt});
    EXPECT_NEAR(target_->rotation(), 0, 1e-3);
    // Each strand's angle is also kept in a saved value, which has to match the sprite after every
    // stroke.
    for (const HairSalon::Strand& s : salon->strands()) {
        EXPECT_EQ(*s.saved, s.sprite->rotation());
    }
    EXPECT_EQ(salon->movingTowel()->localZOrder(), 8000);

    // Foam and a drop under the towel go; foam elsewhere stays.
    salon->Shampoo_Method(above(target_, 100));
    salon->Shampoo_Method(above(target_, 280));
    ASSERT_EQ(salon->bubbleBatch()->childCount(), 2u);
    stepSeconds(0.3);  // a bubble just made has no size yet
    // An upward stroke leaves the strand at 0, so only the foam changes. The bubble at 280 is 180
    // units beyond the stroke's end and stays.
    dragLayer(above(target_, 100) - Vec2(0, 20), {above(target_, 100)});
    ASSERT_EQ(salon->bubbleBatch()->childCount(), 1u);
    EXPECT_EQ(salon->bubbleBatch()->children().front()->position(), above(target_, 280));
    // Two bubbles were made and one wiped, yet the counter stays at 5002: it counts bubbles made,
    // not bubbles present.
    EXPECT_EQ(salon->bubbleTagCounter(), 5002) << "tags are never given again";
}

TEST_F(HairSalonToolsTest, AfterTheDryerTheFirstStrandTurnedKeepsTheDryersTurn) {
    HairSalon* salon = view();
    engine::Sprite* first = salon->frontHair(28);  // rooted at (522.77, 666.75), below 29
    isolate({first, target_});
    // Only these two strands stay visible, which leaves no other strand to be the first one turned
    // by the towel.
    for (const HairSalon::Strand& s : salon->strands()) {
        s.sprite->setVisible(s.sprite == first || s.sprite == target_);
    }
    // The dryer sits far below both roots, so they point up again, but as a turn near 360 and not
    // 0. For strand 28, atan2(-666.75, 0.23) is about -89.98 degrees, and 270 + 89.98 gives
    // 359.98.
    salon->BlowerMethod({523, 0});  // both turn a full turn round to point up again
    const float dryerTurn = first->rotation();
    EXPECT_GT(dryerTurn, 359);
    chooseTool(1);
    dragLayer({503.5f, 800}, {{523.5f, 800}});
    // Strand 28 comes first in index order and ends near 450, the stroke's 90 on top of the
    // dryer's turn; strand 29, reached second, gets the plain 90.
    EXPECT_NEAR(first->rotation(), 90 + dryerTurn, 1e-3);
    EXPECT_NEAR(target_->rotation(), 90, 1e-3);
}

TEST_F(HairSalonToolsTest, TheShowerStraightensOneFrontAndOneBackStrandPerMove) {
    HairSalon* salon = view();
    engine::Sprite* second = salon->frontHair(28);
    engine::Sprite* back = salon->backHair(38);  // rooted at (514.78, 668.74)
    isolate({second, target_, back});
    // The probe, 80 units square, centred 120 left of and 11 above the finger.
    const Vec2 finger(523 + 120, 800 - 11);
    // A copy, so drawing from it does not advance the game's own stream. The draws below must
    // follow the tool's order: front strand first, then back.
    engine::Random predicted = engine::Random::game();
    const bool frontDrop = predicted.arc4random() % 3 == 1;
    // A drop that is made uses three more draws. Without skipping them the back strand's
    // prediction would read the wrong number.
    if (frontDrop) {
        predicted.arc4random();
        predicted.arc4random();
        predicted.arc4random();
    }
    const bool backDrop = predicted.arc4random() % 3 == 1;
    salon->Shower_Method(finger);
    EXPECT_EQ(second->rotation(), 180) << "the first in index order";
    EXPECT_EQ(target_->rotation(), 0);
    EXPECT_EQ(back->rotation(), 180);
    // Drop tags count up from 2000, so the difference is the number of drops made, from 0 to 2.
    EXPECT_EQ(salon->dropTagCounter() - 2000, int(frontDrop) + int(backDrop));
    EXPECT_EQ(salon->probe()->scaleX(), 4);
    EXPECT_EQ(salon->movingShower()->position(), finger + Vec2(20, -100));
    // The same finger again: strand 28 already hangs at 180, so the front strand turned this time
    // is the next one, strand 29.
    salon->Shower_Method(finger);
    EXPECT_EQ(target_->rotation(), 180) << "strands already at 180 are skipped";
    for (const HairSalon::Strand& s : salon->strands()) {
        EXPECT_EQ(*s.saved, s.sprite->rotation());
    }
    // A finger at y 1081 must neither make a drop nor move the shower, so both are compared with
    // their state after the last accepted move.
    const int drops = salon->dropTagCounter();
    salon->Shower_Method({finger.x, 1081});
    EXPECT_EQ(salon->dropTagCounter(), drops);
    EXPECT_EQ(salon->movingShower()->position(), finger + Vec2(20, -100)) << "above 1080: nothing";
}

TEST_F(HairSalonToolsTest, TheDryerPointsPresentStrandsAwayAndOrdersTheNearestOnTop) {
    HairSalon* salon = view();
    engine::Sprite* shaved = salon->frontHair(10);
    shaved->setScale(0.04f);
    const float shavedRotation = shaved->rotation();
    chooseTool(5);
    const Vec2 dryer(100, 700);
    // The press lands 20 units below the later move, so the press starts the flutter and the
    // blowing face, while the angles are checked only after the move.
    touch(engine::TouchPhase::Began, {{0, salon->toWorldSpace(dryer - Vec2(0, 20))}});
    EXPECT_EQ(shaved->runningActionCount(), 0u) << "a shaved strand does not flutter";
    EXPECT_GT(target_->runningActionCount(), 0u);
    EXPECT_EQ(picture(salon->lips()), hairsalon::kBlowLips);
    touch(engine::TouchPhase::Moved, {{0, salon->toWorldSpace(dryer)}});
    for (const HairSalon::Strand& s : salon->strands()) {
        if (s.sprite == shaved) {
            continue;
        }
        // Turns the strand to point directly away from the dryer. For strand 29 the offset is
        // (-423.77, 47.23), atan2 gives about 173.6 degrees, and the strand ends near 96.4.
        const float expected = 270 - std::atan2(dryer.y - s.root.y, dryer.x - s.root.x) * 57.29578f;
        EXPECT_NEAR(s.sprite->rotation(), expected, 1e-3);
        // The formula passes 360 for roots above the dryer: an atan2 of -173 gives 443, which is
        // the same direction as 83.
        const float turned = std::fmod(s.sprite->rotation(), 360.0f);
        EXPECT_GT(turned, 0);
        EXPECT_LT(turned, 180) << "pointing to the right-hand side";
        if (s.front) {
            // Nearer strands get the higher order. Strand 29 is about 426.4 away, so 1800 - 426.4
            // is cut to 1373.
            EXPECT_EQ(s.sprite->localZOrder(), int(1800 - s.root.distance(dryer)));
        }
    }
    EXPECT_EQ(shaved->rotation(), shavedRotation) << "a shaved strand does not turn";
    EXPECT_EQ(salon->dryerParticle()->position(), dryer);
    // Lets the flutter run for a while, so that the picture noted next is whatever frame the lift
    // happens to catch.
    stepFrames(20);
    const std::string shown = picture(target_);
    touch(engine::TouchPhase::Ended, {{0, salon->toWorldSpace(dryer)}});
    EXPECT_EQ(target_->runningActionCount(), 0u);
    EXPECT_EQ(picture(target_), shown) << "the frame shown stays";
    EXPECT_EQ(picture(salon->lips()), hairsalon::kNormalFace.lips);
    EXPECT_EQ(picture(salon->leftEye()), hairsalon::kLeftEyeOpen);
    EXPECT_EQ(picture(salon->eyebrows()), hairsalon::kNormalFace.eyebrows);
}

TEST_F(HairSalonToolsTest, LiftingWithTheDryerRestoresTheFaceEvenWithoutAMove) {
    HairSalon* salon = view();
    chooseTool(5);
    // A press and a lift with no move between them, so the face must be restored by the lift
    // itself.
    tapLayer({300, 950});
    EXPECT_EQ(picture(salon->lips()), hairsalon::kNormalFace.lips);
    EXPECT_EQ(picture(salon->rightEye()), hairsalon::kRightEyeOpen);
    EXPECT_EQ(picture(salon->eyebrows()), hairsalon::kNormalFace.eyebrows);
}

TEST_F(HairSalonToolsTest, TheScissorCutsToTheFingerOnce) {
    HairSalon* salon = view();
    // The cut height is cut down to whole units: 40.9 becomes 40, and 40 of the picture's 300 is a
    // scale of 0.133.
    salon->SccisorMethod(above(target_, 40.9f));
    EXPECT_FLOAT_EQ(target_->scaleY(), 40.0f / 300);
    salon->SccisorMethod(above(target_, 60));
    EXPECT_FLOAT_EQ(target_->scaleY(), 40.0f / 300) << "no longer on the strand";
    // This point is on the shortened strand, which reaches about 38 above its root, but a length
    // of 0.133 is under the 0.2 limit.
    salon->SccisorMethod(above(target_, 30));
    EXPECT_FLOAT_EQ(target_->scaleY(), 40.0f / 300) << "0.2 or shorter is left alone";
}

TEST_F(HairSalonToolsTest, ScissorPiecesFallHalfTheTime) {
    HairSalon* salon = view();
    // An odd draw means a piece falls. The test works for either outcome, so it does not depend on
    // the seed.
    engine::Random predicted = engine::Random::game();
    const bool piece = predicted.arc4random() % 2 == 1;
    const std::set<engine::Node*> old = snapshot();
    salon->SccisorMethod(above(target_, 100));
    EXPECT_EQ(addedSprites(old).size(), piece ? 1u : 0u);
    if (piece) {
        engine::Sprite* fallen = added(old);
        ASSERT_NE(fallen, nullptr);
        EXPECT_EQ(fallen->localZOrder(), target_->localZOrder());
        // The strand keeps 100 of 300 and the piece takes the rest, a scale of 0.667.
        EXPECT_FLOAT_EQ(fallen->scaleY(), 1 - 100.0f / 300);
        EXPECT_EQ(fallen->color(), target_->color());
    }
    stepSeconds(0.55);
    EXPECT_TRUE(addedSprites(old).empty());
}

TEST_F(HairSalonToolsTest, ShortStrandsUnderTheCuttersByTool) {
    struct Case {
        const char* tool;
        // A pointer to the tool's method lets one loop body drive all three cutters.
        void (HairSalon::*method)(Vec2);
        float length;
        float width;
        bool visible;
    };
    for (const Case& c : {Case{"scissor", &HairSalon::SccisorMethod, 0.2f, 1, true},
                          Case{"trimmer", &HairSalon::TrimmerMethod, 0.04f, 0.04f, true},
                          Case{"laser", &HairSalon::RazorMethod, 0.2f, 1, false}}) {
        SCOPED_TRACE(c.tool);
        // Width, length and visibility are all set again on each pass, because the trimmer shrinks
        // the strand both ways and the laser hides it.
        target_->setScale(1, 0.2f);
        target_->setVisible(true);
        const std::set<engine::Node*> old = snapshot();
        // Right of front strand 26, which hangs down over the strand's lower part.
        (view()->*c.method)(target_->position() + Vec2(9, 50));
        EXPECT_FLOAT_EQ(target_->scaleY(), c.length);
        EXPECT_FLOAT_EQ(target_->scaleX(), c.width);
        EXPECT_EQ(target_->isVisible(), c.visible);
        if (std::string(c.tool) != "scissor") {
            EXPECT_EQ(addedSprites(old).size(), 1u) << "a shave or a hide always drops a piece";
            engine::Sprite* fallen = added(old);
            ASSERT_NE(fallen, nullptr);
            EXPECT_FLOAT_EQ(fallen->scaleX(), c.width);
            // The piece is sized from the length the strand has after the tool: for the laser, 0.2
            // - 50/300 is about 0.033.
            EXPECT_FLOAT_EQ(fallen->scaleY(), c.length - 50.0f / 300);
        }
        stepSeconds(0.6);
    }
}

TEST_F(HairSalonToolsTest, TheLaserReachesAStubThroughTheProbe) {
    HairSalon* salon = view();
    target_->setScale(0.04f);
    const Vec2 near = target_->position() + Vec2(20, 20);
    // The stub is about 1 unit wide and 12 long, well away from the point 20 right and 20 up.
    // Checking this first proves that the laser finds it by the probe and not by the direct test.
    ASSERT_FALSE(hairrules::liesOn(target_, near));
    salon->RazorMethod(near);
    EXPECT_FALSE(target_->isVisible());
    EXPECT_FLOAT_EQ(salon->probe()->scaleX(), 1) << "back to its usual scale";
}

TEST_F(HairSalonToolsTest, TheGrowStickRevivesStubsHiddenAndCutStrands) {
    HairSalon* salon = view();
    struct Case {
        const char* name;
        float width;
        float length;
        bool visible;
        float grown;
    };
    // Each use adds 0.1 of length, restores full width and shows the strand. Growth depends on the
    // length before the step, so 0.95 goes to 1.05, while 1.05 stays as it is.
    for (const Case& c :
         {Case{"a shaved stub", 0.04f, 0.04f, true, 0.14f},
          Case{"a hidden strand", 1, 0.5f, false, 0.6f}, Case{"cut to nothing", 1, 0, true, 0.1f},
          Case{"nearly full", 1, 0.95f, true, 1.05f}, Case{"full", 1, 1.05f, true, 1.05f}}) {
        SCOPED_TRACE(c.name);
        target_->setScale(c.width, c.length);
        target_->setVisible(c.visible);
        // The finger is at the root, where even a strand of length 0 has to be reached, although
        // liesOn finds no point on such a strand.
        salon->HairOilMethod(target_->position());
        EXPECT_FLOAT_EQ(target_->scaleX(), 1);
        EXPECT_NEAR(target_->scaleY(), c.grown, 1e-6);
        EXPECT_TRUE(target_->isVisible());
    }
    EXPECT_EQ(salon->oilParticle()->position(), target_->position());
}

TEST_F(HairSalonToolsTest, AStrandOfLengthZeroHoldsNoPoint) {
    HairSalon* salon = view();
    target_->setScaleY(0);
    // Even the root does not count as on the strand once its length is 0, so tools that go by
    // liesOn cannot touch it.
    EXPECT_FALSE(hairrules::liesOn(target_, target_->position()));
    const int before = salon->bubbleTagCounter();
    // Where the strand would reach at full length; no other strand reaches there.
    const Vec2 along = above(target_, 100);
    salon->Shampoo_Method(along);
    salon->SccisorMethod(along);
    salon->ColorMethod(along);
    EXPECT_EQ(salon->bubbleTagCounter(), before);
    EXPECT_EQ(target_->scaleY(), 0);
}

TEST_F(HairSalonToolsTest, StyleToolsSetThePictureAndTheFlutterFollows) {
    HairSalon* salon = view();
    struct Case {
        void (HairSalon::*method)(Vec2);
        int style;
        const char* picture;
    };
    for (const Case& c : {Case{&HairSalon::StraightMethod, 1, "Straight_Hair_1.png"},
                          Case{&HairSalon::CurlMethod, 2, "Curl_Hair_1.png"},
                          Case{&HairSalon::SoftCurlMethod, 3, "Soft_Curl_Hair_1.png"}}) {
        (salon->*c.method)(above(target_, 150));
        EXPECT_EQ(salon->frontStyle(29), c.style);
        EXPECT_EQ(picture(target_), c.picture);
        EXPECT_FLOAT_EQ(target_->scaleY(), 1);
    }
    // The loop ended on the soft curl, so the straight style is set again to make the flutter's
    // frames predictable.
    salon->StraightMethod(above(target_, 150));
    chooseTool(5);
    touch(engine::TouchPhase::Began, {{0, salon->toWorldSpace({300, 950})}});
    stepSeconds(0.25);
    // A quarter of a second in, the flutter shows the second frame of the strand's own style, not
    // of a common set.
    EXPECT_EQ(picture(target_), "Straight_Hair_2.png");
    touch(engine::TouchPhase::Ended, {{0, salon->toWorldSpace({300, 950})}});
}

TEST_F(HairSalonToolsTest, ColourTintsPresentStrandsAndDabsEachOnce) {
    HairSalon* salon = view();
    engine::Sprite* hidden = salon->frontHair(28);
    engine::Sprite* shaved = salon->backHair(38);
    isolate({target_, hidden, shaved});
    hidden->setVisible(false);
    shaved->setScale(0.04f, 1);
    // The tool tints with the current colour, so the bottle is chosen, and its red confirmed,
    // before any strand is touched.
    chooseBottle(5);
    ASSERT_EQ(salon->currentColour(), (engine::Rgb{255, 0, 0}));
    const std::set<engine::Node*> old = snapshot();
    salon->ColorMethod(above(target_, 150));
    EXPECT_EQ(target_->color(), (engine::Rgb{255, 0, 0}));
    EXPECT_EQ(hidden->color(), (engine::Rgb{236, 188, 147}));
    EXPECT_EQ(shaved->color(), (engine::Rgb{236, 188, 147}));
    // Exactly one dab is expected although three strands were set up, because hidden and shaved
    // strands are not dabbed.
    engine::Sprite* dab = added(old);
    ASSERT_NE(dab, nullptr);
    // One above the strand's own order, so the dab is drawn over the strand it colours.
    EXPECT_EQ(dab->localZOrder(), target_->localZOrder() + 1);
    EXPECT_EQ(dab->color(), (engine::Rgb{255, 0, 0}));
    stepSeconds(0.2);
    EXPECT_TRUE(addedSprites(old).empty());
}

TEST_F(HairSalonToolsTest, TheCombsSecondPassLaysShortStrandsButNotShavedOrHiddenOnes) {
    HairSalon* salon = view();
    engine::Sprite* hidden = salon->frontHair(28);
    engine::Sprite* shaved = salon->backHair(38);
    isolate({target_, hidden, shaved});
    hidden->setVisible(false);
    shaved->setScale(0.04f);
    // At 0.03 the strand is shorter than the shaved one, but it keeps its full width, and that
    // must still count as hair that can be combed. It is 9 units long, so the point 3 above the
    // root is on it.
    target_->setScaleY(0.03f);
    chooseTool(4);
    // Right across the short strand's root.
    const Vec2 onIt = target_->position() + Vec2(0, 3);
    ASSERT_TRUE(hairrules::liesOn(target_, onIt));
    dragLayer(onIt - Vec2(20, 0), {onIt});
    EXPECT_NEAR(target_->rotation(), 90, 1e-3);
    // Both still stand at 0, so the stroke that laid the short strand at 90 passed them by.
    EXPECT_EQ(hidden->rotation(), 0);
    EXPECT_EQ(shaved->rotation(), 0);
}

TEST_F(HairSalonToolsTest, APageChangeClearsFoamAndDropsButKeepsTheCounters) {
    HairSalon* salon = view();
    for (int i = 0; i < 3; ++i) {
        salon->Shampoo_Method(above(target_, 100 + 50 * i));
    }
    // Drops fall by chance, so the shower repeats until one appears. The strand is stood up again
    // each time because the shower skips strands already at 180 and would stop drawing for it.
    while (salon->dropTagCounter() == 2000) {
        target_->setRotation(0);
        salon->Shower_Method({523 + 120, 800 - 11});
    }
    ASSERT_EQ(salon->bubbleBatch()->childCount(), 3u);
    const int bubbles = salon->bubbleTagCounter();
    const int drops = salon->dropTagCounter();
    pageRight();
    EXPECT_EQ(salon->bubbleBatch()->childCount(), 0u);
    EXPECT_EQ(salon->dropBatch()->childCount(), 0u);
    // Emptying the batches must not restart the numbering, so tags stay unique across pages.
    EXPECT_EQ(salon->bubbleTagCounter(), bubbles);
    EXPECT_EQ(salon->dropTagCounter(), drops);
}

TEST_F(HairSalonToolsTest, UnusedRemoversTakeOnlyTheirOwnChildren) {
    HairSalon* salon = view();
    salon->Shampoo_Method(above(target_, 100));
    engine::Node* bubble = salon->bubbleBatch()->children().back();
    // The bubble is not a child of the drop batch, so this call must leave it where it is.
    salon->RemoveChildDrop(bubble);
    EXPECT_EQ(salon->bubbleBatch()->childCount(), 1u);
    salon->RemoveChildBubble(bubble);
    EXPECT_EQ(salon->bubbleBatch()->childCount(), 0u);
    // Null is accepted and ignored.
    salon->RemoveChildBubble(nullptr);
    const size_t before = childrenOfLayer();
    // This one works on the layer itself. Afterwards only the child count is read, not target_.
    salon->RemoveChildSeq(target_);
    EXPECT_EQ(childrenOfLayer(), before - 1);
}

}  // namespace
