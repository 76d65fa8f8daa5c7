/*
 * Builds and drives the free-hand painting tools: the drawing layer with its stencil, two sliding
 * brush lists, the phase 2 brush panel and the paged colour swatches. Presses and taps change
 * shared fields such as colorNo, eraserMode, openPh1List and Selected_Brush, and ChangeMask turns
 * the current mode and phase into a brush texture, stencil and drawing area for freeHand. Panels
 * are built parked off screen and slide in when needed. A side list accepts picks once a 0.65 s
 * timer has set its open flag, while closing clears that flag at once. The Create methods fill the
 * sprites and colour tables that the handlers read, so they have to run first.
 */
#include "activities/face_painting/PlayArea2.h"

#include "activities/face_painting/FacePaintingTables.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "painting/FloodFillDrawing2.h"
#include "toolkit/JellyEffects.h"

using engine::Vec2;

namespace {

// For the swatch arrows opacity doubles as the enabled state: ColorPanelUpDown ignores a sender
// that is not at kActive.
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kActive = 255;
// Lists and phase 2 brushes park to the left of the screen, swatches to the right. kSwatchesIn is
// the right edge of the 768-wide design, which works because the swatches hang from right-side
// anchors.
constexpr float kListOut = -300;
constexpr float kSwatchesOut = 968;
constexpr float kSwatchesIn = 768;
constexpr float kPh2Out = -200;
const Vec2 kPhase1Mask(356, 667);
const Vec2 kMaskStart(353, 670);
// Indexed by the brush's place in its list, 1 to 3, so entry 0 is a filler. The third brush, for
// example, gives Selected_Brush the value 2.
constexpr int kToolOfSize[] = {0, 4, 5, 2};

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// The target keeps the y the node has at the time of the call, so nodes at different heights can
// share one x. Null nodes are skipped, which lets callers pass sprites that failed to load.
void moveToX(engine::Node* node, float x, float duration) {
    if (node) {
        node->runAction(engine::MoveTo::create(duration, Vec2(x, node->positionY())));
    }
}

void pulse(engine::Sprite* sprite) {
    JellyEffects::Indication_Square(sprite, 0.2f, 0.1f);
}

void bounceListTo(engine::Layer* list, Vec2 to) {
    if (list) {
        list->runAction(
            engine::Ease::create(engine::EaseKind::BounceOut, engine::MoveTo::create(0.3f, to)));
    }
}

engine::Rect wholeDesign() {
    return engine::Rect(0, 0, 768 * SX(), 1024 * SY());
}

}  // namespace

// Create_RenderTexture_ph2 makes freeHand and the mask sprites; ChangeMask gives up early if
// freeHand is still null.
void PlayArea2::Create_Phase2_Tools() {
    designOutline =
        facepaint::addSprite(this, "Ph3_Book_1_FaceMask_1.png", Vec2(356, 667), 5, SX(), SY());
    if (designOutline) {
        designOutline->setVisible(false);
    }
    Create_RenderTexture_ph2();
    Create_Phase2_Brush();
    Create_Book_Popup();
}

void PlayArea2::Create_RenderTexture_ph2() {
    Selected_Brush = 1;
    isMoveStencil = true;
    FloodFillDrawing2* layer = createLayer<FloodFillDrawing2>();
    if (layer) {
        // freeHand is set only when the layer was created, so code that uses it tests the pointer
        // first.
        freeHand = layer;
        layer->createTexture("FreeHandBackground_1.png");
        layer->setPosition(10, 45);
        addChild(layer, 3);
        layer->Change_Texture("brush_Bg_Gray.png", 50, engine::Rgba{255, 255, 255, 255});
        layer->setScale(S());
    }
    // The mask sprite is kept hidden. It serves as a holder for the position, scale and bounding
    // box that ChangeMask hands to the drawing layer.
    maskSprite =
        facepaint::addSprite(this, "Ph2_Book_1_FaceMask_Used_1.png", kMaskStart, 100, SX(), SY());
    maskSprite2 = facepaint::addSprite(this, "Ph3_Book_2_FaceMask_Eraser1.png", Vec2(380, 605), 100,
                                       SX(), SY());
    for (engine::Sprite* mask : {maskSprite, maskSprite2}) {
        if (mask) {
            mask->setTag(897);
            mask->setVisible(false);
        }
    }
    if (freeHand) {
        freeHand->setStencilPoint(maskPosition(), wholeDesign());
    }
}

