/*
 * Runs the cap and hair pickers, and the dragging, turning and scaling of a worn cap.
 * Ph4_Create_All_Scroll and CreateHairPanel build the pickers in parked positions and must run
 * before the press handlers, which use some of their nodes without a null check. A press first
 * parks both pickers through ph4_All_Scroll_Hide, then opens its own unless that one was already
 * open. Picking a thumbnail records it in wornCapTag or wornHair and changes the sprite on the
 * character; tapping the same one again undoes the choice. The touch handlers pass finger moves
 * and releases to moveCap and releaseCap.
 */
#include "activities/face_painting/PlayArea2.h"

#include <cmath>

#include "activities/face_painting/FacePaintingTables.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "platform/demoClass.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/VekGestureSprite1.h"

using engine::Vec2;

namespace {

// Opacity doubles as the arrows' state: ph4_navigation refuses an arrow at 150 and pageHairPanel
// accepts one at exactly 255, so any other fade value on an arrow changes which presses count.
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kActive = 255;
// Resting y values of the cap menu, from the start of the list to its end. Paging compares the
// menu's y with them by equality, so each move has to finish exactly on one of the three.
constexpr int kTopStop = -128;
constexpr int kMiddleStop = 246;
constexpr int kBottomStop = 560;
// openListKind keeps its value after a picker closes, so it names the picker pressed last, not one
// that is open now.
constexpr int kCapListKind = 3;
constexpr int kHairPanelKind = 4;
const Vec2 kCapHome(345, 938);
const Vec2 kCapMenuParked(50, 1050);
// The y matches the opened position of the panel and arrows, so they travel straight left from x
// 1500 to 705 and 720.
const Vec2 kListParked(1500, 630);
const Vec2 kHairPanelParked(1500, 0);
const Vec2 kDefaultHair(383, 513);

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

void setOpacityOf(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->setOpacity(opacity);
    }
}

void stopAll(engine::Node* node) {
    if (node) {
        node->stopAllActions();
    }
}

}  // namespace

// Builds the cap picker closed. The pictures behind capSprite and capListPanel may fail to load,
// so later code checks those two pointers; the view, menus and arrows are taken as present.
void PlayArea2::Ph4_Create_All_Scroll() {
    VekGestureSprite1::ReloadGestures();
    capSprite =
        facepaint::addSprite(this, "Ph4_boy_cap_1.png", kCapHome, 7, 0.7f * S(), 0.7f * S());
    if (capSprite) {
        capSprite->setVisible(false);
    }
    capListPanel = facepaint::addSprite(this, "Panel_Color1.png", kListParked, 10, SX(), SY());
    capListView = engine::ScrollView::create(engine::Size(450, 390));
    capListView->setPosition(665, 435);
    capListView->setDirection(engine::ScrollView::Direction::Vertical);
    capListView->setTouchEnabled(false);
    capListView->setContentSize(engine::Size(150, 1000));
    capListView->setVisible(false);
    addChild(capListView, 15);
    std::vector<engine::MenuItem*> thumbs;
    for (int n = 1; n <= kCapCount; ++n) {
        const std::string file = facepaint::numbered("Ph4_girl_cap_thamb_%d.png", n);
        engine::PictureItem* thumb = engine::PictureItem::create(
            file, file, [this](engine::MenuItem* sender) { ph4_cap_scrollaction(sender); });
        thumb->setScale(SX(), SY());
        // The tag carries the cap number to ph4_cap_scrollaction: thumbnail 3 gets tag 53, and 53
        // - 50 = 3 selects Ph4_boy_cap_3.png. Both places must use the same offset.
        thumb->setTag(50 + n);
        capThumbs[n - 1] = thumb;
        thumbs.push_back(thumb);
    }
    capListMenu = engine::Menu::create(thumbs);
    capListMenu->alignItemsVerticallyWithPadding(20);
    capListMenu->setPosition(kCapMenuParked);
    capListView->container()->addChild(capListMenu, 15);
    const auto navigate = [this](engine::MenuItem* sender) { ph4_navigation(sender); };
    listArrowUp =
        engine::PictureItem::create("Panel_up-button.png", "Panel_up-button.png", navigate);
    // ph4_navigation tells the arrows apart by tag: 2 moves down the list, any other value moves
    // up.
    listArrowUp->setTag(1);
    listArrowDown =
        engine::PictureItem::create("Panel_down-button.png", "Panel_down-button.png", navigate);
    listArrowDown->setTag(2);
    for (engine::MenuItem* arrow : {listArrowUp, listArrowDown}) {
        arrow->setScale(S());
        arrow->setOpacity(kActive);
    }
    listArrowMenu = engine::Menu::create({listArrowUp, listArrowDown});
    listArrowMenu->alignItemsVerticallyWithPadding(390);
    listArrowMenu->setPosition(kListParked);
    addChild(listArrowMenu, 16);
    schedule(&PlayArea2::ph4_NextPrv, 0);
}

