/*
 * Drives a SlidingLayer with scripted touches and frame steps and checks where it comes to rest. A
 * drag moves the layer with the finger; after the lift it glides with shrinking steps, and a layer
 * past a bound eases back to it. The global TAG_IS_TOUCH_ENABLED links the layer to its buttons:
 * it reads 1 at rest and 2 from the first move of a drag until the update after the lift. The last
 * group checks how addChildWithSize stacks children, outside the fixture and with its own director
 * resets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/TouchListener.h"
#include "engine/scene/MenuItem.h"
#include "support/TouchInput.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/SlidingLayer.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::TouchPhase;
using engine::Vec2;

class SlidingLayerTest : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // The flag is global and could carry a value over from an earlier test, so each test
        // starts it at 1.
        TAG_IS_TOUCH_ENABLED = 1;
    }
    SlidingLayer* make(SlideDirection direction, Size content, Rect rect) {
        SlidingLayer* layer = SlidingLayer::create(direction, content, rect, {0, 0, 0, 0});
        scene_->addChild(layer);
        return layer;
    }
    // One touch event, delivered at the next frame, which is then run.
    void touch(TouchPhase phase, float x, float y) {
        test::queueTouch(phase, 1, {x, y});
        stepFrames(1);
    }
    // A vertical drag of two 20-unit moves ending in `end`: the last frame's move gives v = 10.
    void dragAndRelease(TouchPhase end = TouchPhase::Ended) {
        touch(TouchPhase::Began, 100, 500);
        touch(TouchPhase::Moved, 100, 520);
        touch(TouchPhase::Moved, 100, 540);
        // The lift is only queued. It arrives in the next frame the caller runs, so the caller can
        // measure the first step of the glide.
        test::queueTouch(end, 1, {100, 540});
    }
    // The layer's move along y in each following frame, until it stops.
    std::vector<float> movesUntilRest(SlidingLayer* layer, int maxFrames = 400) {
        std::vector<float> moves;
        for (int i = 0; i < maxFrames; ++i) {
            const float before = layer->positionY();
            stepFrames(1);
            const float move = layer->positionY() - before;
            // An exact zero ends the list, so one frame without movement counts as rest. A layer
            // still moving after maxFrames gives the moves so far.
            if (move == 0) {
                break;
            }
            moves.push_back(move);
        }
        return moves;
    }
};

TEST_F(SlidingLayerTest, CreationPlacesTheContentTopAtTheRectangleTopAndSwitchesInputOn) {
    engine::Director::instance().eventDispatcher().setEnabled(false);
    SlidingLayer* layer = make(SlideDirectionVertical, {300, 2000}, {50, 0, 768, 1000});
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
    // y is the rectangle's top less the content height: 0 + 1000 - 2000 = -1000.
    EXPECT_EQ(layer->position(), Vec2(50, -1000));
    EXPECT_EQ(layer->contentSize(), Size(300, 2000));
    SlidingLayer* wide = make(SlideDirectionHorizontal, {2000, 300}, {50, 60, 768, 1000});
    EXPECT_EQ(wide->position(), Vec2(50, 60));
}

TEST_F(SlidingLayerTest, AReleasedLayerGlidesLosingFourPercentAFrame) {
    SlidingLayer* layer = make(SlideDirectionVertical, {768, 5000}, {0, 0, 768, 1000});
    // The bounds here are -4000 and 0, so a glide of about 238 from -1960 ends well inside them
    // and no easing mixes into the moves.
    layer->setPositionY(-2000);
    dragAndRelease();
    EXPECT_EQ(layer->positionY(), -1960.0f);
    const std::vector<float> moves = movesUntilRest(layer);
    // Move n is 10 x 0.96^n. The 113th is 0.0992 and the layer then stops; a 114th would have been
    // 0.0952.
    ASSERT_EQ(moves.size(), 113u);
    EXPECT_NEAR(moves[0], 9.6f, 1e-3);
    EXPECT_NEAR(moves[1], 9.216f, 1e-3);
    EXPECT_NEAR(moves[2], 8.84736f, 1e-3);
    EXPECT_NEAR(moves.back(), 0.0992f, 1e-4);
    float total = 0;
    for (float move : moves) {
        total += move;
    }
    EXPECT_NEAR(total, 237.6f, 0.1f);
    EXPECT_EQ(layer->velocity(), 0.0f);
}

TEST_F(SlidingLayerTest, PulledPastABoundItEasesBackAQuarterOfTheGapAFrame) {
    struct Case {
        float startY;  // content 2000 high on a rectangle 1000 high at y = 0
        std::vector<float> moves;
        float rest;
    };
    // From -1040 the gap is 40: a quarter is 10, then 7.5 of the remaining 30, then 5.625 of 22.5.
    // The second case runs the same way downwards from a gap of 20.
    const Case cases[] = {
        {-1040, {10, 7.5f, 5.625f, 4.21875f}, -1000},  // top 40 below the rectangle's top
        {20, {-5, -3.75f, -2.8125f}, 0},               // bottom 20 above the rectangle's bottom
    };
    for (const Case& c : cases) {
        SlidingLayer* layer = make(SlideDirectionVertical, {768, 2000}, {0, 0, 768, 1000});
        layer->setPositionY(c.startY);
        const std::vector<float> moves = movesUntilRest(layer, 600);
        ASSERT_GE(moves.size(), c.moves.size());
        for (size_t i = 0; i < c.moves.size(); ++i) {
            EXPECT_NEAR(moves[i], c.moves[i], 1e-4) << "move " << i;
        }
        EXPECT_NEAR(layer->positionY(), c.rest, 1e-3);
        layer->removeFromParent();
    }
}

TEST_F(SlidingLayerTest, ShortContentRestsWithItsTopAtTheRectangleTop) {
    SlidingLayer* layer = make(SlideDirectionVertical, {768, 400}, {0, 0, 768, 1000});
    // 1000 - 400 = 600. Content shorter than the rectangle has just this one resting place, so a
    // layer put at 700 comes back down to it.
    EXPECT_EQ(layer->positionY(), 600.0f);
    layer->setPositionY(700);
    movesUntilRest(layer, 600);
    EXPECT_NEAR(layer->positionY(), 600.0f, 1e-3);
}

TEST_F(SlidingLayerTest, HorizontalLayerFollowsTheFingerAlongXAndEasesBack) {
    SlidingLayer* layer = make(SlideDirectionHorizontal, {2000, 300}, {0, 0, 768, 1024});
    touch(TouchPhase::Began, 300, 100);
    // The finger moves 40 across and 800 up, and just the 40 counts. x = 40 is past the bound at
    // 0, so the layer eases back after the lift.
    touch(TouchPhase::Moved, 340, 900);
    EXPECT_EQ(layer->position(), Vec2(40, 0));
    touch(TouchPhase::Ended, 340, 900);
    for (int i = 0; i < 600; ++i) {
        stepFrames(1);
    }
    EXPECT_NEAR(layer->positionX(), 0.0f, 1e-3);
    EXPECT_EQ(layer->positionY(), 0.0f);
}

TEST_F(SlidingLayerTest, OnlyTouchesBeginningInTheRectangleMoveIt) {
    SlidingLayer* layer = make(SlideDirectionVertical, {768, 2000}, {0, 0, 768, 500});
    const float y = layer->positionY();
    // The rectangle ends at y = 500, so this touch starts above it. The flag must stay at 1, or
    // buttons would be held back by a drag that is not the layer's.
    touch(TouchPhase::Began, 100, 700);
    touch(TouchPhase::Moved, 100, 650);
    EXPECT_EQ(layer->positionY(), y);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
    touch(TouchPhase::Ended, 100, 650);
}

TEST_F(SlidingLayerTest, AHiddenLayerStillTakesItsTouchesAndSetsTheFlag) {
    SlidingLayer* layer = make(SlideDirectionVertical, {768, 2000}, {0, 0, 768, 1024});
    layer->setVisible(false);
    const float y = layer->positionY();
    touch(TouchPhase::Began, 100, 500);
    touch(TouchPhase::Moved, 100, 480);
    EXPECT_EQ(layer->positionY(), y - 20);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    touch(TouchPhase::Ended, 100, 480);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
}

TEST_F(SlidingLayerTest, ACancelledDragEndsLikeALift) {
    SlidingLayer* layer = make(SlideDirectionVertical, {768, 5000}, {0, 0, 768, 1000});
    layer->setPositionY(-2000);
    dragAndRelease(TouchPhase::Cancelled);
    // One frame both delivers the cancel and runs the first glide step, 10 x 0.96 = 9.6.
    stepFrames(1);
    EXPECT_FALSE(layer->isTouching());
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
    EXPECT_NEAR(layer->velocity(), 9.6f, 1e-4);  // it glides as after a lift
}

// The tattoo studio's arrangement: a menu panel on the sliding layer; its buttons act only
// while the flag is 1.
class SlidingMenuTest : public SlidingLayerTest {
  protected:
    void SetUp() override {
        SlidingLayerTest::SetUp();
        layer_ = make(SlideDirectionVertical, {768, 1024}, {0, 0, 768, 1024});
        engine::MenuItem* item = engine::MenuItem::create(
            [this](engine::MenuItem*) { seen_.push_back(TAG_IS_TOUCH_ENABLED); });
        item->setContentSize({100, 100});
        layer_->addChild(MenuPanel::createWithArray({item}));
    }
    SlidingLayer* layer_ = nullptr;
    std::vector<int> seen_;  // the flag as each report of the button saw it
};

TEST_F(SlidingMenuTest, ATapReportsTwiceWithTheFlagAtOne) {
    touch(TouchPhase::Began, 384, 512);
    touch(TouchPhase::Ended, 384, 512);
    // One report comes on the press and one on the lift, so a button's action must expect two
    // calls for a tap.
    EXPECT_EQ(seen_, (std::vector<int>{1, 1}));
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
}

TEST_F(SlidingMenuTest, TheLiftAfterADragSeesTwoAndTheNextUpdateResetsIt) {
    touch(TouchPhase::Began, 384, 512);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
    touch(TouchPhase::Moved, 384, 530);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    stepFrames(3);  // the finger rests; the flag holds while it is down
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    test::queueTouch(TouchPhase::Ended, 1, {384, 530});
    // Delivers the lift without running a frame, so the flag is read between the event and the
    // update that resets it.
    test::deliverQueued();
    EXPECT_EQ(seen_, (std::vector<int>{1, 2}));  // the lift's report comes before any update
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    stepFrames(1);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
}

TEST(SlidingLayerStacking, ChildrenStackTopDownAndTheContentGrowsToFit) {
    gwtest::resetDirector();
    SlidingLayer* layer =
        SlidingLayer::create(SlideDirectionVertical, {300, 200}, {0, 0, 768, 1000}, {});
    engine::Node* nodes[3];
    const float heights[] = {100, 50, 80};
    for (int i = 0; i < 3; ++i) {
        nodes[i] = engine::Node::create();
        nodes[i]->setContentSize({40, heights[i]});
        layer->addChildWithSize(nodes[i], {40, heights[i]}, AlignmentCenter);
        EXPECT_EQ(nodes[i]->tag(), i);
    }
    // With a margin of 25 at top and bottom the content needs 25 + 100 + 50 + 80 + 25 = 280, so it
    // grows from 200. The centres count down from its top: 280 - 25 - 50 = 205, then 205 - 50 - 25
    // = 130, then 130 - 25 - 40 = 65. The earlier children therefore have to move up by 80 when
    // the third is added.
    EXPECT_FLOAT_EQ(nodes[0]->positionY(), 205);
    EXPECT_FLOAT_EQ(nodes[1]->positionY(), 130);
    EXPECT_FLOAT_EQ(nodes[2]->positionY(), 65);
    EXPECT_EQ(nodes[2]->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(nodes[2]->positionX(), 150);
    EXPECT_EQ(layer->contentSize(), Size(300, 280));
    EXPECT_FLOAT_EQ(layer->positionY(), 720);
    gwtest::resetDirector();
}

TEST(SlidingLayerStacking, AlignmentsSetAnchorAndX) {
    gwtest::resetDirector();
    struct Case {
        Alignment alignment;
        Vec2 anchor;
        float x;
    };
    // Rectangle 500 wide: horizontal margin 20; rectangle 1000 high: vertical margin 25.
    const Case cases[] = {
        {AlignmentLeft, {0, 0.5f}, 20},
        {AlignmentRight, {1, 0.5f}, 280},
        {AlignmentTop, {0.5f, 1}, 150},
        {AlignmentBottom, {0.5f, 0}, 150},
    };
    for (const Case& c : cases) {
        SlidingLayer* layer =
            SlidingLayer::create(SlideDirectionHorizontal, {300, 200}, {0, 0, 500, 1000}, {});
        engine::Node* node = engine::Node::create();
        node->setAnchorPoint({0.25f, 0.25f});
        layer->addChildWithSize(node, {40, 60}, c.alignment);
        EXPECT_EQ(node->anchorPoint(), c.anchor);
        // y is 200 - 25 - 30 = 145 for every alignment. The test gives the node no content size,
        // so the 60 comes from the size argument.
        EXPECT_EQ(node->position(), Vec2(c.x, 145));
    }
    // Another value leaves the child where it was.
    SlidingLayer* layer =
        SlidingLayer::create(SlideDirectionVertical, {300, 200}, {0, 0, 500, 1000}, {});
    engine::Node* node = engine::Node::create();
    node->setPosition(7, 8);
    layer->addChildWithSize(node, {40, 60}, static_cast<Alignment>(9));
    EXPECT_EQ(node->position(), Vec2(7, 8));
    gwtest::resetDirector();
}

TEST(SlidingLayerStacking, AChildRemovedSinceCountsAsNoHeight) {
    gwtest::resetDirector();
    SlidingLayer* layer =
        SlidingLayer::create(SlideDirectionVertical, {300, 200}, {0, 0, 768, 1000}, {});
    engine::Node* first = engine::Node::create();
    first->setContentSize({10, 100});
    layer->addChildWithSize(first, {10, 100}, AlignmentCenter);
    first->removeFromParent();
    engine::Node* second = engine::Node::create();
    second->setContentSize({10, 50});
    layer->addChildWithSize(second, {10, 50}, AlignmentCenter);
    // 200 - 25 - 25 = 150, the place of a first child; counting the removed 100 would give 50.
    EXPECT_FLOAT_EQ(second->positionY(), 150);
    layer->addChildWithSize(nullptr, {10, 50}, AlignmentCenter);
    gwtest::resetDirector();
}

}  // namespace
