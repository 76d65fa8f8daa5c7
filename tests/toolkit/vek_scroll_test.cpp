/*
 * Drags and pages a VekScroll strip of menu items and checks where its menu settles, then checks
 * which lifts make a VekScrollingMenu fire. The drag helpers run a frame after each move, so the
 * size of the last move can be told apart from the whole drag. After the lift the strip returns to
 * an end it was dragged past, is thrown on by three times a quick last move, or stays. An end is
 * reached when the menu's position is one half length from a window edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/events/Touch.h"
#include "engine/scene/MenuItem.h"
#include "support/TouchInput.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/VekScroll.h"
#include "toolkit/VekScrollingMenu.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// The items share the one counter, which must outlive them; without a counter they do nothing when
// fired.
std::vector<engine::MenuItem*> makeItems(int n, engine::Size size, int* fired = nullptr) {
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < n; ++i) {
        engine::MenuItem* item = engine::MenuItem::create([fired](engine::MenuItem*) {
            if (fired) {
                ++*fired;
            }
        });
        item->setContentSize(size);
        items.push_back(item);
    }
    return items;
}

class VekScrollTest : public toolkittest::ToolkitFixture {
  protected:
    // Twelve items of 100 x 50 with padding 10, across the window at y = 500.
    VekScroll* strip(SlideDirection1 direction = SlideDirection1::Horizontal) {
        VekScroll* scroll =
            VekScroll::create(makeItems(12, {100, 50}, &fired_), 10, {384, 500}, direction);
        scene_->addChild(scroll);
        return scroll;
    }
    // A drag of `moves` moves of `step`, one a frame, then the lift.
    void drag(Vec2 from, Vec2 step, int moves) {
        test::sendTouch(TouchPhase::Began, 1, from);
        Vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            at = at + step;
            test::sendTouch(TouchPhase::Moved, 1, at);
            stepFrames(1);
        }
        test::sendTouch(TouchPhase::Ended, 1, at);
    }
    void dragX(Vec2 from, float distance, float step) {
        // The number of moves is cut to a whole number, so distance should be a multiple of step:
        // -690 by 30 gives 23 moves of -30.
        drag(from, {distance > 0 ? step : -step, 0}, static_cast<int>(std::abs(distance / step)));
    }

    int fired_ = 0;
};

TEST_F(VekScrollTest, HalfLengthsAndStartPositions) {
    VekScroll* across = strip();
    // Across, the padding enters twice: each item takes 100 + 10, and 10 more is added per item,
    // so (1320 + 120) / 2 = 720. The given x of 384 does not show in the menu's position, which
    // puts the strip's left end at the window's edge.
    EXPECT_FLOAT_EQ(across->halfLengthAcross(), (110 * 12 + 12 * 10) / 2.0f);  // 720
    EXPECT_EQ(across->menu()->position(), Vec2(720, 500));
    EXPECT_EQ(across->fetchCount(), 12);

    VekScroll* down =
        VekScroll::create(makeItems(5, {80, 60}), 10, {200, 0}, SlideDirection1::Vertical);
    scene_->addChild(down);
    // Downwards the padding is counted once, (300 + 50) / 2 = 175, and the menu hangs from the
    // window's top: 1024 - 175 = 849.
    EXPECT_FLOAT_EQ(down->halfLengthDown(), (60 * 5 + 5 * 10) / 2.0f);
    EXPECT_EQ(down->menu()->position(), Vec2(200, 1024 - 175));
}

// addLock counts from 1, removeLock from 0; indices past the items are ignored.
TEST_F(VekScrollTest, LocksShowAndHideBadges) {
    VekScroll* scroll = strip();
    auto shown = [scroll] {
        std::vector<int> on;
        for (int i = 0; i < scroll->fetchCount(); ++i) {
            if (scroll->badge(i)->isVisible()) {
                on.push_back(i);
            }
        }
        return on;
    };
    EXPECT_EQ(shown(), std::vector<int>{});
    scroll->addLock(3, 5);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
    scroll->removeLock(2);
    EXPECT_EQ(shown(), (std::vector<int>{3, 4}));
    // Of the counts -3 to 1 only 1 names an item, index 0; of 12 to 500 only 12 does, index 11.
    scroll->addLock(-3, 1);
    scroll->addLock(12, 500);
    scroll->removeLock(-1);
    scroll->removeLock(12);
    EXPECT_EQ(shown(), (std::vector<int>{0, 3, 4, 11}));
    scroll->removeLocks();
    EXPECT_EQ(shown(), std::vector<int>{});
    EXPECT_EQ(scroll->badge(12), nullptr);
}

struct DragCase {
    const char* name;
    float from;
    float distance;
    float step;
    float menuX;  // where the menu settles
};

// From the start (menu x 720, window 768): past the start pages back, past the end pages to
// the end (768 - 720 = 48), in between a quick last move throws the menu 3 x that move on.
TEST_F(VekScrollTest, DragsPageOrThrowTheStrip) {
    // Past the start, 720 + 50 = 770 returns to 720. Past the end, 720 - 690 = 30 returns to 48.
    // Both other drags reach 620; a last move of 20 throws the menu 60 further, while one of 5 is
    // too slow to throw it.
    const DragCase cases[] = {
        {"past the start", 300, 50, 10, 720},
        {"past the end", 700, -690, 30, 48},
        {"thrown", 400, -100, 20, 620 - 60},
        {"slow last move", 400, -100, 5, 620},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        VekScroll* scroll = strip();
        dragX({c.from, 505}, c.distance, c.step);
        stepSeconds(0.5);
        EXPECT_NEAR(scroll->menu()->positionX(), c.menuX, 1e-3);
        scroll->removeFromParent();
    }
}

// Thirty items of 50 high with padding 10 in a column at x = 384: half length 900, the menu
// starts at y = 1024 - 900 = 124 and its far end is y = 900.
TEST_F(VekScrollTest, VerticalDragsPageOrThrowTheColumn) {
    struct Case {
        const char* name;
        float step;
        int moves;
        float menuY;
    };
    // The column's far end is reached upwards: 124 + 800 = 924 goes back to 900, and 124 - 50 = 74
    // goes back to 124. The other two drags reach 224, and the last move of 20 adds 60.
    const Case cases[] = {
        {"past the far end", 40, 20, 900},
        {"past the start", -10, 5, 124},
        {"thrown", 20, 5, 124 + 100 + 60},
        {"slow last move", 5, 20, 224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VekScroll* scroll =
            VekScroll::create(makeItems(30, {100, 50}), 10, {384, 0}, SlideDirection1::Vertical);
        scene_->addChild(scroll);
        ASSERT_FLOAT_EQ(scroll->menu()->positionY(), 124);
        drag({400, 300}, {0, c.step}, c.moves);
        stepSeconds(0.5);
        EXPECT_NEAR(scroll->menu()->positionY(), c.menuY, 1e-3);
        scroll->removeFromParent();
    }
}

TEST_F(VekScrollTest, DragsOutsideTheBandOrSwitchedOffMoveNothing) {
    VekScroll* scroll = strip();
    dragX({400, 560}, -100, 20);  // band is 500 +- 25
    stepSeconds(0.5);
    EXPECT_EQ(scroll->menu()->positionX(), 720);

    scroll->offScrolling(true);
    dragX({400, 500}, -100, 20);
    stepSeconds(0.5);
    EXPECT_EQ(scroll->menu()->positionX(), 720);

    // Scrolling is allowed again first, so that touchOff alone must account for the strip staying
    // still.
    scroll->offScrolling(false);
    scroll->touchOff(true);
    dragX({400, 500}, -100, 20);
    stepSeconds(0.5);
    EXPECT_EQ(scroll->menu()->positionX(), 720);
    EXPECT_FALSE(scroll->menu()->isEnabled());
}

TEST_F(VekScrollTest, PagingMovesAndLeavingDropsTheListener) {
    VekScroll* scroll = strip();
    scroll->moveToNextPage();
    stepFrames(7);  // 0.1 s from the next tick
    EXPECT_FLOAT_EQ(scroll->menu()->positionX(), 48);
    scroll->resetPosition();
    stepFrames(2);
    EXPECT_FLOAT_EQ(scroll->menu()->positionX(), 720);
    scroll->applyHidden(true);
    EXPECT_FALSE(scroll->menu()->isVisible());
    // Hiding the menu leaves the listener in place; it goes when the node leaves its parent.
    EXPECT_EQ(engine::Director::instance().eventDispatcher().listenersForNode(scroll).size(), 1u);
    scroll->removeFromParent();
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().listenersForNode(scroll).empty());
}

struct FireCase {
    const char* name;
    float began;
    std::vector<float> moves;
    float end;
    bool fires;
};

// One item across the window's middle (x 34 to 734).
TEST_F(VekScrollTest, ScrollingMenuFiresOnlyOnShortLiftsNearTheMiddle) {
    // A finger that moved 10 from where it began still fires, and one that moved 20 does not. The
    // item spans 34 to 734, so the tap at 100 is on it and is refused for being far from the
    // middle. In the last case the final move is back at the start, so even a lift at 600 fires.
    const FireCase cases[] = {
        {"tap in the middle", 384, {}, 384, true},
        {"tap far left (no move yet)", 100, {}, 100, false},
        {"short move right", 380, {390}, 390, true},
        {"long move right", 380, {400}, 400, false},
        {"short move left", 380, {370}, 370, true},
        {"move right, lift far left", 380, {390}, 100, false},
        {"moved back to the start", 380, {390, 380}, 600, true},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        VekScrollingMenu* menu =
            VekScrollingMenu::createWithArray(makeItems(1, {700, 100}, &fired));
        scene_->addChild(menu);
        test::sendTouch(TouchPhase::Began, 1, {c.began, 512});
        for (float x : c.moves) {
            test::sendTouch(TouchPhase::Moved, 1, {x, 512});
        }
        test::sendTouch(TouchPhase::Ended, 1, {c.end, 512});
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        menu->removeFromParent();
    }
}

// The menu lets the touch through: a strip listener under it still drags.
TEST_F(VekScrollTest, ScrollingMenuDoesNotSwallow) {
    VekScroll* scroll = strip();
    // Moves of 5 are too slow for a throw, so the strip rests at 720 - 100 = 620.
    dragX({400, 500}, -100, 5);  // starts on an item
    stepFrames(1);
    EXPECT_NEAR(scroll->menu()->positionX(), 620, 1e-3);
    EXPECT_FALSE(scroll->menu()->touchListener()->isSwallowTouches());
}

}  // namespace