// Children are placed in the panel's own coordinates, so moving hairPanel opens or parks the
// background, arrows and thumbnails together. The up arrow starts dimmed because the panel begins
// on its first page.
void PlayArea2::CreateHairPanel() {
    hairPanel = engine::Layer::create();
    hairPanel->setPosition(kHairPanelParked);
    addChild(hairPanel, 10);
    hairPanelBg = createSprite(hairPanel, "Panel_Color1.png", Vec2(704, 607));
    hairPanelUp = createSprite(hairPanel, "Panel_up-button.png", Vec2(716, 828));
    setOpacityOf(hairPanelUp, kDimmed);
    hairPanelDown = createSprite(hairPanel, "Panel_down-button.png", Vec2(718, 387));
    static constexpr float kThumbY[] = {734, 604, 474};
    for (int n = 1; n <= kHairCount; ++n) {
        // Pages lie on top of one another: (n - 1) % 3 puts thumbnails 1, 4 and 7 at y 734, the
        // next of each page at 604 and the last at 474. Those past the first page therefore start
        // at scale 0.
        engine::Sprite* thumb =
            createSprite(hairPanel, facepaint::numbered("FacePaintHairThumb_%d.png", n), 712,
                         kThumbY[(n - 1) % 3]);
        hairThumbs[n - 1] = thumb;
        if (thumb && n > 3) {
            thumb->setScale(0);
        }
    }
}

// The hints start hidden. Putting on a cap shows them, a one-finger drag hides them and releaseCap
// brings them back.
void PlayArea2::CreatePinchIndication() {
    static constexpr Vec2 kHints[] = {{237, 976}, {334, 971}, {420, 975}};
    for (int n = 1; n <= 3; ++n) {
        const Vec2 at = kHints[n - 1] + Vec2(0, static_cast<float>(I5_Height));
        pinchHints[n - 1] = createSprite(this, facepaint::numbered("PinchBtn_%d.png", n), at, 10);
        if (pinchHints[n - 1]) {
            pinchHints[n - 1]->setVisible(false);
        }
    }
}

void PlayArea2::PinchIndication1(bool shown) {
    for (engine::Sprite* hint : pinchHints) {
        if (hint) {
            hint->setVisible(shown);
        }
    }
}

// Both pickers closed; pending moves are stopped first, so a phase step inside an opening
// delay leaves them parked.
void PlayArea2::ph4_All_Scroll_Hide() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(hairPanel), static_cast<engine::Node*>(capListPanel),
          static_cast<engine::Node*>(listArrowMenu), static_cast<engine::Node*>(capListMenu)}) {
        stopAll(node);
    }
    // capListOpen and hairPanelOpen are deliberately not touched here: pressCap and pressHair read
    // them after this call to learn whether the press should close or open.
    hairPanel->setPosition(kHairPanelParked);
    capListView->setVisible(false);
    capListView->setTouchEnabled(false);
    capListMenu->setEnabled(false);
    capListView->setContentOffset(Vec2(0, 0));
    capListMenu->setPosition(kCapMenuParked);
    if (capListPanel) {
        capListPanel->setPosition(kListParked);
    }
    listArrowMenu->setPosition(kListParked);
}

// Toggles the cap list. Presses are ignored while the list is still sliding in or a photo is up.
void PlayArea2::pressCap(engine::MenuItem* item) {
    if (listOpening == 1 || photoShown) {
        return;
    }
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    audio().playEffect("Tap Button.mp3");
    scheduleOnce(&PlayArea2::ph4_before_cap_select, 0.5f);
    openListKind = kCapListKind;
    ph4_All_Scroll_Hide();
    // Everything is parked by now, so closing needs no more than clearing the flag. When opening,
    // hairPanelOpen is cleared too, which keeps at most one of the two flags set.
    if (capListOpen == 1) {
        capListOpen = 0;
        return;
    }
    // Locks out both picker buttons until ph4_scroll_touch runs, so a second press cannot park the
    // list halfway through its opening moves.
    listOpening = 1;
    capListOpen = 1;
    hairPanelOpen = 0;
    ph4_Display_Scroll();
}

