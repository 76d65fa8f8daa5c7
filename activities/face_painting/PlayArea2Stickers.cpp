/*
 * Runs the stamp and glitter lists and draws their stickers into the canvas. The two lists share
 * their code, with a flag choosing the glitter or stamp members. A thumbnail tap sets stickerNo,
 * and touches on the face then bake that sticker into stickerCanvas: taps for both kinds, drags
 * for glitter alone. eraseStickers clears parts of the same canvas. The touch methods read
 * touchPoint and facePoint, so these must be up to date before the calls.
 */
#include "activities/face_painting/PlayArea2.h"

#include <cmath>

#include "activities/face_painting/FacePaintingTables.h"
#include "common/ActivitySteps.h"
#include "common/DesignScale.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "toolkit/JellyEffects.h"

using engine::Vec2;

namespace {

// An arrow's opacity is also the record of the page: a dimmed arrow cannot be used, and an active
// down arrow means page 1 is showing.
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kActive = 255;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// The list's background, arrows and five thumbnails at the list's x.
struct ListLayout {
    float backgroundX;
    float arrowX;
    float thumbX;
    const char* thumbFormat;
};

}  // namespace

void PlayArea2::ph1_Face_paint_Color() {
    // This sprite is never meant to be seen: its area decides whether a touch is on the face.
    faceHitArea = facepaint::addSprite(this, "char3_face.png", Vec2(364, 715), 5, SX(), SY());
    if (faceHitArea) {
        faceHitArea->setVisible(false);
    }
}

// Builds one list parked at parkX and fills the caller's members through the references. Sprites
// in it are placed for a list at x 0, which is where it slides when opened.
static engine::Layer* buildStickerList(engine::Node* scene, const ListLayout& layout, float parkX,
                                       engine::Sprite*& background, engine::Sprite*& up,
                                       engine::Sprite*& down,
                                       std::array<engine::Sprite*, 5>& thumbs) {
    const float sx = SX();
    const float sy = SY();
    engine::Layer* list = engine::Layer::create();
    list->setPositionX(parkX);
    scene->addChild(list, 10);
    background = facepaint::addSprite(list, "Panel_Color1.png",
                                      Vec2(layout.backgroundX, 508 * sy + 100), 0, S(), S());
    up = facepaint::addSprite(list, "Panel_up-button.png", Vec2(layout.arrowX, 737 * sy + 120), 1,
                              sx, sy);
    if (up) {
        up->setOpacity(kDimmed);
    }
    down = facepaint::addSprite(list, "Panel_down-button.png", Vec2(layout.arrowX, 279 * sy + 90),
                                1, sx, sy);
    // Thumbnails run downwards 80 * sy apart: with sy at 1, the first is at y 776 and the fifth at
    // 456.
    for (int k = 1; k <= 5; ++k) {
        thumbs[k - 1] = facepaint::addSprite(
            list, facepaint::numbered(layout.thumbFormat, k),
            Vec2(layout.thumbX, 676 * sy + 100 - 80 * sy * static_cast<float>(k - 1)), 1, S(), S());
    }
    return list;
}

void PlayArea2::ph1_stemp_create() {
    stampList = buildStickerList(this, {705, 720, 709, "Ph1_stemp_%d.png"}, 300, stampListBg,
                                 stampUp, stampDown, stampThumbs);
    // Kept far off screen, as the brush is not for the scene itself; eraseStickers moves it and
    // draws it into the canvas by hand.
    eraserBrush =
        facepaint::addSprite(this, "Pencil_Brush.png", Vec2(5000, 5000), -1, 2 * S(), 2 * S());
    if (eraserBrush) {
        eraserBrush->setColor({255, 255, 255});
        // The brush adds no colour and scales what is there by one minus its alpha: an opaque
        // pixel wipes the canvas to 0, one with alpha 0.25 leaves three quarters.
        eraserBrush->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    }
}

void PlayArea2::ph1_Gliter_Create() {
    glitterList = buildStickerList(this, {63, 58, 62, "Ph1_gliter_%d.png"}, -300, glitterListBg,
                                   glitterUp, glitterDown, glitterThumbs);
    if (glitterListBg) {
        // The panel picture is the one used for the stamps on the right, mirrored for the left
        // side.
        glitterListBg->setFlippedX(true);
    }
}

// Ends the pause that glitterTrail starts after each attempt.
void PlayArea2::ph1_Face_True(float /*dt*/) {
    glitterBusy = 0;
}