// The fallback is the same spot the sprite is created with, so the stencil keeps a sensible origin
// when the mask picture is absent.
Vec2 PlayArea2::maskPosition() const {
    return maskSprite ? maskSprite->position() : kMaskStart;
}

// colorNo counts from 1 across all pages and indexes swatchColors directly. Alpha is forced to
// opaque, since the table holds only red, green and blue.
engine::Rgba PlayArea2::paintColor() const {
    const engine::Rgb c = swatchColors[colorNo];
    return {c.r, c.g, c.b, 255};
}

// Everything here is placed at its final height but parked at an off-screen x;
// Enter_Phase2_brushPanel later changes x alone.
void PlayArea2::Create_Phase2_Brush() {
    colorNo = 1;
    ph2BrushPanel = engine::Sprite::create("Ph2_brush_panel.png");
    if (ph2BrushPanel) {
        ph2BrushPanel->setAnchorPoint(Vec2(0, 0.5f));
        ph2BrushPanel->setScale(SX(), SY());
        ph2BrushPanel->setPosition(0, 330 * SY() + 100);
        addChild(ph2BrushPanel, 10);
        ph2BrushPanel->setPositionX(kPh2Out);
    }
    struct Brush {
        const char* picture;
        float anchorX;
        float y;
        const char* tip;
        float tipInset;
    };
    static constexpr Brush kBrushes[] = {
        {"Ph2_brush_1.png", 0.6f, 470, "Ph1_blur_brush_color_3.png", 20},
        {"Ph2_brush_2.png", 0.45f, 410, "Ph1_sharp_brush_color-3.png", 17}};
    for (int i = 0; i < 2; ++i) {
        const Brush& b = kBrushes[i];
        engine::Sprite* brush =
            facepaint::addSprite(this, b.picture, Vec2(20, b.y), 10, SX(), SY());
        ph2Brushes[i] = brush;
        if (!brush) {
            continue;
        }
        brush->setAnchorPoint(Vec2(b.anchorX, 0.5f));
        brush->setPositionX(kPh2Out);
        // The tip is a child of the brush, so it is placed in the brush's own unscaled coordinates
        // near its right end and then moves and scales with it. That is why its own scale is 1.
        const engine::Size size = brush->contentSize();
        ph2Tips[i] = facepaint::addSprite(brush, b.tip,
                                          Vec2(size.width - b.tipInset, size.height / 2), 10, 1, 1);
    }
    swatchPanel = engine::Sprite::create("Panel_Color1.png");
    if (swatchPanel) {
        swatchPanel->setAnchorPoint(Vec2(1, 0.5f));
        swatchPanel->setScale(SX(), SY());
        swatchPanel->setPosition(768, 610);
        addChild(swatchPanel, 10);
        const auto callback = [this](engine::MenuItem* sender) { ColorPanelUpDown(sender); };
        swatchUp =
            engine::PictureItem::create("Panel_up-button.png", "Panel_up-button.png", callback);
        // ColorPanelUpDown tells the two arrows apart by these tags.
        swatchUp->setTag(5001);
        // The up arrow starts dimmed because colorPage starts at 1 and there is no earlier page.
        swatchUp->setOpacity(kDimmed);
        swatchDown =
            engine::PictureItem::create("Panel_down-button.png", "Panel_down-button.png", callback);
        swatchDown->setTag(5002);
        for (engine::MenuItem* item : {swatchUp, swatchDown}) {
            item->setScale(S());
        }
        engine::Menu* menu = engine::Menu::create({swatchUp, swatchDown});
        menu->alignItemsVerticallyWithPadding(425);
        const engine::Size size = swatchPanel->contentSize();
        menu->setPosition(size.width / 2 + 20, size.height / 2);
        // As a child of the panel the arrow menu slides with it, unlike the swatches, which belong
        // to the scene and are moved one by one.
        swatchPanel->addChild(menu, 20);
        swatchPanel->setPositionX(kSwatchesOut);
    }
    // The table has to be loaded before the loop below tints the swatches. Its entries are used
    // from 1, so the first swatch shows entry 1 and entry 0 is not shown.
    swatchColors = facepaint::paintColors();
    colorPage = 1;
    colorPageCount = 6;
    static constexpr float kSwatchY[] = {774, 692, 610, 528, 446};
    for (int n = 0; n < kSwatchCount; ++n) {
        engine::Sprite* s = facepaint::addSprite(this, "Color_Selector.png", Vec2(768, kSwatchY[n]),
                                                 10, SX(), SY());
        swatches[n] = s;
        if (s) {
            // An anchor of 1.1 leaves a gap of a tenth of the swatch's width to its right, so
            // panel and swatches can be sent to the same x and still look inset.
            s->setAnchorPoint(Vec2(1.1f, 0.5f));
            s->setColor(swatchColors[n + 1]);
            s->setPositionX(kSwatchesOut);
        }
    }
}