void PlayArea2::ph4_Display_Scroll() {
    for (engine::MenuItem* thumb : capThumbs) {
        thumb->setVisible(true);
    }
    listArrowUp->setEnabled(false);
    listArrowDown->setEnabled(false);
    touchSwitch = false;
    if (capListPanel) {
        capListPanel->runAction(engine::Sequence::create(
            {engine::Delay::create(0), engine::MoveTo::create(0, Vec2(705, 630))}));
    }
    listArrowMenu->runAction(engine::Sequence::create(
        {engine::Delay::create(0.3f), engine::MoveTo::create(0.5f, Vec2(720, 630))}));
    capListView->setVisible(true);
    scheduleOnce(&PlayArea2::ph4_scroll_touch, 1.0f);
    capListMenu->runAction(engine::Sequence::create(
        {engine::Delay::create(0), engine::MoveTo::create(0.5f, Vec2(50, kTopStop))}));
}

// Ends the opening phase. Clearing listOpening lets the picker buttons work again, and the
// thumbnails, disabled since ph4_All_Scroll_Hide, can take taps from here on.
void PlayArea2::ph4_scroll_touch(float /*dt*/) {
    listArrowUp->setEnabled(true);
    listArrowDown->setEnabled(true);
    listOpening = 0;
    listArrowUp->setOpacity(kDimmed);
    listArrowDown->setOpacity(kActive);
    touchSwitch = true;
    if (openListKind == kCapListKind) {
        capListMenu->setEnabled(true);
    }
}

// Derives the arrows' look from where the menu stands, so opening and paging need no bookkeeping
// of their own. At -128 the up arrow is dimmed, at 560 the down arrow, and at 246 or during a
// slide between stops both are active.
void PlayArea2::ph4_NextPrv(float /*dt*/) {
    if (openListKind != kCapListKind) {
        return;
    }
    const int y = static_cast<int>(capListMenu->positionY());
    listArrowUp->setOpacity(y == kTopStop ? kDimmed : kActive);
    listArrowDown->setOpacity(y == kBottomStop ? kDimmed : kActive);
}

void PlayArea2::ph4_navigation(engine::MenuItem* sender) {
    if (photoShown || openListKind != kCapListKind) {
        return;
    }
    // A dimmed arrow means that end of the list is reached. Waiting for running actions ensures
    // the y read below is a stop and not a point in the middle of a slide.
    if (sender->opacity() == kDimmed || capListMenu->runningActionCount() > 0) {
        return;
    }
    audio().playEffect("Other button.mp3");
    const int y = static_cast<int>(capListMenu->positionY());
    int to = 0;
    if (sender->tag() == 2) {
        // From the first stop the list goes to 246, from any other to 560. Upwards mirrors this:
        // 246 leads to -128, and 560 leads back to 246.
        to = y == kTopStop ? kMiddleStop : kBottomStop;
        listArrowUp->setOpacity(kActive);
    } else {
        to = y == kMiddleStop ? kTopStop : kMiddleStop;
        listArrowDown->setOpacity(kActive);
    }
    capListMenu->runAction(engine::MoveTo::create(0.5f, Vec2(50, static_cast<float>(to))));
}

// Puts on the tapped cap, or takes it off if it is the one being worn.
void PlayArea2::ph4_cap_scrollaction(engine::MenuItem* sender) {
    if (photoShown) {
        return;
    }
    // The menu is longer than its window, so a thumbnail can take a tap while scrolled out of
    // sight. Its position is converted from menu to layer coordinates, and taps on thumbnails
    // centred outside y 380 to 850 are dropped.
    const Vec2 at = toNodeSpace(capListMenu->toWorldSpace(sender->position()));
    if (at.y < 380 || at.y > 850) {
        return;
    }
    const int tag = sender->tag();
    const int n = tag - 50;
    if (n < 1 || n > kCapCount) {
        return;
    }
    // Stops the pulse of the previously chosen thumbnail; this has to come before the new pulse
    // starts, since the loop covers the sender too.
    for (engine::MenuItem* thumb : capThumbs) {
        thumb->stopAllActions();
    }
    audio().playEffect("Tap Button.mp3");
    if (wornCapTag == tag) {
        if (capSprite) {
            capSprite->setPosition(100000, 100000);
            capSprite->setVisible(false);
        }
        PinchIndication1(false);
        wornCapTag = -1;
        return;
    }
    wornCapTag = tag;
    sender->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::Delay::create(0.1f), engine::ScaleTo::create(0.2f, 1.05f * SX(), 1.05f * SY()),
         engine::ScaleTo::create(0.2f, SX(), SY())})));
    if (!capSprite) {
        return;
    }
    // A new cap starts upright at its home place, while the scale stays as the last pinch left it.
    capSprite->setRotation(0);
    capSprite->setPosition(kCapHome);
    capSprite->setTexture(facepaint::numbered("Ph4_boy_cap_%d.png", n));
    capSprite->setVisible(true);
    PinchIndication1(true);
    if (particles) {
        particles->ResetParticle(false, capSprite->position(), 0.1f, true);
    }
}

