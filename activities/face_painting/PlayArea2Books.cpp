/*
 * Builds and runs the popup in which a design is chosen from one of three books. Create_Book_Popup
 * makes it out of view with one menu for each book, pressBook brings it in with the right menu
 * switched on, and SelectMask reads the tapped tag, stores the choice and schedules the brush
 * panel. Spoken lines share the cheerAllowed flag, which a timer sets again. Create_Book_Popup has
 * to run before pressBook, which uses its nodes without null tests.
 */
#include "activities/face_painting/PlayArea2.h"

#include "activities/face_painting/FacePaintingTables.h"
#include "common/DesignScale.h"
#include "engine/actions/Place.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "painting/FloodFillDrawing2.h"
#include "toolkit/JellyEffects.h"

using engine::Vec2;

namespace {

// Far outside any screen. The dimmer and the close button are not disabled while the popup is
// shut, so it is the distance that keeps them from taking taps.
const Vec2 kParked(100000, 100000);
// Lies inside the 201 to 299 range of the design tags and would decode as book 4, design 1, so
// SelectMask compares it before decoding.
constexpr int kCloseTag = 241;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

void PlayArea2::Create_Book_Popup() {
    bookPopup = engine::Layer::create();
    bookPopup->setPosition(kParked);
    addChild(bookPopup, 15);
    // Its menu takes every tap on it, so nothing behind the open book answers.
    bookDimmer = engine::PictureItem::create("Ph2_black-part.png", "Ph2_black-part.png");
    bookDimmer->setScale(SX(), SY());
    bookDimmer->setPosition(0, 0);
    bookPopup->addChild(engine::Menu::create({bookDimmer}), 10);
    facepaint::addSprite(bookPopup, "Ph2_book.png", Vec2(275, 449), 10, SX(), SY());
    const auto select = [this](engine::MenuItem* sender) { SelectMask(sender); };
    for (int b = 1; b <= 3; ++b) {
        std::vector<engine::MenuItem*> items;
        for (int n = 1; n <= 6; ++n) {
            const std::string file = facepaint::numbered("Ph2_Book_%d_Thumb_%d.png", b, n);
            engine::PictureItem* item = engine::PictureItem::create(file, file, select);
            item->setScale(SX(), SY());
            // Book 2, design 5 gets 200 + 20 + 5 = 225, which SelectMask takes apart again.
            item->setTag(200 + 10 * b + n);
            const Vec2 at = facepaint::designItemPosition(n);
            // The place depends on n alone, not on the book. With the popup at (100, 100), a
            // thumbnail ends up 15 left of and 35 below its scaled table position.
            item->setPosition(at.x * SX() - 115, at.y * SY() - 135);
            items.push_back(item);
        }
        engine::Menu* menu = engine::Menu::create(items);
        menu->setPosition(0, 0);
        menu->setVisible(false);
        menu->setEnabled(false);
        bookPopup->addChild(menu, 10);
        bookMenus[b - 1] = menu;
    }
    bookClose = engine::PictureItem::create("Setting_close.png", "Setting_close.png", select);
    bookClose->setScale(S());
    bookClose->setTag(kCloseTag);
    bookClose->setPosition(-20, 710);
    engine::Menu* closeMenu = engine::Menu::create({bookClose});
    closeMenu->setPosition(0, 0);
    bookPopup->addChild(closeMenu, 10);
}

void PlayArea2::pressBook(engine::MenuItem* item, int book) {
    popupPending = 1;
    if (maskSprite) {
        maskSprite->setPosition(facepaint::bookMaskPosition(book));
    }
    prevNextMenu->setVisible(false);
    audio().playEffect("Tap Button.mp3");
    if (cheerAllowed && designVoicePending) {
        cheerAllowed = 0;
        designVoicePending = 0;
        audio().playEffect("SELECT YOUR FAVORITE DESIGN .mp3");
        scheduleOnce(&PlayArea2::setTrueAppritiationSound, 3.0f);
    }
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    popupOpen = 1;
    // This counts as a running action on the popup until it has been carried out, and SelectMask
    // ignores design taps during that time.
    bookPopup->runAction(engine::Place::create(Vec2(100, 100)));
    for (engine::Menu* menu : bookMenus) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    bookMenus[book - 1]->setEnabled(true);
    bookMenus[book - 1]->setVisible(true);
    for (engine::Sprite* brush : ph2Brushes) {
        if (brush) {
            brush->stopAllActions();
        }
    }
    JellyEffects::Indication_Square(ph2Brushes[0], 0.2f, 0.1f);
    Selected_Brush = 5;
    tintTips();
    if (freeHand) {
        freeHand->Change_Texture("brush_Bg_Gray.png", 50, paintColor());
    }
}

void PlayArea2::SelectMask(engine::MenuItem* sender) {
    eraserMode = 0;
    // Scheduled before the tag is read, so closing, an ignored tap and a valid pick all lead to
    // it.
    scheduleOnce(&PlayArea2::ShowPanel, 0.5f);
    const int tag = sender->tag();
    if (tag == kCloseTag) {
        audio().playEffect("Other button.mp3");
        JellyEffects::ShakingJelly_menu(sender, 0.1f, 0);
        popupOpen = 0;
        parkBookPopup();
        popupPending = 0;
        return;
    }
    if (bookPopup->runningActionCount() > 0 || tag < 201 || tag > 299) {
        AppritiationSound();
        return;
    }
    // Whole-number division: tag 234 gives 34 / 10 = 3, then 234 - 200 - 30 = 4, so book 3, design
    // 4. A tag of 240 would pass the test above but give design 0 and be turned away below.
    const int book = (tag - 200) / 10;
    const int n = tag - 200 - 10 * book;
    if (designOutline) {
        designOutline->setPosition(356, 710);
    }
    if (book < 1 || book > 3 || n < 1 || n > 6) {
        AppritiationSound();
        return;
    }
    if (designOutline) {
        designOutline->setPosition(facepaint::bookOutlinePosition(book));
    }
    popupOpen = 0;
    popupPending = 0;
    bookNo = book;
    audio().playEffect("Tap Button.mp3");
    JellyEffects::ShakingJelly_menu(sender, 0.1f, 0);
    scheduleOnce(&PlayArea2::Enter_Phase2_brushPanel, 0.9f);
    parkBookPopup();
    if (designOutline) {
        designOutline->setTexture(facepaint::numbered(book == 1   ? "Ph2_Book_1_FaceMask_%d.png"
                                                      : book == 2 ? "Ph2_Book_2_FaceMask_%d.png"
                                                                  : "Ph2_Book_3_FaceMask_%d.png",
                                                      n));
        designOutline->setVisible(true);
    }
    designNo = n;
    ChangeMask();
    AppritiationSound();
}

// A compliment half of the time, while the last one has had its 1.5 s.
void PlayArea2::AppritiationSound() {
    engine::Random& random = engine::Random::game();
    if (random.rand() % 2 != 0) {
        return;
    }
    // The table needs at least 9 lines. The line is drawn before the flag is tested, so the random
    // source advances even when nothing is spoken.
    const char* line = facepaint::bookCompliments()[random.arc4random() % 9];
    if (!cheerAllowed) {
        return;
    }
    cheerAllowed = 0;
    audio().playEffect(line);
    scheduleOnce(&PlayArea2::setTrueAppritiationSound, 1.5f);
}

void PlayArea2::setTrueAppritiationSound(float /*dt*/) {
    cheerAllowed = 1;
}