// The brushes are children of the layer, so moving the layer moves the whole list, and
// pickBrushSize has to convert touches into the layer's space.
void PlayArea2::ph1_Create_ColorPanel() {
    static constexpr Vec2 kBrushAt[] = {{47, 409}, {55, 359}, {70, 299}};
    static constexpr Vec2 kTipAt[] = {{174, 43}, {105, 23}, {150, 33}};
    blurList = engine::Layer::create();
    addChild(blurList, 10);
    blurList->setPositionX(kListOut);
    blurListBg = facepaint::addSprite(blurList, "ph1_penal_11.png", Vec2(91, 350), 0, SX(), SY());
    for (int n = 0; n < 3; ++n) {
        blurBrushes[n] =
            facepaint::addSprite(blurList, facepaint::numbered("Ph1_blur_brush_%d.png", n + 1),
                                 kBrushAt[n], 1, S(), S());
        if (blurBrushes[n]) {
            // Slots 0 to 2 of brushTips belong to this list; the sharp list takes 3 to 5, and
            // tintTips recolours both in one pass.
            brushTips[n] = facepaint::addSprite(
                blurBrushes[n], facepaint::numbered("Ph1_blur_brush_color_%d.png", n + 1),
                kTipAt[n], 1, 1, 1);
        }
    }
}

void PlayArea2::ph1_Create_ColorPanel2() {
    static constexpr Vec2 kBrushAt[] = {{70, 299}, {55, 359 + 3}, {47, 409 + 5}};
    static constexpr Vec2 kTipAt[] = {{184, 46}, {105, 24}, {150, 33}};
    sharpList = engine::Layer::create();
    addChild(sharpList, 10);
    sharpList->setPositionX(kListOut);
    sharpListBg = facepaint::addSprite(sharpList, "ph1_penal_11.png", Vec2(91, 350), 0, SX(), SY());
    for (int n = 0; n < 3; ++n) {
        sharpBrushes[n] =
            facepaint::addSprite(sharpList, facepaint::numbered("Ph1_sharp_brush_%d.png", n + 1),
                                 kBrushAt[n], 1, S(), S());
        if (sharpBrushes[n]) {
            brushTips[3 + n] = facepaint::addSprite(
                sharpBrushes[n], facepaint::numbered("Ph1_sharp_brush_color-%d.png", n + 1),
                kTipAt[n], 1, 1, 1);
        }
    }
}

void PlayArea2::ph1_CRight_side_create() {
    // This table must be filled before tintTips runs, which indexes it with the same colorNo it
    // uses for swatchColors.
    tipColors = facepaint::paintColors();
}

void PlayArea2::tintTips() {
    for (engine::Sprite* tip : brushTips) {
        if (tip) {
            tip->setColor(tipColors[colorNo]);
        }
    }
    for (engine::Sprite* tip : ph2Tips) {
        if (tip) {
            tip->setColor(swatchColors[colorNo]);
        }
    }
}