// Despite the name, true shows the buttons and false hides them. The clear-all menu is hidden by
// scale instead of visibility.
void PlayArea2::showDragHidden(bool shown) {
    for (engine::Node* button :
         {static_cast<engine::Node*>(homeButton), static_cast<engine::Node*>(nextActivityButton)}) {
        if (button) {
            button->setVisible(shown);
        }
    }
    clearAllMenu->setScale(shown ? 1.0f : 0.0f);
}

// One finger drags the cap; with two or more, the first two turn and scale it.
void PlayArea2::moveCap(const std::vector<engine::Touch*>& touches) {
    const bool capShown = capSprite && capSprite->isVisible();
    if (touches.size() == 1) {
        showDragHidden(false);
        if (!capShown) {
            return;
        }
        PinchIndication1(false);
        const Vec2 delta = touches[0]->location() - touches[0]->previousLocation();
        const Vec2 at = capSprite->position();
        const float x = at.x + delta.x;
        const float y = at.y + delta.y;
        // Each axis is checked alone, and a step that would leave the range is dropped, not
        // clamped. At x 590 a move of +15 gives 605, so x stays 590 while y may still change.
        capSprite->setPosition(147 < x && x < 600 ? x : at.x, 950 < y && y < 1020 ? y : at.y);
        return;
    }
    if (touches.size() < 2) {
        return;
    }
    const Vec2 a = touches[0]->location();
    const Vec2 b = touches[1]->location();
    const Vec2 before = touches[0]->previousLocation() - touches[1]->previousLocation();
    // Angle of the line between the fingers in degrees, measured from the y axis: 0 with the first
    // finger straight above the second, 90 with it directly to the right.
    pinchAngle = std::atan2(a.x - b.x, a.y - b.y) * 57.29578f;
    // The first two-finger move has no earlier angle to compare with, so it just stores one.
    // Crossing from 179 to -179 adds -358, which leaves the cap looking the same as +2.
    if (capShown && pinchStarted) {
        capSprite->setRotation(capSprite->rotation() + pinchAngle - lastPinchAngle);
    }
    lastPinchAngle = pinchAngle;
    const float previousDistance = std::sqrt(before.x * before.x + before.y * before.y);
    if (capShown && previousDistance > 0) {
        const Vec2 now = a - b;
        // Scale grows with the finger distance: at 0.7, spreading from 100 to 110 gives 0.7 * 110
        // / 100 = 0.77. A result on or outside the limits is ignored, and the check above avoids
        // dividing by zero.
        const float candidate =
            capSprite->scaleX() * std::sqrt(now.x * now.x + now.y * now.y) / previousDistance;
        if (capScaleMin < candidate && candidate < capScaleMax) {
            capSprite->setScale(candidate);
        }
    }
    pinchStarted = 1;
}

void PlayArea2::releaseCap(const std::vector<engine::Touch*>& touches) {
    // Any lifted finger ends the pinch, so the next one measures its turn from a fresh angle.
    pinchStarted = 0;
    if (touches.size() == 1) {
        capGrabbed = 0;
    }
    if (capSprite && capSprite->isVisible() && !photoShown) {
        PinchIndication1(true);
        showDragHidden(true);
    }
}

// Toggles the hair panel in the same order as pressCap, but without setting listOpening.
void PlayArea2::pressHair(engine::MenuItem* item) {
    if (listOpening == 1 || photoShown) {
        return;
    }
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    audio().playEffect("Tap Button.mp3");
    scheduleOnce(&PlayArea2::ph4_before_hairstyle_select, 0.5f);
    openListKind = kHairPanelKind;
    ph4_All_Scroll_Hide();
    if (hairPanelOpen == 1) {
        hairPanelOpen = 0;
        return;
    }
    capListOpen = 0;
    hairPanelOpen = 1;
    // The panel appears after a full second. A second press within that time closes it again,
    // because ph4_All_Scroll_Hide stops this pending action.
    hairPanel->runAction(
        engine::Sequence::create({engine::Delay::create(1.0f), engine::Place::create(Vec2(0, 0))}));
    demoClass::setMultiTouchOn(true);
}