void PlayArea2::pressStickerList(engine::MenuItem* item, bool glitter) {
    // Both brush lists are sent away without looking at their flags; the flags are cleared by
    // ph1_close_All_panel further down.
    for (engine::Layer* list : {blurList, sharpList}) {
        list->runAction(engine::Ease::create(engine::EaseKind::BounceOut,
                                             engine::MoveTo::create(0.3f, Vec2(-300, 0))));
    }
    moveSwatchesTo(968, 0.3f);
    drawingOff();
    playToolVoice(item->tag());
    audio().playEffect("Tap Button.mp3");
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    openPh1List = glitter ? 4 : 3;
    // The list is already open, so this press closes it. The flag is cleared at once, and the
    // timer clears it and stickerNo again after 0.65 s.
    if (glitter ? glitterListOpen : stampListOpen) {
        scheduleOnce(&PlayArea2::ph1_Panel_Touch_True1, 0.65f);
        ph1_close_All_panel();
        return;
    }
    JellyEffects::Indication_Square_menu(item, 0.2f, 0.2f);
    if (glitter) {
        audio().playEffect("Other button.mp3");
    }
    engine::Sprite* up = glitter ? glitterUp : stampUp;
    engine::Sprite* down = glitter ? glitterDown : stampDown;
    if (up) {
        up->setOpacity(kDimmed);
    }
    if (down) {
        down->setOpacity(kActive);
    }
    // A list always reopens on page 1, matching the arrow opacities set just above.
    flipThumbs(glitter, 1);
    engine::Layer* list = glitter ? glitterList : stampList;
    // The 0.35 s wait lets a list that is leaving finish its 0.3 s move. Wait and slide add up to
    // 0.65 s, exactly when the timer below marks this list as open.
    list->runAction(
        engine::Sequence::create({engine::Delay::create(0.35f),
                                  engine::Ease::create(engine::EaseKind::BounceOut,
                                                       engine::MoveTo::create(0.3f, Vec2(0, 0)))}));
    scheduleOnce(&PlayArea2::ph1_Panel_Touch_True, 0.65f);
    // The new list's flag is still unset here, so this closes whatever else was open and not the
    // list just started.
    ph1_close_All_panel();
}

// Each thumb flips and shows its sticker of the page.
void PlayArea2::flipThumbs(bool glitter, int page) {
    const auto& thumbs = glitter ? glitterThumbs : stampThumbs;
    const char* format = glitter ? "Ph1_gliter_%d.png" : "Ph1_stemp_%d.png";
    for (int k = 1; k <= 5; ++k) {
        engine::Sprite* thumb = thumbs[k - 1];
        if (!thumb) {
            continue;
        }
        // The third thumbnail on page 2 shows sticker 3 + 5 = 8.
        thumb->setTexture(facepaint::numbered(format, k + 5 * (page - 1)));
        thumb->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 0, SY()), engine::ScaleTo::create(0.1f, SX(), SY())}));
    }
}

void PlayArea2::turnStickerPage(bool glitter, bool up) {
    audio().playEffect("Other button.mp3");
    engine::Sprite* upArrow = glitter ? glitterUp : stampUp;
    engine::Sprite* downArrow = glitter ? glitterDown : stampDown;
    upArrow->setOpacity(up ? kDimmed : kActive);
    if (downArrow) {
        downArrow->setOpacity(up ? kActive : kDimmed);
    }
    const auto& thumbs = glitter ? glitterThumbs : stampThumbs;
    for (engine::Sprite* thumb : thumbs) {
        if (thumb) {
            thumb->stopAllActions();
        }
    }
    const int page = up ? 1 : 2;
    flipThumbs(glitter, page);
    // Sticker 8 on page 2 gives 8 - 5 = 3, so the third thumbnail pulses again. On page 1 it stays
    // 8 and nothing pulses, and neither does it with no sticker chosen.
    const int k = stickerNo - 5 * (page - 1);
    if (k >= 1 && k <= 5 && thumbs[k - 1]) {
        JellyEffects::Indication_Square(thumbs[k - 1], 0.2f, 0.1f);
    }
}

// The list's page arrows, then its thumbnails while it is open.
bool PlayArea2::stickerListDown(bool glitter, Vec2 world) {
    engine::Layer* list = glitter ? glitterList : stampList;
    engine::Sprite* up = glitter ? glitterUp : stampUp;
    engine::Sprite* down = glitter ? glitterDown : stampDown;
    const Vec2 listPoint = list->toNodeSpace(world);
    if (up && up->opacity() != kDimmed && hits(up, listPoint)) {
        turnStickerPage(glitter, true);
    } else if (down && down->opacity() != kDimmed && hits(down, listPoint)) {
        turnStickerPage(glitter, false);
    }
    if (!(glitter ? glitterListOpen : stampListOpen)) {
        return false;
    }
    const auto& thumbs = glitter ? glitterThumbs : stampThumbs;
    bool picked = false;
    for (int k = 1; k <= 5; ++k) {
        engine::Sprite* thumb = thumbs[k - 1];
        // An open list rests at (0, 0), so the scene's touchPoint can be used without conversion.
        // The action test skips thumbnails that are still flipping, including those flipped by
        // this same touch.
        if (!thumb || !hits(thumb, touchPoint) || thumb->runningActionCount() > 0) {
            continue;
        }
        for (engine::Sprite* other : thumbs) {
            if (other) {
                other->stopAllActions();
            }
        }
        JellyEffects::Indication_Square(thumb, 0.2f, 0.1f);
        audio().playEffect("ph1_tap button.mp3");
        thumb->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.8f * SX(), 0.8f * SY()),
                                      engine::ScaleTo::create(0.2f, SX(), SY())}));
        // The down arrow tells the page: the third thumbnail gives 3 while it is active and 8
        // while it is dimmed.
        stickerNo = (!down || down->opacity() == kActive) ? k : k + 5;
        picked = true;
    }
    return picked;
}

