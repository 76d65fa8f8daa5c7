// Dressup_View: the ways out, the category buttons and thumbnail pages, done and share.

#include <array>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "activities/dressup_shoes_photo/Dressup_ViewCatalog.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/NodePicture.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"

using dressup::Category;
using dressup::category;
using dressup::categoryButtonPosition;
using dressup::isCategory;
using dressup::kArrowX;
using dressup::kHair;
using dressup::kPanelX;
using dressup::kParkX;
using dressup::scaled;
using engine::Vec2;

namespace {

// The name is fixed, so every share writes to the same path.
constexpr const char* kSharedPicture = "Image_Save.png";
// Marks the thumbnails' page scaling, so a page that is hidden again stops growing.
constexpr int kPageScaleTag = 5101;

engine::Size window() {
    return engine::Director::instance().windowSize();
}

// The node jumps to the position after the delay; it does not slide. Calls on one node run side by
// side, so the one with the longest delay decides where it ends up.
void placeAfter(engine::Node* node, float delay, Vec2 position) {
    if (node) {
        node->runAction(engine::Sequence::create(
            {engine::Delay::create(delay), engine::Place::create(position)}));
    }
}

// The scene's tap pulse: an eased grow to 1.1 times the scale and back.
void tapPulse(engine::Node* node, float sx, float sy) {
    // The scales are absolute, so the node ends at sx, sy whatever scale it had before: with 0.8
    // it grows to 0.88 and returns to 0.8, in half a second altogether.
    if (node) {
        node->runAction(engine::Ease::create(
            engine::EaseKind::BackInOut,
            engine::Sequence::create({engine::ScaleTo::create(0.25f, 1.1f * sx, 1.1f * sy),
                                      engine::ScaleTo::create(0.25f, sx, sy)})));
    }
}

}  // namespace

// Navigation

void Dressup_View::navigate() {
    // An else-if chain, so one touch can take at most one way out.
    if (hits(next_, touchPoint_)) {
        goNext();
    } else if (hits(previous_, touchPoint_)) {
        goPrevious();
    } else if (hits(home_, touchPoint_)) {
        goHome();
    }
}

void Dressup_View::goNext() {
    leaveSteps(next_);
    inputOffForLeaving();
    PrenextCount = 3;
    replaceWithRoundFade(0.6f, Activity::Photoshoot);
}

void Dressup_View::goPrevious() {
    leaveSteps(previous_);
    inputOffForLeaving();
    PrenextCount = 2;
    replaceWithRoundFade(0.6f, Activity::MakeUp);
}

// Unlike the other two ways out, this one leaves PrenextCount as it is.
void Dressup_View::goHome() {
    leaveSteps(home_);
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
    inputOffForLeaving();
}

// What every way out does before the scene is replaced.
void Dressup_View::leaveSteps(engine::Sprite* button) {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(button);
}

// Categories and pages

void Dressup_View::PanelEntryEffect() {
    // Delay and travel both grow with the number, so the buttons arrive one after another: button
    // 2 after 0.4 s, button 7 after 1.4 s. Hair is left out because addCategoryButtons has already
    // put it in place.
    for (int c = 2; c <= kCategoryCount; ++c) {
        if (engine::Sprite* button = categoryButton(c)) {
            float d = 0.1f * c;
            button->runAction(engine::Sequence::create(
                {engine::Delay::create(d), engine::MoveTo::create(d, categoryButtonPosition(c))}));
        }
    }
    // The opening places differ from those LeftPanelTap uses: the panel stands 30 units above the
    // middle, and the arrows at 910 and 220 instead of 841 and 182.
    placeAfter(panel(kHair), 0.7f, Vec2(kPanelX * SX(), window().height / 2 + 30));
    placeAfter(upArrow_, 0.7f, scaled(kArrowX, 910));
    placeAfter(downArrow_, 0.7f, scaled(kArrowX, 220));
}

bool Dressup_View::switchCategory() {
    // Final mode: the category buttons are hidden and do nothing.
    if (doneFlag_) {
        return false;
    }
    for (int k = 1; k <= kCategoryCount; ++k) {
        const engine::Sprite* p = panel(k);
        // Passes over the category already shown, buttons that were not hit, and a category whose
        // panel still has a move pending.
        if (k == WhichPanel || !hits(categoryButton(k), touchPoint_) ||
            (p && p->runningActionCount() > 0)) {
            continue;
        }
        TapButtonSound();
        // Touches stay off for 0.72 s, just longer than the 0.7 s LeftPanelTap needs to bring in
        // the new panel.
        setTouchEnabled(false);
        scheduleOnce(&Dressup_View::TouchEnable, 0.72f);
        // Has to be set before LeftPanelTap, which reads it to choose the button to light and the
        // panel to show.
        WhichPanel = k;
        LeftPanelTap();
        Counter = 0;
        // LeftPanelTap goes back to the first page, so the arrows are set to match: up dimmed and
        // unusable, down ready.
        setNodeOpacity(upArrow_, 150);
        setNodeOpacity(downArrow_, 255);
        setSliderForCategory(k);
        return true;
    }
    return false;
}