// The page's three thumbnails come back after the old page's go; started later, they win.
void PlayArea2::showHairPage(int first) {
    for (int n = first; n < first + 3; ++n) {
        if (engine::Sprite* thumb = hairThumbs[n - 1]) {
            thumb->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(0.2f, 1), engine::Show::create()}));
        }
    }
}

// Turns the page if an arrow was hit. While the panel is parked at x 1500, a touch at x 700
// becomes -800 in its coordinates, far from the arrows.
bool PlayArea2::pageHairPanel(Vec2 hairPoint) {
    for (engine::Sprite* arrow : {hairPanelUp, hairPanelDown}) {
        if (!arrow || !hits(arrow, hairPoint) || arrow->opacity() != kActive ||
            arrow->runningActionCount() > 0) {
            continue;
        }
        inputOffFor(0.5f);
        TapSound();
        // The closing delay shows nothing; it keeps the action count above zero, so this arrow
        // refuses presses for 0.2 + 0.3 + 1.0 = 1.5 s.
        arrow->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.85f),
                                                   engine::ScaleTo::create(0.3f, 1),
                                                   engine::Delay::create(1.0f)}));
        for (engine::Sprite* thumb : hairThumbs) {
            if (thumb) {
                thumb->runAction(engine::Sequence::create(
                    {engine::ScaleTo::create(0.2f, 0), engine::Hide::create()}));
            }
        }
        // hairPage 0 holds thumbnails 1 to 3, 1 holds 4 to 6 and 2 holds 7 to 9. This branch tests
        // the page being left and decrements afterwards, whereas the other increments first and
        // tests the page being entered.
        if (arrow == hairPanelUp) {
            if (hairPage == 2) {
                setOpacityOf(hairPanelDown, kActive);
                showHairPage(4);
            } else if (hairPage == 1) {
                setOpacityOf(hairPanelUp, kDimmed);
                setOpacityOf(hairPanelDown, kActive);
                showHairPage(1);
            }
            --hairPage;
        } else {
            ++hairPage;
            if (hairPage == 1) {
                setOpacityOf(hairPanelUp, kActive);
                showHairPage(4);
            } else if (hairPage == 2) {
                setOpacityOf(hairPanelDown, kDimmed);
                showHairPage(7);
            }
        }
        return true;
    }
    return false;
}

// Applies the tapped hair, or restores the default for the one already worn. Returning true makes
// onTouchesBegan stop there.
bool PlayArea2::tapHairThumb(Vec2 hairPoint) {
    if (touchBusy) {
        return false;
    }
    for (int n = 1; n <= kHairCount; ++n) {
        engine::Sprite* thumb = hairThumbs[n - 1];
        // Visibility matters because thumbnails of other pages occupy the same spots.
        if (!thumb || !thumb->isVisible() || !hits(thumb, hairPoint)) {
            continue;
        }
        touchBusy = 1;
        inputOffFor(0.5f);
        TapSound();
        if (n == wornHair) {
            thumb->stopAllActions();
            thumb->setScale(1);
            wornHair = 0;
            if (hairSprite) {
                hairSprite->setTexture("ch1_hair_1.png");
                hairSprite->setPosition(kDefaultHair);
            }
            return true;
        }
        if (hairSprite) {
            hairSprite->setTexture(facepaint::numbered("FacePaintHair_%d.png", n));
            hairSprite->setPosition(facepaint::hairPosition(n));
        }
        // The chosen thumbnail is part of this loop, so its endless rocking must be started
        // afterwards.
        for (engine::Sprite* other : hairThumbs) {
            stopAll(other);
        }
        wornHair = n;
        thumb->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::RotateTo::create(0.5f, 10), engine::RotateTo::create(0.3f, -10)})));
        if (particles) {
            particles->ResetParticle(false, Vec2(384, 890), 0.1f, true);
        }
        return true;
    }
    return false;
}

// Every press on the cap button schedules this, but the flag lets one of the three prompts play
// and silences the rest while it stays set.
void PlayArea2::ph4_before_cap_select(float /*dt*/) {
    if (capVoicePlayed) {
        return;
    }
    audio().playEffect(facepaint::capPrompts()[engine::Random::game().arc4random() % 3]);
    capVoicePlayed = 1;
}

void PlayArea2::ph4_before_hairstyle_select(float /*dt*/) {
    if (hairVoicePlayed) {
        return;
    }
    audio().playEffect(facepaint::hairPrompts()[engine::Random::game().arc4random() % 3]);
    hairVoicePlayed = 1;
}