// The swatch that shows the chosen colour pulses, when the current page holds it.
void PlayArea2::pulseSelectedSwatch() {
    // Turns the global colour number into a place on the page. With five swatches a page, colour
    // 12 on page 3 gives 12 - 10 = 2 and the second swatch pulses; on page 1 it gives 12, which is
    // out of range, and nothing pulses.
    const int n = colorNo - kSwatchCount * (colorPage - 1);
    if (n >= 1 && n <= kSwatchCount && swatches[n - 1]) {
        pulse(swatches[n - 1]);
    }
}

void PlayArea2::moveSwatchesTo(float x, float duration) {
    moveToX(swatchPanel, x, duration);
    for (engine::Sprite* s : swatches) {
        moveToX(s, x, duration);
    }
}

// Toggles a list. When it opens, the list and swatches jump into place at once, but the open flag
// follows 0.65 s later through ph1_Panel_Touch_True, so the press that opens the list cannot also
// pick a brush.
void PlayArea2::pressBrushList(engine::MenuItem* item, bool sharp) {
    engine::Layer* list = sharp ? sharpList : blurList;
    uint8_t& open = sharp ? sharpListOpen : blurListOpen;
    if (maskSprite) {
        maskSprite->setPosition(kPhase1Mask);
    }
    playToolVoice(item->tag());
    audio().playEffect("Tap Button.mp3");
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    // The timers read this number when they fire, so it has to be set before either of them is
    // scheduled.
    openPh1List = sharp ? 2 : 1;
    // A swatch panel that is still sliding counts as a closing press too, so a quick second press
    // cannot set positions in the middle of a move.
    if (open || (swatchPanel && swatchPanel->runningActionCount() > 0)) {
        drawingOff();
        if (sharp) {
            scheduleOnce(&PlayArea2::ph1_Panel_Touch_True1, 0.65f);
        }
        moveSwatchesTo(kSwatchesOut, 0.3f);
        ph1_close_All_panel();
        return;
    }
    JellyEffects::Indication_Square_menu(item, 0.2f, 0.2f);
    if (swatchPanel) {
        swatchPanel->setPositionX(kSwatchesIn);
    }
    for (engine::Sprite* s : swatches) {
        if (s) {
            // A slide left running would carry the swatch away from the x set on the next line.
            s->stopAllActions();
            s->setPositionX(kSwatchesIn);
        }
    }
    pulseSelectedSwatch();
    list->setPosition(0, 100);
    scheduleOnce(&PlayArea2::ph1_Panel_Touch_True, 0.65f);
    tintTips();
    const auto& brushes = sharp ? sharpBrushes : blurBrushes;
    for (engine::Sprite* brush : brushes) {
        if (brush) {
            brush->stopAllActions();
        }
    }
    // The middle brush is marked because tool 5, chosen below, is kToolOfSize[2], the second size.
    if (brushes[1]) {
        pulse(brushes[1]);
    }
    Selected_Brush = 5;
    ChangeMask();
    // This list's own flag is not set until the timer fires, so closing here affects another tool
    // that was open and leaves the new list in place.
    ph1_close_All_panel();
}

// Closing comes before the timer sets stickerEraserOn. If the eraser was already on and no list
// was open, it goes off here and comes back on after 0.65 s.
void PlayArea2::pressEraser(engine::MenuItem* item) {
    playToolVoice(item->tag());
    audio().playEffect("Tap Button.mp3");
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    JellyEffects::Indication_Square_menu(item, 0.2f, 0.2f);
    eraserMode = 1;
    openPh1List = 5;
    ph1_close_All_panel();
    scheduleOnce(&PlayArea2::ph1_Panel_Touch_True, 0.65f);
    ChangeMask();
    moveSwatchesTo(kSwatchesOut, 0.3f);
}