void Dressup_View::LeftPanelTap() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        if (engine::Sprite* button = categoryButton(c)) {
            button->setTexture(getFormatedString("dressup_leftpanel_th%d.png", c));
        }
    }
    if (engine::Sprite* button = categoryButton(WhichPanel)) {
        button->setTexture(getFormatedString("dressup_leftpanel_th_On%d.png", WhichPanel));
        tapPulse(button, SX(), SY());
    }
    float middle = window().height / 2;
    // Every panel is parked at 0.2 s, the chosen one included, and the chosen one is then placed
    // at 0.7 s. The parking delay must stay the shorter of the two, or the new panel would end up
    // parked.
    for (Outfit& o : outfits_) {
        placeAfter(o.panel, 0.2f, Vec2(kParkX * SX(), middle));
    }
    placeAfter(upArrow_, 0.2f, scaled(kParkX, 841));
    placeAfter(downArrow_, 0.2f, scaled(kParkX, 182));
    placeAfter(panel(WhichPanel), 0.7f, Vec2(kPanelX * SX(), middle));
    placeAfter(upArrow_, 0.7f, scaled(kArrowX, 841));
    placeAfter(downArrow_, 0.7f, scaled(kArrowX, 182));
    for (int c = 1; c <= kCategoryCount; ++c) {
        for (int n = 1; n <= kItemCount; ++n) {
            if (engine::Sprite* t = thumb(c, n)) {
                // A page growth still running would overwrite the scale set on the next line.
                // Items 1 to 5 become visible and 6 to 10 get zero width; the vertical scale is
                // left alone.
                t->stopActionByTag(kPageScaleTag);
                t->setScaleX(n <= 5 ? 1.0f : 0.0f);
            }
        }
    }
}

bool Dressup_View::arrowUsable(const engine::Sprite* arrow) const {
    // A dimmed arrow sits at exactly 150 and fails the strict comparison. A running action means
    // the arrow is still pulsing or waiting to be placed, so that tap is refused too.
    return arrow && arrow->opacity() > 150 && !doneFlag_ && arrow->runningActionCount() == 0;
}

bool Dressup_View::pageArrows() {
    if (arrowUsable(upArrow_) && hits(upArrow_, touchPoint_)) {
        tapPulse(upArrow_, S(), S());
        TapSound();
        UpBtnWork();
        return true;
    }
    if (arrowUsable(downArrow_) && hits(downArrow_, touchPoint_)) {
        // This delay changes nothing on screen, but it keeps an action running on the arrow, so
        // arrowUsable refuses it for 2 s even if the up arrow lights it again sooner.
        downArrow_->runAction(engine::Delay::create(2.0f));
        tapPulse(downArrow_, S(), S());
        TapSound();
        DownBtnWork();
        return true;
    }
    return false;
}

// Dims its own arrow and lights the other, as DownBtnWork does in reverse, so taps can only
// alternate between the two pages.
void Dressup_View::UpBtnWork() {
    appreciationLock_ = true;
    scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
    setNodeOpacity(upArrow_, 150);
    setNodeOpacity(downArrow_, 255);
    showPage(1, true);
    --Counter;
}

void Dressup_View::DownBtnWork() {
    appreciationLock_ = true;
    scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
    setNodeOpacity(upArrow_, 255);
    setNodeOpacity(downArrow_, 150);
    showPage(6, false);
    ++Counter;
}

// Hides every page of every category, then grows items first..first+4 of the current one.
void Dressup_View::showPage(int first, bool firstPage) {
    for (int c = 1; c <= kCategoryCount; ++c) {
        for (int n = 1; n <= kItemCount; ++n) {
            if (engine::Sprite* t = thumb(c, n)) {
                // Without this, a thumbnail caught halfway through its growth would go on widening
                // after being hidden.
                t->stopActionByTag(kPageScaleTag);
                t->setScaleX(0);
            }
        }
    }
    // Checked before category(), which indexes without a test; with a number out of range, all
    // thumbnails simply stay hidden.
    if (!isCategory(WhichPanel)) {
        return;
    }
    const Category& cat = category(WhichPanel);
    // The pages of one category can differ: socks grow to 0.9 on the first page and 0.8 on the
    // second.
    float scaleY = firstPage ? cat.firstPageScaleY : cat.secondPageScaleY;
    for (int n = first; n < first + 5; ++n) {
        if (engine::Sprite* t = thumb(WhichPanel, n)) {
            engine::Action* grow = engine::ScaleTo::create(0.5f, 1, scaleY);
            // The tag lets showPage and LeftPanelTap stop this growth without touching other
            // actions on the thumbnail, such as a sway.
            grow->setTag(kPageScaleTag);
            t->runAction(grow);
        }
    }
}

