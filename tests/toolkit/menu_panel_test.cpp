/*
 * Drives a menu panel with queued touches and reads which items fired, in order. The rule under
 * test: an item fires when a finger comes down on it, and the item under the finger fires on the
 * lift if the touch counts as a tap. Each item's callback adds its name to fired_, so a name may
 * stand there twice for one tap. Every queued touch is followed by one frame, which delivers it.
 * The other tests cover what blocks a touch, who else receives it and how tracking ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/TouchListener.h"
#include "engine/scene/MenuItem.h"
#include "support/TouchInput.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/MenuPanel.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

class MenuPanelTest : public toolkittest::ToolkitFixture {
  protected:
    // An item of the given size at `world` (the panel sits at the window centre).
    engine::MenuItem* item(const std::string& name, Vec2 world, engine::Size size) {
        engine::MenuItem* made =
            engine::MenuItem::create([this, name](engine::MenuItem*) { fired_.push_back(name); });
        made->setContentSize(size);
        // Item positions are relative to the panel, whose origin is the centre of a 768 × 1024
        // window: world (384, 600) becomes (0, 88).
        made->setPosition(world - Vec2(384, 512));
        return made;
    }
    MenuPanel* panel(const std::vector<engine::MenuItem*>& items) {
        MenuPanel* made = MenuPanel::createWithArray(items);
        scene_->addChild(made, 10);
        return made;
    }
    void touch(TouchPhase phase, Vec2 at) {
        // This helper always uses finger 1, so a later press can reuse the id of a touch that
        // never ended.
        test::queueTouch(phase, 1, at);
        stepFrames(1);
    }
    void tap(Vec2 from, Vec2 to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Ended, to);
    }

    std::vector<std::string> fired_;
};

// A wide bar, so that every finger position of the table lies on it.
TEST_F(MenuPanelTest, TheLiftFiresAgainOnlyAfterATap) {
    struct Case {
        float beginX;
        float endX;
        float endY;
        // 2 means press and lift both fired, 1 the press alone.
        size_t reports;
    };
    const Case cases[] = {
        {400, 400, 512, 2},        // no travel
        {400.9f, 400.2f, 512, 2},  // the same whole unit
        {400, 405, 512, 2},        // a short slide in the middle of the window
        {400, 391, 512, 2},        // 9 units back
        {45, 50, 512, 1},          // a short slide near the left edge
        {705, 710, 512, 1},        // near the right edge
        {400, 410, 512, 1},        // 10 units: a slide
        {400, 400, 540, 2},        // vertical travel does not count
    };
    panel({item("bar", {384, 512}, {768, 100})});
    for (const Case& c : cases) {
        fired_.clear();
        tap({c.beginX, 512}, {c.endX, c.endY});
        EXPECT_EQ(fired_.size(), c.reports) << c.beginX << " -> " << c.endX << ", " << c.endY;
    }
}

TEST_F(MenuPanelTest, TheEdgeWindowFollowsTheWindowWidth) {
    struct Case {
        float width;
        int beginX;
        int endX;
        // The exact lift position, which decides the edge check, while the whole-unit begin and
        // end give the travel. In the first two rows only this value differs, 100.0 against 100.5,
        // and the result with it.
        float glX;
        bool fires;
    };
    // The edge grows with the window: at 1536 wide a lift at 150 is refused, though it would be
    // past the limit of 100 that holds at 768, and one at 1305 passes.
    const Case cases[] = {
        {768, 100, 105, 100.0f, false},     {768, 100, 105, 100.5f, true},
        {768, 690, 699, 699.9f, true},      {768, 690, 700, 700.0f, false},
        {1536, 150, 155, 150.0f, false},    {1536, 1300, 1305, 1305.0f, true},
        {1536, 1400, 1405, 1405.0f, false},
    };
    for (const Case& c : cases) {
        engine::Director::instance().setDesignResolution({c.width, 1024});
        // isTap is static and takes the width from the director at the call, so no panel is needed
        // here.
        EXPECT_EQ(MenuPanel::isTap(c.beginX, c.endX, c.glX), c.fires)
            << c.width << ": " << c.beginX << " -> " << c.glX;
    }
}

TEST_F(MenuPanelTest, SelectionFollowsTheFinger) {
    engine::MenuItem* top = item("top", {384, 600}, {100, 100});
    engine::MenuItem* bottom = item("bottom", {384, 400}, {100, 100});
    MenuPanel* menu = panel({top, bottom});
    touch(TouchPhase::Began, {384, 600});
    EXPECT_EQ(fired_, std::vector<std::string>{"top"});
    EXPECT_TRUE(top->isSelected());
    touch(TouchPhase::Moved, {384, 400});
    EXPECT_FALSE(top->isSelected());
    EXPECT_TRUE(bottom->isSelected());
    EXPECT_EQ(menu->trackedItem(), bottom);
    touch(TouchPhase::Ended, {384, 400});
    // The finger went 200 units down but not sideways, so the lift is a tap and fires the item
    // under it, not the one pressed first.
    EXPECT_EQ(fired_, (std::vector<std::string>{"top", "bottom"}));
    EXPECT_FALSE(bottom->isSelected());
    EXPECT_FALSE(menu->isTracking());

    fired_.clear();
    touch(TouchPhase::Began, {384, 600});
    // The items cover y 350 to 450 and 550 to 650, so at 200 the lift has no item to fire.
    touch(TouchPhase::Moved, {384, 200});  // off every item: nothing selected
    EXPECT_EQ(menu->trackedItem(), nullptr);
    touch(TouchPhase::Ended, {384, 200});
    EXPECT_EQ(fired_, std::vector<std::string>{"top"});
}

TEST_F(MenuPanelTest, ItClaimsNothingWhileHiddenDisabledOrUnderAHiddenParent) {
    engine::Node* holder = engine::Node::create();
    scene_->addChild(holder);
    MenuPanel* menu = MenuPanel::createWithArray({item("button", {384, 512}, {100, 100})});
    holder->addChild(menu);
    const std::vector<std::function<void(bool)>> switches = {
        [menu](bool on) { menu->setVisible(on); },
        [menu](bool on) { menu->setEnabled(on); },
        [holder](bool on) { holder->setVisible(on); },
    };
    // Each switch is turned off alone and back on before the next, so each one is proved by itself
    // and the final tap finds them all on.
    for (const auto& turn : switches) {
        turn(false);
        tap({384, 512}, {384, 512});
        EXPECT_TRUE(fired_.empty());
        turn(true);
    }
    tap({384, 512}, {384, 512});
    EXPECT_EQ(fired_.size(), 2u);
    tap({10, 10}, {10, 10});  // no item there
    EXPECT_EQ(fired_.size(), 2u);
}

TEST_F(MenuPanelTest, TouchesStillReachTheListenersBelow) {
    engine::Node* below = engine::Node::create();
    scene_->addChild(below, 0);
    int belowTouches = 0;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [&belowTouches](engine::Touch*, engine::Event*) {
        ++belowTouches;
        return true;
    };
    engine::Director::instance().eventDispatcher().addListener(listener, below);
    panel({item("button", {384, 512}, {100, 100})});
    tap({384, 512}, {384, 512});
    EXPECT_EQ(fired_.size(), 2u);
    // The panel at z 10 fires and still lets the press through to z 0. The count is 1, not 2,
    // because only onBegan is counted.
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(MenuPanelTest, ASecondFingerIsIgnoredAndADroppedLiftIsForgotten) {
    MenuPanel* menu = panel({item("button", {384, 512}, {100, 100})});
    touch(TouchPhase::Began, {384, 512});
    test::queueTouch(TouchPhase::Began, 2, {390, 512});
    stepFrames(1);
    EXPECT_EQ(fired_.size(), 1u);
    test::queueTouch(TouchPhase::Ended, 2, {390, 512});
    stepFrames(1);

    engine::Director::instance().eventDispatcher().setEnabled(false);
    touch(TouchPhase::Ended, {384, 512});  // dropped
    engine::Director::instance().eventDispatcher().setEnabled(true);
    // With the lift lost, the panel goes on tracking a finger that is no longer down. The next
    // press of that finger must therefore start afresh instead of being ignored like a second
    // finger.
    EXPECT_TRUE(menu->isTracking());
    fired_.clear();
    tap({384, 512}, {384, 512});
    EXPECT_EQ(fired_.size(), 2u);
}

TEST_F(MenuPanelTest, ACancelledTouchFiresNothingMore) {
    engine::MenuItem* button = item("button", {384, 512}, {100, 100});
    MenuPanel* menu = panel({button});
    touch(TouchPhase::Began, {384, 512});
    touch(TouchPhase::Cancelled, {384, 512});
    EXPECT_EQ(fired_.size(), 1u);
    EXPECT_FALSE(button->isSelected());
    EXPECT_FALSE(menu->isTracking());
}

TEST_F(MenuPanelTest, FactoriesTakeItemsInOrder) {
    engine::MenuItem* a = item("a", {0, 0}, {10, 10});
    engine::MenuItem* b = item("b", {0, 0}, {10, 10});
    // The null ends the argument list and is not counted as an item.
    MenuPanel* menu = MenuPanel::create(a, b, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), 2u);
    EXPECT_EQ(menu->children()[0], a);
    EXPECT_EQ(b->localZOrder(), 1);
    EXPECT_EQ(menu->position(), Vec2(384, 512));
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_FALSE(menu->touchListener()->isSwallowTouches());
    EXPECT_EQ(MenuPanel::create()->childCount(), 0u);
}

}  // namespace