void PlayArea2::pressPhase2Eraser(engine::MenuItem* item) {
    if (!touchSwitch) {
        return;
    }
    // The half second equals the time Exit_Phase2_brushPanel needs to slide the panels out.
    inputOffFor(0.5f);
    audio().playEffect("Tap Button.mp3");
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    JellyEffects::Indication_Square_menu(item, 0.2f, 0.2f);
    eraserMode = 1;
    ChangeMask();
    cancelLayerTouchOn();
    Exit_Phase2_brushPanel();
    playToolVoice(514);
}

// Eraser mode is tested first and wins over the phase, also replacing Selected_Brush with 3. The
// paint branches clear the layer through ClearAll and load a stencil; the eraser branch does
// neither and switches the stencil off.
void PlayArea2::ChangeMask() {
    if (!freeHand) {
        return;
    }
    if (maskSprite) {
        maskSprite->setScale(S());
    }
    if (designOutline) {
        designOutline->setScale(S());
    }
    // These are lambdas, not stored values, because the branches below change the mask's scale and
    // texture first and the results must reflect that.
    const auto maskScale = [this] { return maskSprite ? maskSprite->scaleX() : S(); };
    const auto maskBox = [this] { return maskSprite ? maskSprite->boundingBox() : wholeDesign(); };
    if (eraserMode == 1) {
        freeHand->setEnabledDrawing(true);
        freeHand->isStencilEnabled(false);
        if (maskSprite) {
            maskSprite->setTexture("FreeHandBackground_1.png");
            maskSprite->setVisible(false);
        }
        Selected_Brush = 3;
        // The brush texture becomes the same picture the layer was created with.
        freeHand->Change_Texture("FreeHandBackground_1.png");
        freeHand->setStencilPoint(maskPosition(), maskBox());
        if (designOutline) {
            designOutline->setVisible(false);
        }
        engine::TextureCache::instance().removeUnused();
        engine::TextureCache::instance().removeAll();
    } else if (selectedPhase == 1) {
        freeHand->setEnabledDrawing(true);
        freeHand->isStencilEnabled(true);
        if (maskSprite) {
            // The larger scale must be in place before maskScale and maskBox are called. With S()
            // at 1, the stencil is read at 1.1.
            maskSprite->setScale(static_cast<float>(1.1 * static_cast<double>(S())));
        }
        if (designOutline) {
            designOutline->setScale(S());
        }
        freeHand->Change_Texture("brush_Bg_Gray.png", 50, paintColor());
        freeHand->ClearAll("FreeHandBackground_1.png");
        stencilFile = "Ph3_Book_2_FaceMask_Eraser.png";
        if (maskSprite) {
            maskSprite->setTexture(stencilFile);
            maskSprite->setVisible(false);
        }
        if (designOutline) {
            designOutline->setVisible(false);
        }
        freeHand->ReadStencilData(stencilFile, maskScale());
        freeHand->setStencilPoint(maskPosition(), maskBox());
    } else if (selectedPhase == 2) {
        freeHand->setEnabledDrawing(true);
        // Book 2 with design 3 gives "Ph2_Book_2_FaceMask_Used_3.png".
        stencilFile = facepaint::numbered("Ph2_Book_%d_FaceMask_Used_%d.png", bookNo, designNo);
        if (maskSprite) {
            maskSprite->setTexture(stencilFile);
            maskSprite->setVisible(false);
        }
        freeHand->ClearAll("FreeHandBackground_1.png");
        freeHand->ReadStencilData(stencilFile, maskScale());
        freeHand->isStencilEnabled(true);
        freeHand->setStencilPoint(maskPosition(), maskBox());
    }
    // Whichever branch ran, this is the last stencil point set, and it passes the whole design
    // instead of the mask's box. It also runs when the phase is neither 1 nor 2.
    freeHand->setStencilPoint(maskPosition(), wholeDesign());
}

