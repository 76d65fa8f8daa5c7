/*
 * Checks how a menu picks an item from a touch, follows the touch until it lifts and fires the
 * item's callback, and how items are laid out, tinted and drawn. The first fixture puts a 64 by 64
 * item in a menu at (100, 200) and hands points straight to the menu's touch methods. A derived
 * fixture lays a touch-claiming layer underneath and sends whole gestures, so a touch the menu
 * declines shows up in a second counter. The last fixture builds items from picture files instead
 * of ready sprites.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteItem.h"
#include "engine/ui/ScrollView.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/Gestures.h"
#include "support/SolidSprite.h"

using namespace engine;

namespace {

Sprite* square(int size) {
    return gwtest::solidSprite(size, size);
}

class MenuTest : public gwtest::DirectorFixture {
  protected:
    // The table tests below call this again for each case, so it has to reset the counter and
    // replace each pointer instead of relying on the member initialisers.
    void SetUp() override {
        testsupport::glRenderer();
        DirectorFixture::SetUp();
        taps = 0;
        scene = runNewScene();
        // The item stays at (0, 0) in the menu, so its centre lies on the menu's position and it
        // spans x 68..132 and y 168..232.
        item = SpriteItem::create(square(64), nullptr, nullptr, [this](MenuItem*) { ++taps; });
        menu = Menu::create({item});
        menu->setPosition(100, 200);
        scene->addChild(menu);
    }

  public:
    // Public because the case tables change the fixture through a MenuTest reference. A test body
    // is a member of a derived class, and C++ does not let it reach protected members through a
    // reference to the base.
    Scene* scene = nullptr;
    SpriteItem* item = nullptr;
    Menu* menu = nullptr;
    int taps = 0;
};

TEST_F(MenuTest, DefaultsAreWindowSizedAtTheCentreIgnoringTheAnchor) {
    // The null entry is skipped and uses up no z-order: the two real items get 0 and 1, not 0 and
    // 2.
    Menu* fresh = Menu::create({MenuItem::create(), nullptr, MenuItem::create()});
    EXPECT_EQ(fresh->contentSize(), Size(768, 1024));
    EXPECT_EQ(fresh->position(), Vec2(384, 512));
    EXPECT_TRUE(fresh->isIgnoreAnchorForPosition());
    ASSERT_EQ(fresh->childCount(), 2u);
    EXPECT_EQ(fresh->children()[0]->localZOrder(), 0);
    EXPECT_EQ(fresh->children()[1]->localZOrder(), 1);
    EXPECT_EQ(fresh->children()[0]->anchorPoint(), Vec2(0.5f, 0.5f));
    // The menu's origin is at its position: an item at (0, 0) is centred there.
    EXPECT_EQ(fresh->toWorldSpace(Vec2()), Vec2(384, 512));
}

TEST_F(MenuTest, TapOnTheItemActivatesOnLift) {
    // Points are in world space. The press selects the item, and the callback waits for the lift.
    EXPECT_TRUE(menu->touchBegan({100, 200}));
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(taps, 0);
    // The lift need not be at the pressed point: 10 off the centre is still well inside the half
    // size of 32.
    menu->touchEnded({110, 210});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->selectedItem(), nullptr);
    // No action may be left running on the item once it has been pressed and released.
    EXPECT_EQ(item->runningActionCount(), 0u);
}

TEST_F(MenuTest, LiftAwayFromTheItemDoesNothingAndReturningSelectsAgain) {
    ASSERT_TRUE(menu->touchBegan({100, 200}));
    // 200 to the right of the centre is off the item, so it loses its selection while the menu
    // keeps the touch. That is why the next move, 20 off the centre, can select it again.
    menu->touchMoved({300, 200});
    EXPECT_FALSE(item->isSelected());
    menu->touchMoved({120, 220});
    EXPECT_TRUE(item->isSelected());
    menu->touchMoved({300, 200});
    menu->touchEnded({300, 200});
    EXPECT_EQ(taps, 0);

    // A cancelled touch drops the selection without calling back, even though the finger never
    // left the item.
    ASSERT_TRUE(menu->touchBegan({100, 200}));
    menu->touchCancelled();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, ClaimsOnlyOnAnEnabledVisibleItemOfAnEnabledVisibleMenu) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> change;
        Vec2 at;
        bool claims;
    };
    // The item reaches 32 from its centre, so 132 is on the edge and still counts, while 133
    // misses. At scale 2 it reaches 64, so an offset of 60 hits. Turned by 45 degrees its corners
    // point along the axes at 32 · √2 ≈ 45.3, so (100, 244), 44 up, hits; along the diagonal it
    // now reaches just 32, so (131, 231), about 43.8 away, misses. Opacity 0 does not stop a
    // touch, unlike being hidden.
    const Case cases[] = {
        {"plain tap", [](MenuTest&) {}, {100, 200}, true},
        {"on the item's edge", [](MenuTest&) {}, {132, 232}, true},
        {"just outside", [](MenuTest&) {}, {133, 200}, false},
        {"disabled item", [](MenuTest& t) { t.item->setEnabled(false); }, {100, 200}, false},
        {"hidden item", [](MenuTest& t) { t.item->setVisible(false); }, {100, 200}, false},
        {"item at scale 0", [](MenuTest& t) { t.item->setScale(0); }, {100, 200}, false},
        {"item at scale x 0", [](MenuTest& t) { t.item->setScaleX(0); }, {100, 200}, false},
        {"disabled menu", [](MenuTest& t) { t.menu->setEnabled(false); }, {100, 200}, false},
        {"hidden menu", [](MenuTest& t) { t.menu->setVisible(false); }, {100, 200}, false},
        {"menu at scale 0", [](MenuTest& t) { t.menu->setScale(0); }, {100, 200}, false},
        {"hidden ancestor", [](MenuTest& t) { t.scene->setVisible(false); }, {100, 200}, false},
        {"item scaled up", [](MenuTest& t) { t.item->setScale(2); }, {160, 260}, true},
        {"rotated item", [](MenuTest& t) { t.item->setRotation(45); }, {100, 244}, true},
        {"rotated item corner", [](MenuTest& t) { t.item->setRotation(45); }, {131, 231}, false},
        {"transparent item", [](MenuTest& t) { t.item->setOpacity(0); }, {100, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an untouched menu, since the changes would otherwise pile up. The pair
        // starts with TearDown because the framework has already run SetUp once, and its own final
        // TearDown matches the last SetUp here.
        TearDown();
        SetUp();
        c.change(*this);
        EXPECT_EQ(menu->touchBegan(c.at), c.claims);
        // The lift is sent even when the press was refused: a lift without a claimed press must
        // not activate anything.
        menu->touchEnded(c.at);
        EXPECT_EQ(taps, c.claims ? 1 : 0);
    }
}

TEST_F(MenuTest, ItemWithoutCallbackStillClaims) {
    // This menu keeps its default place, so its item is centred at (384, 512), the middle of the
    // window.
    Menu* other = Menu::create({SpriteItem::create(square(64))});
    scene->addChild(other);
    EXPECT_TRUE(other->touchBegan({384, 512}));
    other->touchEnded({384, 512});
}

TEST_F(MenuTest, TopMostItemWinsWhereItemsOverlap) {
    std::vector<int> hits;
    MenuItem* low =
        SpriteItem::create(square(64), nullptr, nullptr, [&](MenuItem*) { hits.push_back(1); });
    MenuItem* high =
        SpriteItem::create(square(64), nullptr, nullptr, [&](MenuItem*) { hits.push_back(2); });
    // Both items share one centre. The later one gets the higher z-order, and the single entry 2
    // in the list shows that the lower item was not called as well.
    Menu* both = Menu::create({low, high});
    scene->addChild(both);
    ASSERT_TRUE(both->touchBegan({384, 512}));
    both->touchEnded({384, 512});
    EXPECT_EQ(hits, std::vector<int>{2});
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The menu leaves the tree while its own touchEnded is still running, so that method has to
    // cope with losing its parent during the callback. The extra frame afterwards shows that the
    // director carries on as well.
    item->setCallback([this](MenuItem*) { menu->removeFromParent(); });
    ASSERT_TRUE(menu->touchBegan({100, 200}));
    menu->touchEnded({100, 200});
    EXPECT_EQ(menu->parent(), nullptr);
    stepFrames(1);
}

TEST_F(MenuTest, ExitDuringATouchForgetsIt) {
    ASSERT_TRUE(menu->touchBegan({100, 200}));
    // Leaving the scene must clear both halves of the state, the item's selected look and the
    // menu's pointer to it, or the menu would come back with a touch that has no end.
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->selectedItem(), nullptr);
}

TEST_F(MenuTest, AlignmentCentresItemsOnTheOriginWithPadding) {
    MenuItem* a = SpriteItem::create(square(40));
    MenuItem* b = SpriteItem::create(square(20));
    MenuItem* c = SpriteItem::create(square(40));
    b->setScale(2);  // 40 high as drawn
    Menu* column = Menu::create({a, b, c});
    column->alignItemsVerticallyWithPadding(10);
    // Total 40 + 40 + 40 + 2 · 10 = 140: centres at 50, 0, -50, first on top.
    EXPECT_EQ(a->position(), Vec2(0, 50));
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_EQ(c->position(), Vec2(0, -50));

    // The widths add up to 120 and the two gaps to 1300, so the row is 1420 wide and starts at
    // -710. The first centre is half an item further, at -690, and the order runs left to right.
    column->alignItemsHorizontallyWithPadding(650);
    EXPECT_EQ(a->position(), Vec2(-690, 0));
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_EQ(c->position(), Vec2(690, 0));

    // The default padding is 5: 120 + 2 · 5 = 130, so the top is at 65 and the first centre at 65
    // - 20 = 45.
    column->alignItemsVertically();
    EXPECT_EQ(a->position(), Vec2(0, 45));
}

TEST_F(MenuTest, ColourAndOpacityCascadeToItemsAndTheirSprites) {
    Sprite* normal = item->normalImage();
    menu->setOpacity(127);
    // Colours multiply channel by channel down the tree: red times yellow leaves red. The item
    // keeps its own yellow, which shows again once the menu turns white.
    menu->setColor(Rgb{255, 0, 0});
    item->setColor(Rgb{255, 255, 0});
    EXPECT_EQ(item->displayedOpacity(), 127);
    EXPECT_EQ(normal->displayedOpacity(), 127);
    EXPECT_EQ(normal->displayedColor(), (Rgb{255, 0, 0}));
    menu->setColor(Rgb{255, 255, 255});
    EXPECT_EQ(normal->displayedColor(), (Rgb{255, 255, 0}));
}

TEST_F(MenuTest, SpriteItemShowsTheSelectedAndDisabledSprites) {
    Sprite* normal = square(64);
    Sprite* pressed = square(64);
    Sprite* off = square(64);
    // The three sprites stand for normal, selected and disabled, and the state decides which of
    // them is visible.
    SpriteItem* button = SpriteItem::create(normal, pressed, off);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_FALSE(off->isVisible());
    button->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    button->unselected();
    button->setEnabled(false);
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(normal->isVisible());
    button->setEnabled(true);
    // A new normal sprite also sets the item's size, and the old one is detached from the item.
    button->setNormalImage(square(32));
    EXPECT_EQ(button->contentSize(), Size(32, 32));
    EXPECT_EQ(normal->parent(), nullptr);
}

// A layer under the menu with its own listener that claims every touch.
class MenuOverLayerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        layerTouches = 0;
        Layer* layer = Layer::create();
        // Z-order -1 puts the layer below the menu, which was added at the default order, so the
        // menu is offered a touch first.
        scene->addChild(layer, -1);
        TouchListener* listener = TouchListener::create();
        listener->onBegan = [this](Touch*, Event*) {
            ++layerTouches;
            // Returning true claims the touch, so the counter goes up for whatever the menu lets
            // through.
            return true;
        };
        Director::instance().eventDispatcher().addListener(listener, layer);
    }

  public:
    // Public for the same reason as the base fixture's members: the case table works through a
    // reference.
    int layerTouches = 0;
};

// Taps and layer touches are complementary: a touch activates the item and stops there, or the
// menu declines it and the layer below gets it. A menu that swallowed a touch without having a
// hittable item would give 0 and 0.
TEST_F(MenuOverLayerTest, ClaimsAndSwallowsOnlyTouchesOnAHittableItem) {
    struct Case {
        const char* name;
        std::function<void(MenuOverLayerTest&)> change;
        Vec2 at;
        int taps, layerTouches;
    };
    const Case cases[] = {
        {"on the item", [](MenuOverLayerTest&) {}, {100, 200}, 1, 0},
        {"beside the item", [](MenuOverLayerTest&) {}, {300, 200}, 0, 1},
        {"disabled item",
         [](MenuOverLayerTest& t) { t.item->setEnabled(false); },
         {100, 200},
         0,
         1},
        {"item at scale 0", [](MenuOverLayerTest& t) { t.item->setScale(0); }, {100, 200}, 0, 1},
        {"menu at scale 0", [](MenuOverLayerTest& t) { t.menu->setScale(0); }, {100, 200}, 0, 1},
        {"hidden menu", [](MenuOverLayerTest& t) { t.menu->setVisible(false); }, {100, 200}, 0, 1},
        {"disabled menu",
         [](MenuOverLayerTest& t) { t.menu->setEnabled(false); },
         {100, 200},
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.change(*this);
        gwtest::tap(c.at);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(layerTouches, c.layerTouches);
    }
}

TEST_F(MenuOverLayerTest, DragOffTheItemDoesNotActivateIt) {
    // The menu claimed this touch at its start, so the layer sees none of it even after the finger
    // has left the item.
    gwtest::drag({100, 200}, {{200, 200}, {400, 400}});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(layerTouches, 0);
    // Leaving and coming back to (105, 205) before the lift counts as a tap.
    gwtest::drag({100, 200}, {{400, 400}, {105, 205}});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuOverLayerTest, TouchWhoseEndWasDroppedDoesNotBlockTheNextOne) {
    EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    test::sendTouch(TouchPhase::Began, 0, {100, 200});
    // With the dispatcher off, the lift never reaches the menu, which is left with a touch still
    // in progress. The next press has to start afresh instead of being refused.
    dispatcher.setEnabled(false);
    test::sendTouch(TouchPhase::Ended, 0, {100, 200});
    dispatcher.setEnabled(true);
    EXPECT_EQ(taps, 0);
    gwtest::tap({100, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuOverLayerTest, ItemScrolledOutOfAScrollViewCannotBeTapped) {
    ScrollView* view = ScrollView::create(Size(200, 100));
    // The view covers x 0..200 and y 150..250 in the window, so (100, 50) in its container is
    // (100, 200) outside.
    view->setPosition(0, 150);
    scene->addChild(view);
    // Moved with a cleanup: the menu's listener comes back when it enters again.
    menu->removeFromParent();
    view->container()->addChild(menu);
    // The item is centred at (100, 200) in the view's container: inside the view at first.
    menu->setPosition(100, 50);
    gwtest::tap({100, 200});
    EXPECT_EQ(taps, 1);
    // Moved down by 60 the item spans y 108..172; the view starts at y 150.
    view->setContentOffset({0, -60});
    // This point lies on the item but 5 below the view's lower edge, so the clipping has to refuse
    // it. The tap at y 165 is inside both.
    gwtest::tap({100, 145});
    EXPECT_EQ(taps, 1);
    gwtest::tap({100, 165});
    EXPECT_EQ(taps, 2);
}

std::string fixture(const char* name) {
    // The macro has to be a string literal, because it is joined to the folder name by literal
    // concatenation.
    return std::string(GW_TEST_FIXTURES "/widgets/") + name;
}

class PictureItemTest : public gwtest::DirectorFixture {
  protected:
    void SetUp() override {
        testsupport::glRenderer();
        DirectorFixture::SetUp();
    }
};

TEST_F(PictureItemTest, PicturesGiveTheSizeAndCanBeChanged) {
    PictureItem* item = PictureItem::create(fixture("button.png"), fixture("button_pressed.png"));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->normalImage(), nullptr);
    ASSERT_NE(item->selectedImage(), nullptr);
    EXPECT_EQ(item->contentSize(), Size(40, 30));
    Sprite* before = item->normalImage();
    // A picture that cannot be loaded leaves the present sprite in place, instead of an item
    // without a picture.
    item->setNormalImage("no such picture.png");
    EXPECT_EQ(item->normalImage(), before);
    item->setNormalImage(fixture("track.png"));
    EXPECT_EQ(item->contentSize(), Size(200, 20));
    // The selected picture may differ in size from the normal one and keeps its own size.
    item->setSelectedImage(fixture("thumb.png"));
    item->selected();
    EXPECT_EQ(item->selectedImage()->contentSize(), Size(20, 20));
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
}

TEST_F(PictureItemTest, MissingPictureGivesAnItemThatCannotBeHit) {
    Log::clear();
    // The result is an item of zero size, not null, so callers can still put it in a menu.
    PictureItem* item = PictureItem::create("no such picture.png", "");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contentSize(), Size());
    EXPECT_EQ(Log::count("no such picture.png"), 1u);
    Menu* menu = Menu::create({item});
    // The point is the item's exact centre, and it is refused because the item has no area.
    EXPECT_FALSE(menu->touchBegan({384, 512}));
}

}  // namespace