// Tap stamping; true when the finger is in a tap rectangle and the handler ends.
bool PlayArea2::tapStamp() {
    // Also returns false after a sticker has been baked, so the caller's handler goes on in that
    // case.
    if (!hits(faceHitArea, touchPoint) || stickerNo == 0) {
        return false;
    }
    for (const engine::Rect& rect : facepaint::tapExclusions()) {
        if (rect.containsPoint(touchPoint)) {
            return true;
        }
    }
    // stickerNo does not say which kind it belongs to; the open list decides between glitter and
    // stamp.
    if (glitterListOpen) {
        audio().playEffect("ph1_sparkle gliter.mp3");
        bakeSticker(facepaint::numbered("Ph1_gliter_%d.png", stickerNo));
    } else {
        audio().playEffect("ph1_sparkle stemp.mp3");
        bakeSticker(facepaint::numbered("Ph1_stemp_%d.png", stickerNo));
    }
    return false;
}

// The sticker becomes pixels of the canvas, drawn over what it held.
void PlayArea2::bakeSticker(const std::string& file) {
    engine::Renderer* renderer = engine::Renderer::current();
    engine::Sprite* sticker = engine::Sprite::create(file);
    if (!stickerCanvas || !renderer || !sticker) {
        return;
    }
    sticker->setPosition(touchPoint);
    sticker->setScale(static_cast<float>(0.8 * static_cast<double>(S())));
    stickerCanvas->begin();
    sticker->visit(*renderer, engine::AffineTransform::identity(), 0);
    stickerCanvas->end();
    renderer->render();
}

bool PlayArea2::inGlitterExclusion() const {
    for (const engine::Rect& rect : facepaint::dragExclusions()) {
        if (rect.containsPoint(touchPoint)) {
            return true;
        }
    }
    // These boxes are compared with facePoint, while the rectangles above use touchPoint; the two
    // must not be swapped.
    for (const engine::Sprite* box : {eyeArea, eyeArea2, mouth}) {
        if (hits(box, facePoint)) {
            return true;
        }
    }
    return false;
}

void PlayArea2::glitterTrail() {
    if (!hits(faceHitArea, touchPoint) || stickerNo == 0 || !glitterListOpen || glitterBusy) {
        return;
    }
    // The pause starts before the exclusion test, so a drag across an eye or the mouth uses up its
    // 0.3 s as well. A drag leaves at most about three stickers a second.
    glitterBusy = 1;
    scheduleOnce(&PlayArea2::ph1_Face_True, 0.3f);
    if (inGlitterExclusion()) {
        return;
    }
    audio().playEffect("ph1_sparkle gliter.mp3");
    bakeSticker(facepaint::numbered("Ph1_gliter_%d.png", stickerNo));
}

// The eraser brush is drawn along the finger's path, clearing the canvas under it.
void PlayArea2::eraseStickers(engine::Touch* touch) {
    engine::Renderer* renderer = engine::Renderer::current();
    // Works for either eraser: the sticker eraser's flag or the general eraser mode is enough.
    if ((!stickerEraserOn && eraserMode != 1) || !eraserBrush || !stickerCanvas || !renderer) {
        return;
    }
    const Vec2 current = touchPoint;
    // Converted to this node's space so that it can be subtracted from touchPoint.
    const Vec2 previous = toNodeSpace(touch->previousLocation());
    eraserBrush->setVisible(true);
    stickerCanvas->begin();
    const Vec2 step = previous - current;
    const float d = std::sqrt(step.x * step.x + step.y * step.y);
    // Stamps the brush about one unit apart, so fast strokes leave no gaps. For a distance of 2.5,
    // k runs 2, 1, 0 and t is 0.8, 0.4, 0, ending at the current point. Without movement the loop
    // runs once, and the test for d avoids dividing by zero.
    for (int k = static_cast<int>(d); k >= 0; --k) {
        const float t = d > 0 ? static_cast<float>(k) / d : 0;
        eraserBrush->setPosition(current + step * t);
        eraserBrush->visit(*renderer, engine::AffineTransform::identity(), 0);
    }
    stickerCanvas->end();
    renderer->render();
}