bool PlayArea2::tapSwatch(Vec2 point) {
    for (int n = 1; n <= kSwatchCount; ++n) {
        engine::Sprite* s = swatches[n - 1];
        // A swatch with a running action is passed over, so one that is still sliding or fading in
        // cannot be picked.
        if (!s || !hits(s, point) || s->runningActionCount() > 0) {
            continue;
        }
        isMoveStencil = false;
        // The inverse of the sum in pulseSelectedSwatch: the second swatch on page 3 gives 2 + 5 *
        // 2 = 12. colorNo has to change before paintColor and tintTips read it.
        colorNo = n + kSwatchCount * (colorPage - 1);
        audio().playEffect("Tap Button.mp3");
        if (freeHand) {
            freeHand->Change_Texture("brush_Bg_Gray.png", 50, paintColor());
        }
        tintTips();
        for (engine::Sprite* other : swatches) {
            if (other) {
                other->stopAllActions();
            }
        }
        pulse(s);
        return true;
    }
    return false;
}

void PlayArea2::ColorPanelUpDown(engine::MenuItem* sender) {
    const auto busy = [](const engine::Node* node) {
        return node && node->runningActionCount() > 0;
    };
    // The opacity test is what keeps colorPage between 1 and colorPageCount, as the arrow leading
    // past an end is dimmed. The busy tests hold off further presses while an arrow is still
    // bouncing or the panel is sliding.
    if (busy(swatchUp) || busy(swatchDown) || busy(swatchPanel) || sender->opacity() != kActive) {
        return;
    }
    TapSound();
    sender->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.1f * S()), engine::ScaleTo::create(0.2f, S())}));
    const bool up = sender->tag() == 5001;
    colorPage += up ? -1 : 1;
    for (int n = 1; n <= kSwatchCount; ++n) {
        if (engine::Sprite* s = swatches[n - 1]) {
            s->stopAllActions();
            // Page 2 shows entries 6 to 10 of the table.
            s->setColor(swatchColors[n + kSwatchCount * (colorPage - 1)]);
            s->runAction(engine::FadeIn::create(0.3f));
        }
    }
    // The loop above stopped the old pulse, so it is started again if the chosen colour is on the
    // new page.
    pulseSelectedSwatch();
    // Reaching an end dims the arrow just used, and leaving an end lights the opposite one. Going
    // up from page 2 lands on page 1, so up dims and down becomes active.
    if (up) {
        swatchUp->setOpacity(colorPage == 1 ? kDimmed : kActive);
        if (colorPage < colorPageCount) {
            swatchDown->setOpacity(kActive);
        }
    } else {
        swatchDown->setOpacity(colorPage == colorPageCount ? kDimmed : kActive);
        if (colorPage >= 2) {
            swatchUp->setOpacity(kActive);
        }
    }
}

void PlayArea2::pickBrushSize(Vec2 world) {
    if (blurListOpen) {
        for (int n = 1; n <= 3; ++n) {
            // An open list sits at (0, 100), so the world point has to be converted to the list's
            // space before it is compared with the brushes.
            if (hits(blurBrushes[n - 1], blurList->toNodeSpace(world))) {
                pickBrush(false, n);
                return;
            }
        }
    } else if (sharpListOpen) {
        for (int n = 1; n <= 3; ++n) {
            engine::Sprite* brush = sharpBrushes[n - 1];
            if (hits(brush, sharpList->toNodeSpace(world)) && brush->runningActionCount() == 0) {
                pickBrush(true, n);
            }
        }
    }
}

// n runs from 1 to 3. Picking a size also closes the list, but the swatches stay so a colour can
// still be chosen.
void PlayArea2::pickBrush(bool sharp, int n) {
    const auto& brushes = sharp ? sharpBrushes : blurBrushes;
    audio().playEffect("ph1_tap button.mp3");
    for (engine::Sprite* brush : brushes) {
        if (brush) {
            brush->stopAllActions();
        }
    }
    JellyEffects::ShakingJelly(brushes[n - 1], 0.1f, 0);
    pulse(brushes[n - 1]);
    // Set before ChangeMask, which overwrites it with 3 when the eraser is on.
    Selected_Brush = kToolOfSize[n];
    ChangeMask();
    (sharp ? sharpListOpen : blurListOpen) = 0;
    bounceListTo(sharp ? sharpList : blurList, Vec2(kListOut, 0));
}