// Done and share

void Dressup_View::doneOrShare() {
    // doneFlag_ decides which of the two buttons listens. The else keeps the tap that finishes the
    // dressing from also counting as a share.
    if (!doneFlag_ && !shareLock_ && hits(done_, touchPoint_)) {
        finishDressing();
    } else if (doneFlag_ && hits(share_, touchPoint_)) {
        share();
    }
}

// Puts the scene in its final mode. doneFlag_ does most of the work: it silences the category
// buttons and page arrows and opens the share button. Touches return after 3 s.
void Dressup_View::finishDressing() {
    shareLock_ = true;
    scheduleOnce(&Dressup_View::ShareEnable, 4.0f);
    doneFlag_ = true;
    done_->stopAllActions();
    done_->setScale(S());
    tapPulse(done_, S(), S());
    TapSound();
    setTouchEnabled(false);
    scheduleOnce(&Dressup_View::TouchEnable, 3.0f);
    // Hidden as well as shrunk, so neither the tap pulse nor a late completion pulse brings it
    // back.
    done_->setScale(0);
    done_->setVisible(false);
    if (slider_) {
        slider_->setScale(0);
    }
    setNodeVisible(share_, true);
    for (engine::Node* node : std::array<engine::Node*, 3>{upArrow_, downArrow_, leftPanel_}) {
        setNodeVisible(node, false);
    }
    for (Outfit& o : outfits_) {
        setNodeVisible(o.button, false);
        setNodeVisible(o.panel, false);
    }
    playSoundFile(dressup::kReadyLine);
    if (Particledressup) {
        Particledressup->ResetParticle(true, Vec2(0, 0), 2.0f, true);
    }
}

void Dressup_View::share() {
    // After an accepted tap, further ones are ignored for 2 s, until stopMultiClickOnSharing
    // lowers the guard.
    if (shareGuard_) {
        return;
    }
    shareGuard_ = true;
    scheduleOnce(&Dressup_View::stopMultiClickOnSharing, 2.0f);
    TapSound();
    tapPulse(share_, S(), S());
    // The picture has to be requested before the share sheet opens.
    capturePicture();
    setVisible(true);
    demoClass::Open_Share_Sheet();
}

// The dressed girl alone: the layer unscaled, without the buttons, saved as an RGB picture.
void Dressup_View::capturePicture() {
    // The done button and the slider need no place here: sharing is only reached after
    // finishDressing, which has already hidden them. All four of these are visible in final mode,
    // so they can be shown again afterwards without remembering their state.
    engine::Node* buttons[] = {share_, next_, previous_, home_};
    for (engine::Node* button : buttons) {
        setNodeVisible(button, false);
    }
    // The layer's and the running scene's scales are kept, set to 1 for the capture and put back
    // afterwards, so the picture is not stretched by the screen layout. With no running scene,
    // only the layer is handled.
    float keptX = scaleX();
    float keptY = scaleY();
    setScale(1, 1);
    engine::Scene* running = engine::Director::instance().runningScene();
    float keptSceneY = running ? running->scaleY() : 1.0f;
    if (running) {
        running->setScaleY(1);
    }
    engine::Size w = window();
    saveNodePicture(this, static_cast<int>(w.width), static_cast<int>(w.height),
                    engine::Files::instance().writablePath() + kSharedPicture);
    if (running) {
        running->setScaleY(keptSceneY);
    }
    setScale(keptX, keptY);
    for (engine::Node* button : buttons) {
        setNodeVisible(button, true);
    }
}

void Dressup_View::ShareEnable(float /*dt*/) {
    shareLock_ = false;
}

void Dressup_View::stopMultiClickOnSharing(float /*dt*/) {
    shareGuard_ = false;
}

std::vector<engine::Node*> Dressup_View::shareHiddenNodes() const {
    // Entries may be null, since a sprite that could not be created leaves a null member; whoever
    // walks the list has to allow for that.
    std::vector<engine::Node*> nodes = {done_, shareButton(), next_,       previous_,
                                        home_, upArrow(),     downArrow(), slider()};
    for (int c = 1; c <= kCategoryCount; ++c) {
        nodes.push_back(categoryButton(c));
        nodes.push_back(panel(c));
    }
    return nodes;
}

engine::Node* Dressup_View::settingPanelMovingNode() const {
    return done_;
}
