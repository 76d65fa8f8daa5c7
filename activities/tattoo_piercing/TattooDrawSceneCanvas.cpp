// The tattoo studio's canvas: strokes of the pen, the eraser and the gum, the clear button and
// the stroke size.

#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "activities/tattoo_piercing/TattooDrawSceneTables.h"
#include "activities/tattoo_piercing/TattooRules.h"
#include "activities/tattoo_piercing/TattooWidgets.h"
#include "common/ActivitySteps.h"
#include "common/Helpers.h"
#include "engine/actions/Delay.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using engine::BlendFunc;
using engine::Vec2;

namespace {

// Turns finger moves into paint, erasure or gum on a render texture. onTouchesMoved stores the
// current and previous points in layer space, then strokeMove checks the area gates, opens the
// canvas and has drawStep handle each accepted point of the segment. Button handlers choose tool_
// and adjust the brush beforehand, while blend modes are picked per step. brush_ carries the
// shared look: stamp copies it, so colour, opacity, scale and blending must be set before a stamp
// is laid. Sound ids and a delay action on the background keep the effects from piling up.
constexpr BlendFunc kPaint{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
// Goes on the canvas's display sprite while erasing: the source is weighted by its own alpha,
// whereas kPaint takes the source colours at full weight.
constexpr BlendFunc kShowErased{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
// The brush adds no colour of its own and only scales down what is there: under a brush pixel of
// alpha 1 nothing remains, under alpha 0.5 half remains.
constexpr BlendFunc kErase{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
constexpr Vec2 kOffCanvas{100000, 100000};
constexpr Vec2 kGumStampOffset{-75, 50};
constexpr float kGumBottleLift = 65;
// Out of 255, so one stamp covers less than one percent and the gum builds up only where many
// stamps overlap.
constexpr uint8_t kGumOpacity = 2;

bool drawsOnCanvas(int tool) {
    return tool == TattooTool::Eraser || tool == TattooTool::Pen || tool == TattooTool::Gum;
}

}  // namespace

// The canvas is centred on half its own size, and strokeMove hands layer points to the brush
// unchanged, so size and position must be altered together. The brush and the stamp are never
// added as children; they are kept alive by their Retained members and appear only where drawInto
// visits them.
void TattooDrawScene::addCanvas() {
    canvas_ = engine::RenderTexture::create(768, 1024);
    if (canvas_) {
        canvas_->setPosition(384, 512);
        addChild(canvas_.get(), 10);
    }
    brush_ = engine::Sprite::create(tattoo::kBrushPicture);
    stamp_ = engine::Sprite::create(tattoo::kBrushPicture);
    if (brush_) {
        // The factor 0.3 matches the three tenths that strokeTenths_ starts with.
        brush_->setScale((sx_ + sy_) / 2 * 0.3f);
        brush_->setColor({255, 0, 0});
    }
}

// In My Tattoos a move first drags or pinches the design and then still goes through strokeMove,
// where tool_ decides whether anything is drawn. A grabbed text ends the move early, so dragging
// it leaves no marks.
void TattooDrawScene::onTouchesMoved(const std::vector<engine::Touch*>& touches,
                                     engine::Event* /*event*/) {
    if (touches.empty()) {
        return;
    }
    current_ = toNodeSpace(touches.front()->location());
    previousPoint_ = toNodeSpace(touches.front()->previousLocation());
    if (mode_ == TattooMode::MyTattoos) {
        dragDesign(touches);
    } else if (mode_ == TattooMode::MyText && textGrab_) {
        dragText();
        return;
    }
    strokeMove();
}

void TattooDrawScene::onTouchesEnded(const std::vector<engine::Touch*>& touches,
                                     engine::Event* /*event*/) {
    if (touches.empty()) {
        return;
    }
    // Overwritten with the point of the lift, which the hit test at the end uses.
    lastTouchDown_ = toNodeSpace(touches.front()->location());
    engine::log("Touch End");
    engine::log("x : %f y : %f", lastTouchDown_.x, lastTouchDown_.y);
    tattoo::stopEffect(drawSoundId_);
    textGrab_ = false;
    setNavigationVisible(true);
    // Ending a pinch re-arms the one-finger drag, which dragDesign refuses while the state is
    // kPinching.
    if (mode_ == TattooMode::MyTattoos && designDragState_ == kPinching) {
        designDragState_ = kDragReady;
    }
    if (tool_ == TattooTool::Gum) {
        if (gumBottle_) {
            gumBottle_->setPosition(5000, 5000);
        }
        if (gum_) {
            gum_->setNormalImage(tattoo::kGumButtonPicture);
            gum_->setSelectedImage(tattoo::kGumButtonPicture);
        }
        // One lift uses up the gum: GumFinished (100) lies above LastDrawingTool (49) and has no
        // case in drawStep, so later moves draw nothing until a tool is chosen again.
        tool_ = TattooTool::GumFinished;
    }
    // The parked sprite has no size, so no lift ever captures from here.
    if (hits(offscreen_, lastTouchDown_)) {
        screen_short();
    }
}

// The gates run from cheap to costly: a point outside the stroke gate changes nothing at all, and
// a gum point outside its area returns before the bottle moves or the canvas is opened.
void TattooDrawScene::strokeMove() {
    if (!TattooRules::inStrokeGate(current_)) {
        return;
    }
    if (tool_ <= TattooTool::LastDrawingTool) {
        setNavigationVisible(false);
        pulseDone();
    }
    if (tool_ == TattooTool::Pen) {
        setNavigationVisible(false);
        // The id doubles as a flag: while it is nonzero no second pencil sound starts, and the
        // timer below sets it back to 0.
        if (penSoundId_ == 0) {
            penSoundId_ = playSoundFile(tattoo::kPencilSound);
            // The pencil sound is cut short and may start again on a later move.
            tattoo::runAfter(gumBottle_, 0.7f, [this] {
                tattoo::stopEffect(penSoundId_);
                penSoundId_ = 0;
            });
        }
    }
    if (tool_ == TattooTool::Gum) {
        setNavigationVisible(false);
        if (!TattooRules::inGumArea(current_)) {
            return;
        }
        if (gumBottle_) {
            gumBottle_->setPosition(current_.x, current_.y + kGumBottleLift);
        }
        // Same flag scheme as the pencil, but the sound is left to play out; after one second a
        // further move may start it again.
        if (gumSoundId_ == 0) {
            gumSoundId_ = playSoundFile(tattoo::kGumSound);
            tattoo::runAfter(gumBottle_, 1.0f, [this] { gumSoundId_ = 0; });
        }
    }
    // Cleared only once the gates are passed, so a rejected move leaves the previous move's points
    // in place.
    lastStamps_.clear();
    engine::Renderer* renderer = engine::Renderer::current();
    if (!canvas_ || !brush_ || !renderer) {
        return;
    }
    // begin and end enclose the whole loop because drawStep and stamp merely draw and rely on the
    // canvas being open already.
    canvas_->begin();
    for (Vec2 p : TattooRules::strokeSteps(current_, previousPoint_)) {
        if (TattooRules::inStampArea(p)) {
            drawStep(p);
        }
    }
    canvas_->end();
    renderer->render();
}

// Runs on each drawing move, so the pulse starts only when the button has no action; otherwise the
// pulses would stack up.
void TattooDrawScene::pulseDone() {
    setNodeVisible(done_, true);
    if (done_ && done_->runningActionCount() == 0) {
        tattoo::pulseForever(done_, 0.9f, 1.0f, 0.5f);
    }
}

void TattooDrawScene::drawStep(Vec2 p) {
    brush_->setPosition(p);
    // The background's delay serves as a timer: while it runs, further steps start no new draw
    // sound. onTouchesEnded stops the sound through the id kept here.
    if (drawsOnCanvas(tool_) && background_ && background_->runningActionCount() == 0) {
        drawSoundId_ = playSoundFile(tattoo::kDrawSound);
        background_->runAction(engine::Delay::create(2.37f));
    }
    // Eraser and pen each draw brush and stamp on the same spot, which strengthens soft edges: at
    // a brush alpha of 0.5 the pen reaches 0.75 coverage and the eraser leaves 0.25.
    switch (tool_) {
        case TattooTool::Eraser:
            canvas_->displaySprite()->setBlendFunc(kShowErased);
            brush_->setBlendFunc(kErase);
            drawInto(brush_.get());
            lastStamps_.push_back(p);
            stamp(p);
            break;
        case TattooTool::Pen:
            canvas_->displaySprite()->setBlendFunc(kPaint);
            brush_->setBlendFunc(kPaint);
            drawInto(brush_.get());
            lastStamps_.push_back(p);
            stamp(p);
            break;
        case TattooTool::Gum:
            brush_->setOpacity(kGumOpacity);
            canvas_->displaySprite()->setBlendFunc(kPaint);
            brush_->setBlendFunc(kPaint);
            // Only the stamp lands on the canvas, up and to the left of the finger.
            brush_->setPosition(kOffCanvas);
            drawInto(brush_.get());
            // For a finger at (400, 500) the gum lands at (325, 550), while the bottle sits at
            // (400, 565).
            stamp(p + kGumStampOffset);
            // tapeDoneBtn reads this to tell the closing Done from the first one; a single stamp
            // is enough.
            gumApplied_ = kGumApplied;
            break;
        default:
            break;
    }
}

void TattooDrawScene::drawInto(engine::Node* node) {
    if (engine::Renderer* renderer = engine::Renderer::current()) {
        node->visit(*renderer, engine::AffineTransform::identity(), 0);
    }
}

// A copy of the brush at one point; one sprite is reused for every stamp.
void TattooDrawScene::stamp(Vec2 at) {
    if (!stamp_) {
        return;
    }
    // Copied afresh each time because the tools, the size buttons and tap_clear change the brush
    // between stamps.
    stamp_->setColor(brush_->color());
    stamp_->setOpacity(brush_->opacity());
    stamp_->setScale(brush_->scaleX(), brush_->scaleY());
    stamp_->setBlendFunc(brush_->blendFunc());
    stamp_->setPosition(at);
    drawInto(stamp_.get());
    lastStamps_.push_back(at);
}

// Clearing is a single erase stamp with the brush enlarged 150 times at the window's centre. The
// selected tool stays as it was, and the brush position left behind does not matter, since
// drawStep sets it before drawing.
void TattooDrawScene::tap_clear() {
    TapButtonSound();
    if (!canvas_ || !brush_) {
        return;
    }
    const engine::Size w = engine::Director::instance().windowSize();
    const float s = (sx_ + sy_) / 2;
    brush_->setScale(s * 150);
    brush_->setPosition(w.width / 2, w.height / 2);
    canvas_->begin();
    canvas_->displaySprite()->setBlendFunc(kShowErased);
    brush_->setBlendFunc(kErase);
    drawInto(brush_.get());
    canvas_->end();
    brush_->setScale(s * 0.4f);
}

void TattooDrawScene::tapeEraserBtn() {
    if (!tattoo::isAvailable(eraser_)) {
        return;
    }
    tintTools(eraser_, false);
    TapButtonSound();
    engine::log("Eraser Button Clicked");
    // Only the choice is stored here; drawStep sets the erasing blend modes at each step.
    tool_ = TattooTool::Eraser;
}

void TattooDrawScene::tapeGumBtn() {
    engine::log("Gum button clicked");
    // An opacity of 254 looks the same as 255 but marks the button as busy, so quick taps within
    // half a second make one sound. The gum itself is selected on each tap regardless.
    if (gum_ && gum_->opacity() == kIdle) {
        gum_->setOpacity(kBusy);
        TapButtonSound();
        tattoo::runAfter(this, 0.5f, [this] { gum_->setOpacity(kIdle); });
    }
    if (gum_) {
        gum_->setNormalImage(tattoo::kGumInUsePicture);
        gum_->setSelectedImage(tattoo::kGumInUsePicture);
    }
    tool_ = TattooTool::Gum;
    if (brush_) {
        brush_->setColor({255, 255, 0});
        brush_->setScale((sx_ + sy_) / 2 * 7);
    }
}

void TattooDrawScene::zoomMenuBtn_1() {
    stepStrokeSize(+1);
}

void TattooDrawScene::zoomMenuBtn_2() {
    stepStrokeSize(-1);
}

void TattooDrawScene::stepStrokeSize(int delta) {
    TapButtonSound();
    const float s = (sx_ + sy_) / 2;
    tattoo::pressOnce(delta > 0 ? strokePlus_ : strokeMinus_, s * 0.9f, s);
    // In text mode the same two buttons size the text and leave the brush alone. Above the largest
    // shown size only the stored number changes and the label keeps its last size.
    if (mode_ == TattooMode::MyText) {
        fontSize_ = TattooRules::stepFontSize(fontSize_, delta);
        if (fontSize_ <= TattooRules::kLargestShownFontSize && label_) {
            label_->setFontSize(static_cast<float>(fontSize_));
        }
        if (delta > 0) {
            engine::log("Text Size is :: %d", fontSize_);
        }
        return;
    }
    applyStrokeTenths(TattooRules::stepStrokeTenths(strokeTenths_, delta));
}

void TattooDrawScene::applyStrokeTenths(int tenths) {
    strokeTenths_ = tenths;
    if (brush_) {
        // With sx_ and sy_ at 1, 12 tenths give a brush scale of 1.2.
        brush_->setScale((sx_ + sy_) / 2 * static_cast<float>(tenths) / 10.0f);
    }
}