// Picking either brush slides the brush panel out and leaves the swatches where they are. Only the
// first brush goes through ChangeMask.
void PlayArea2::pickPhase2Brushes(Vec2 point) {
    for (int i = 0; i < 2; ++i) {
        if (!hits(ph2Brushes[i], point)) {
            continue;
        }
        audio().playEffect("Tap Button.mp3");
        for (engine::Sprite* brush : ph2Brushes) {
            if (brush) {
                brush->stopAllActions();
            }
        }
        JellyEffects::ShakingJelly(ph2Brushes[i], 0.1f, 0);
        pulse(ph2Brushes[i]);
        moveToX(ph2BrushPanel, kPh2Out, 0.5f);
        for (engine::Sprite* brush : ph2Brushes) {
            moveToX(brush, kPh2Out, 0.5f);
        }
        if (i == 0) {
            ChangeMask();
        }
    }
}

void PlayArea2::Enter_Phase2_brushPanel(float /*dt*/) {
    moveToX(ph2BrushPanel, 0, 0.5f);
    for (engine::Sprite* brush : ph2Brushes) {
        moveToX(brush, 50, 0.5f);
    }
    moveToX(swatchPanel, kSwatchesIn, 0.5f);
    for (engine::Sprite* s : swatches) {
        if (s) {
            // Ends a leftover pulse or slide, so that it does not compete with the move that
            // follows.
            s->stopAllActions();
            moveToX(s, kSwatchesIn, 0.5f);
        }
    }
    pulseSelectedSwatch();
}

void PlayArea2::Exit_Phase2_brushPanel() {
    moveToX(ph2BrushPanel, kPh2Out, 0.5f);
    for (engine::Sprite* brush : ph2Brushes) {
        moveToX(brush, kPh2Out, 0.5f);
    }
    moveSwatchesTo(kSwatchesOut, 0.5f);
}

// The number is read when the timer fires, not when it was scheduled, so after several quick
// presses the latest one decides which tool opens.
void PlayArea2::ph1_Panel_Touch_True(float /*dt*/) {
    switch (openPh1List) {
        case 1:
            blurListOpen = 1;
            break;
        case 2:
            sharpListOpen = 1;
            break;
        case 3:
            stampListOpen = 1;
            break;
        case 4:
            glitterListOpen = 1;
            break;
        case 5:
            stickerEraserOn = 1;
            break;
        default:
            break;
    }
}

void PlayArea2::ph1_Panel_Touch_True1(float /*dt*/) {
    switch (openPh1List) {
        case 1:
            blurListOpen = 0;
            break;
        case 2:
            sharpListOpen = 0;
            break;
        case 3:
            stampListOpen = 0;
            // Dropping the sticker along with the list makes taps on the face do nothing, because
            // stamping needs a stickerNo other than 0.
            stickerNo = 0;
            break;
        case 4:
            glitterListOpen = 0;
            stickerNo = 0;
            break;
        default:
            break;
    }
}

// Closes the first open side list only.
void PlayArea2::ph1_close_All_panel() {
    const auto stopThumbs = [](const std::array<engine::Sprite*, 5>& thumbs) {
        for (engine::Sprite* thumb : thumbs) {
            if (thumb) {
                thumb->stopAllActions();
            }
        }
    };
    // The order matters when several flags are set: with stamps open and the sticker eraser on,
    // only the stamps close and the eraser stays on.
    if (stampListOpen) {
        stickerNo = 0;
        stampListOpen = 0;
        // Stamps park to the right, at 300; the other lists park to the left.
        bounceListTo(stampList, Vec2(300, 0));
        stopThumbs(stampThumbs);
    } else if (glitterListOpen) {
        stickerNo = 0;
        glitterListOpen = 0;
        bounceListTo(glitterList, Vec2(kListOut, 0));
        stopThumbs(glitterThumbs);
    } else if (blurListOpen) {
        blurListOpen = 0;
        bounceListTo(blurList, Vec2(kListOut, 0));
    } else if (sharpListOpen) {
        sharpListOpen = 0;
        bounceListTo(sharpList, Vec2(kListOut, 0));
    } else if (stickerEraserOn) {
        stickerEraserOn = 0;
    }
}
