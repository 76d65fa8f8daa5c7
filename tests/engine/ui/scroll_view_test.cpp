/*
 * Scrolls a vertical ScrollView by simulated drags and by offsets set from code, then checks its
 * offset, its reports and its pixels. The fixture puts a touch listener on the layer that holds
 * the view, so layerTouches counts the touches the view let through, while the delegate callback
 * stores each reported offset in order. An offset set from code may lie beyond the scroll range,
 * but a drag must end inside it. Single tests add a horizontal strip, a rendered frame and a
 * replaced container.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/Gestures.h"
#include "support/SolidSprite.h"

using namespace engine;

namespace {

// The tattoo palette's shape: a 125 × 520 view at (0, 365) onto a 125 × 5100 strip.
class ScrollViewTest : public gwtest::DirectorFixture, public ScrollViewDelegate {
  protected:
    void SetUp() override {
        testsupport::glRenderer();
        DirectorFixture::SetUp();
        scene = runNewScene();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        TouchListener* below = TouchListener::create();
        // The view is a child of this layer and is asked first, so a touch it takes never gets
        // here.
        below->onBegan = [this](Touch*, Event*) {
            ++layerTouches;
            return true;
        };
        Director::instance().eventDispatcher().addListener(below, layer);

        view = ScrollView::create(Size(125, 520));
        view->setDirection(ScrollView::Direction::Vertical);
        view->setPosition(0, 365);
        view->setContentSize(Size(125, 5100));
        view->setDelegate(this);
        layer->addChild(view);
    }

    void scrollViewDidScroll(ScrollView* sender) override {
        offsets.push_back(sender->contentOffset());
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    std::vector<Vec2> offsets;
    int layerTouches = 0;
};

TEST_F(ScrollViewTest, ViewAndContainerSizesAreSeparate) {
    EXPECT_EQ(view->viewSize(), Size(125, 520));
    // setContentSize() sized the container, yet contentSize() still gives the size of the view
    // itself.
    EXPECT_EQ(view->contentSize(), Size(125, 520));
    EXPECT_EQ(view->containerSize(), Size(125, 5100));
    EXPECT_EQ(view->boundingBox(), Rect(0, 365, 125, 520));
    // The lowest offset is view height less container height, 520 - 5100 = -4580, where the
    // strip's top edge meets the view's top edge. At offset 0 the bottom edges meet.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, 520 - 5100));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, OffsetFromCodeStaysAsSetAndIsReported) {
    // This is 20 below the minimum of -4580, so it shows that an offset from code is not clamped.
    view->setContentOffset({0, -4600});
    EXPECT_EQ(view->contentOffset(), Vec2(0, -4600));
    EXPECT_EQ(view->container()->position(), Vec2(0, -4600));
    // The extra frames would show a correction made over time: the offset must stay put and no
    // second report may follow.
    stepFrames(5);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -4600));
    EXPECT_EQ(offsets, std::vector<Vec2>{Vec2(0, -4600)});
}

TEST_F(ScrollViewTest, DragsMoveAlongTheDirectionAndClampIntoRange) {
    // The container follows the finger one to one: -2000 + (700 - 600) = -1900. Results beyond the
    // range stop at its edge: -100 + 400 = 300 becomes 0, and -4500 - 400 = -4900 becomes -4580.
    struct Case {
        Vec2 start;
        Vec2 from, to;
        Vec2 end;
    };
    const Case cases[] = {
        {{0, -2000}, {60, 600}, {60, 700}, {0, -1900}},
        {{0, -2000}, {60, 600}, {100, 550}, {0, -2050}},  // sideways is ignored
        {{0, -100}, {60, 400}, {60, 800}, {0, 0}},        // past the top
        {{0, -4500}, {60, 800}, {60, 400}, {0, -4580}},   // past the bottom
        {{0, -4600}, {60, 600}, {60, 601}, {0, -4580}},   // a start beyond the range is clamped
    };
    for (const Case& c : cases) {
        view->setContentOffset(c.start);
        gwtest::drag(c.from, {c.to});
        EXPECT_EQ(view->contentOffset(), c.end) << c.start.y << " " << c.to.y;
        // One view serves all the rows, so each drag has to leave it ready for the next.
        EXPECT_FALSE(view->isDragging());
    }
    EXPECT_EQ(layerTouches, 0);
}

// The view covers x 0..125 and y 365..885. The first drag starts below it and moves into it, the
// second starts to its right; where a touch begins decides who gets it, so both go to the layer.
TEST_F(ScrollViewTest, TouchOutsideTheViewIsNotTaken) {
    view->setContentOffset({0, -2000});
    gwtest::drag({60, 300}, {{60, 500}});
    gwtest::drag({200, 600}, {{200, 800}});
    EXPECT_EQ(view->contentOffset(), Vec2(0, -2000));
    EXPECT_EQ(layerTouches, 2);
}

TEST_F(ScrollViewTest, TouchSwitchedOffOrHiddenViewTakesNothing) {
    view->setContentOffset({0, -2000});
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isTouchEnabled());
    gwtest::drag({60, 600}, {{60, 700}});
    // Touch goes back on before the view is hidden, so the second drag tests hiding alone.
    view->setTouchEnabled(true);
    view->setVisible(false);
    gwtest::drag({60, 600}, {{60, 700}});
    EXPECT_EQ(view->contentOffset(), Vec2(0, -2000));
    EXPECT_EQ(layerTouches, 2);
}

TEST_F(ScrollViewTest, DragWhoseEndWasDroppedDoesNotBlockTheNextOne) {
    view->setContentOffset({0, -2000});
    test::sendTouch(TouchPhase::Began, 0, {60, 600});
    // With the dispatcher off, the end of the touch never reaches the view, which is left with a
    // drag it saw begin. The next drag must still move it by 50, from -2000 to -1950.
    Director::instance().eventDispatcher().setEnabled(false);
    test::sendTouch(TouchPhase::Ended, 0, {60, 600});
    Director::instance().eventDispatcher().setEnabled(true);
    gwtest::drag({60, 600}, {{60, 650}});
    EXPECT_EQ(view->contentOffset(), Vec2(0, -1950));
}

TEST_F(ScrollViewTest, HorizontalViewIgnoresVerticalDrags) {
    ScrollView* strip = ScrollView::create(Size(300, 100));
    strip->setDirection(ScrollView::Direction::Horizontal);
    strip->setContentSize(Size(900, 100));
    strip->setPosition(300, 0);
    scene->addChild(strip);
    // The finger moves -50 in x and 40 in y; only x counts, and -50 lies inside the strip's range
    // of -600..0.
    gwtest::drag({400, 50}, {{350, 90}});
    EXPECT_EQ(strip->contentOffset(), Vec2(-50, 0));
}

TEST_F(ScrollViewTest, ContentIsDrawnOnlyInsideTheView) {
    view->setContentOffset({0, -100});
    Sprite* content = gwtest::solidSprite(125, 5100, Rgba{255, 0, 0, 255});
    content->setAnchorPoint(Vec2(0, 0));
    view->container()->addChild(content);
    Renderer& renderer = testsupport::glRenderer();
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    scene->visit(renderer, AffineTransform::identity(), 0);
    Image* frame = renderer.captureFrame();
    ASSERT_NE(frame, nullptr);
    // The content covers window y 265 and up; the view, y 365..885, is rows 139..659.
    EXPECT_EQ(testsupport::pixelAt(*frame, 60, 400), (Rgba{255, 0, 0, 255}));
    // Row 141 is just inside the view's upper edge and row 136 just outside it. Row 700 is below
    // the view but still over the content, which reaches down to row 759.
    EXPECT_EQ(testsupport::pixelAt(*frame, 60, 141), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*frame, 60, 136), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*frame, 60, 700), (Rgba{0, 0, 0, 255}));

    // The same two rows turn red without clipping, which proves that they were black because of it
    // and not for lack of content.
    view->setClippingToBounds(false);
    renderer.beginFrame();
    scene->visit(renderer, AffineTransform::identity(), 0);
    frame = renderer.captureFrame();
    EXPECT_EQ(testsupport::pixelAt(*frame, 60, 136), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*frame, 60, 700), (Rgba{255, 0, 0, 255}));
}

TEST_F(ScrollViewTest, NewContainerStartsAtOffsetZero) {
    view->setContentOffset({0, -300});
    Node* other = Node::create();
    // A position other than zero makes the reset by setContainer() visible.
    other->setPosition(40, 40);
    view->setContainer(other);
    EXPECT_EQ(view->container(), other);
    EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
    // A count of one means the old container was taken out, not kept beside the new one.
    EXPECT_EQ(view->childCount(), 1u);
}

}  // namespace
