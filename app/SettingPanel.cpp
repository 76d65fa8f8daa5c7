/*
 * Runs the settings panel: a corner toggle with stop, music, sound and share buttons folded under
 * it, and optional previous and next buttons that walk through the activities. After init,
 * setSettingPanel must build the buttons before the panel can open; the position code given there
 * decides the corner and the direction of the fan. Button taps arrive in ActionOnSettingPanel,
 * which works on the shared music, effects and whichLevel globals. The parent matters throughout:
 * it is frozen before a step to another activity, can lend a node that moves aside, and is what
 * the share picture shows.
 */
#include "app/SettingPanel.h"

#include "common/ActivityList.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/ShareCaptureHost.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

namespace {

using engine::Vec2;

constexpr const char* kSharedPicture = "Image_Save.png";

engine::Size window() {
    return engine::Director::instance().windowSize();
}

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// To 0.9 S in 0.1 s and back to S in 0.1 s.
void pressEffect(engine::Node* node) {
    if (node) {
        node->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 0.9f * S()), engine::ScaleTo::create(0.1f, S())}));
    }
}

void showPicture(engine::PictureItem* item, const char* file) {
    item->setNormalImage(file);
    item->setSelectedImage(file);
}

Vec2 hostNodeSpot(float x) {
    return Vec2(x * SX(), 965 * SY() + static_cast<float>(I5_Height));
}

}  // namespace

engine::Scene* SettingPanel::scene() {
    return createSceneWithLayer<SettingPanel>();
}

bool SettingPanel::init() {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

engine::PictureItem* SettingPanel::item(int tag) const {
    // Needs the five tags from kToggle to kShare to be consecutive and in the order of the
    // pictures in setSettingPanel, because the tag is turned into an index.
    if (tag >= kToggle && tag <= kShare) {
        return items_[static_cast<size_t>(tag - kToggle)];
    }
    return tag == kPrevious ? previous_ : tag == kNext ? next_ : nullptr;
}

Vec2 SettingPanel::toggleCorner() const {
    const engine::Size w = window();
    const bool right = position_ == 2 || position_ == 3;
    return Vec2(right ? w.width - 50 * SX() + offset_ : 50 * SX(), w.height - 55 * SY());
}

void SettingPanel::setSettingPanel(bool hasPrevious, bool hasNext, int position) {
    position_ = position;
    const auto make = [this](const char* file, int tag) {
        engine::PictureItem* made = engine::PictureItem::create(
            file, file, [this](engine::MenuItem* sender) { ActionOnSettingPanel(sender); });
        if (made) {
            made->setScale(SX(), SY());
            made->setTag(tag);
        }
        return made;
    };
    static const char* const pictures[] = {"Setting_1_1.png", "Setting_2_1.png", "Setting_3_1.png",
                                           "Setting_4_1.png", "Setting_5_1.png"};
    // Built in a local array first: if one button cannot be made, items_ is left as it was and no
    // menu is created.
    std::array<engine::PictureItem*, 5> made{};
    for (size_t i = 0; i < made.size(); ++i) {
        made[i] = make(pictures[i], kToggle + static_cast<int>(i));
        if (!made[i]) {
            engine::log("SettingPanel: cannot make its buttons");
            return;
        }
        made[i]->setPosition(toggleCorner());
    }
    items_ = made;
    previous_ = hasPrevious ? make("Setting_previous-button.png", kPrevious) : nullptr;
    next_ = hasNext ? make("Setting_next-button.png", kNext) : nullptr;
    placeSteppers();

    std::vector<engine::MenuItem*> members = {item(kStop), item(kMusic), item(kSound), item(kShare),
                                              item(kToggle)};
    members.push_back(previous_);
    members.push_back(next_);
    menu_ = engine::Menu::create(members);
    menu_->setPosition(0, 0);
    addChild(menu_);

    if (music == 0) {
        showPicture(item(kMusic), "Setting_3_2.png");
    }
    if (effects == 0) {
        showPicture(item(kSound), "Setting_4_2.png");
    }
    // The closed members lie on the toggle's spot and must not take its taps.
    DisabledPanel();
    open_ = 0;
}

void SettingPanel::placeSteppers() {
    const Vec2 t = toggleCorner();
    const engine::Size box = item(kToggle)->boundingBox().size;
    const engine::Size w = window();
    if (previous_) {
        // Keeps clear of the row: in code 0 the members go down, so previous sits right of the
        // toggle; in code 1 they go right, so it sits below. With SX() at 1 and a toggle box 80
        // wide, code 0 gives x = 50 + 80 + 10 = 140, while code 4 leaves out the gap and gives
        // 130.
        switch (position_) {
            case 0:
                previous_->setPosition(t.x + box.width + 10 * SX(), t.y);
                break;
            case 1:
                previous_->setPosition(t.x, t.y - box.height - 10 * SY());
                break;
            case 2:
            case 3:
                previous_->setPosition(50 * SX(), t.y);
                break;
            case 4:
                previous_->setPosition(t.x + box.width, t.y);
                break;
            default:
                previous_->setPosition(t);
                break;
        }
    }
    if (next_) {
        // The mirrored case: left of the toggle when the members go down (code 2), below it when
        // they go left (code 3), otherwise at the right edge.
        switch (position_) {
            case 2:
                next_->setPosition(t.x - box.width - 10 * SX(), t.y);
                break;
            case 3:
                next_->setPosition(t.x, t.y - box.height - 10 * SY());
                break;
            default:
                next_->setPosition(w.width - 50 * SX() + offset_, t.y);
                break;
        }
    }
}

// Puts member k at k steps from the toggle: down for codes 0 and 2, right for 1 and 4, left for 3.
// With SX() at 1 and boxes 80 wide, member 3 in code 1 lands at x = 50 + 3 * 90 = 320. An unknown
// code gives the toggle's own corner, so the members stay folded.
Vec2 SettingPanel::fanTarget(const engine::Node* member, int k, float spacingLess) const {
    const Vec2 t = toggleCorner();
    const engine::Size box = member->boundingBox().size;
    const float n = static_cast<float>(k);
    switch (position_) {
        case 0:
        case 2:
            return Vec2(t.x, t.y - n * (box.height + 10 * SY()));
        case 1:
        case 4:
            return Vec2(t.x + n * (box.width - spacingLess + 10 * SX()), t.y);
        case 3:
            return Vec2(t.x - n * (box.width + 10 * SX()), t.y);
        default:
            return t;
    }
}

void SettingPanel::open() {
    open_ = 1;
    // The members stay disabled until EnabledPanel fires after 1 or 2 s, so they take no taps
    // during the 1 s slide.
    DisabledPanel();
    const bool quick = position_ == 0 || position_ == 2;
    scheduleOnce(&SettingPanel::EnabledPanel, quick ? 1.0f : 2.0f);
    // Opening to the right from code 4, the previous button joins the row as its fifth member.
    const bool joined = position_ == 4 && previous_;
    // Taking 5 off each step makes the longer row fit closer: with boxes 80 wide and SX() at 1 a
    // step is 85, so previous ends at 50 + 5 * 85 = 475 instead of 500.
    const float spacingLess = joined ? 5.0f : 0.0f;
    const auto fan = [this, spacingLess](engine::Node* member, int k) {
        member->runAction(
            engine::Ease::create(engine::EaseKind::BackOut,
                                 engine::MoveTo::create(1.0f, fanTarget(member, k, spacingLess))));
    };
    for (int k = 1; k <= 4; ++k) {
        fan(item(kToggle + k), k);
    }
    if (joined) {
        fan(previous_, 5);
    }
    // In code 3 the row runs left, and the node lent by the host moves to x = 265 * SX(); close
    // sends it to 620 * SX().
    engine::Node* aside = position_ == 3 ? movingHostNode() : nullptr;
    if (aside) {
        aside->runAction(engine::Ease::create(engine::EaseKind::BackOut,
                                              engine::MoveTo::create(1.0f, hostNodeSpot(265))));
    }
}

void SettingPanel::close() {
    // Closing soon after opening would otherwise let the pending EnabledPanel switch on members
    // already folded under the toggle.
    unschedule(&SettingPanel::EnabledPanel);
    TapSound();
    open_ = 0;
    for (int tag = kStop; tag <= kShare; ++tag) {
        item(tag)->setEnabled(false);
        item(tag)->runAction(engine::MoveTo::create(1.0f, toggleCorner()));
    }
    if (engine::Node* aside = movingHostNode()) {
        aside->runAction(engine::MoveTo::create(1.0f, hostNodeSpot(620)));
    }
}

const ShareCaptureHost* SettingPanel::captureHost() const {
    auto* host = dynamic_cast<const ShareCaptureHost*>(parent());
    // The host must also name the current whichLevel. A parent that is no ShareCaptureHost, or
    // that names another number, gives null, and callers then do without a node to move or
    // controls to hide.
    return host && host->hostWhichLevel() == whichLevel ? host : nullptr;
}

engine::Node* SettingPanel::movingHostNode() const {
    const ShareCaptureHost* host = captureHost();
    return host ? host->settingPanelMovingNode() : nullptr;
}

void SettingPanel::OpenSettingPanel() {
    // Only codes 0 to 3 open from here; with code 4 the panel opens by its toggle. A missing stop
    // button means setSettingPanel has not built the panel.
    if (position_ < 0 || position_ > 3 || !item(kStop)) {
        return;
    }
    item(kStop)->stopAllActions();
    item(kStop)->setScale(SX(), SY());
    open();
    if (next_) {
        // The x scale passes through zero to a negative value, so the button seems to turn over
        // and back every 0.6 s until the toggle is pressed.
        next_->runAction(engine::Forever::create(
            engine::Sequence::create({engine::ScaleTo::create(0.3f, -0.9f * SX(), 0.9f * SY()),
                                      engine::ScaleTo::create(0.3f, SX(), SY())})));
    }
}

void SettingPanel::ActionOnSettingPanel(engine::MenuItem* sender) {
    const int tag = sender->tag();
    engine::log("TAG NO : %d", tag);
    switch (tag) {
        case kToggle:
            pressEffect(sender);
            // Ends the turning started by OpenSettingPanel and undoes a scale caught midway,
            // mirrored or not.
            if (next_) {
                next_->stopAllActions();
                next_->setScale(SX(), SY());
            }
            if (open_ == 0) {
                TapSound();
                open();
            } else {
                close();
            }
            break;
        case kStop:
            pressEffect(sender);
            freezeHost();
            DisabledPanel();
            audio().stopAllEffects();
            TapSound();
            break;
        case kMusic:
            pressEffect(sender);
            if (music == 1) {
                music = 0;
                audio().setBackgroundMusicVolume(0);
                TapSound();
                showPicture(item(kMusic), "Setting_3_2.png");
            } else {
                music = 1;
                TapSound();
                audio().setBackgroundMusicVolume(1);
                showPicture(item(kMusic), "Setting_3_1.png");
            }
            break;
        case kSound:
            pressEffect(sender);
            if (effects != 1) {
                effects = 1;
                showPicture(item(kSound), "Setting_4_1.png");
                // The volume comes back before the tap sound is played; switching off stays
                // silent.
                audio().setEffectsVolume(1);
                TapSound();
            } else {
                effects = 0;
                showPicture(item(kSound), "Setting_4_2.png");
                audio().setEffectsVolume(0);
            }
            break;
        case kShare:
            if (shareGuard_) {
                break;
            }
            // Further share taps are ignored for 2 s. The timer belongs to the panel, so freezing
            // the host does not stop it.
            shareGuard_ = true;
            scheduleOnce(&SettingPanel::stopMultiClickOnSharing, 2.0f);
            sender->stopAllActions();
            pressEffect(sender);
            TapSound();
            capture();
            demoClass::Open_Share_Sheet();
            break;
        case kPrevious:
            if (!previousGuard_) {
                step(-1);
            }
            break;
        case kNext:
            if (!nextGuard_) {
                step(+1);
            }
            break;
        default:
            break;
    }
}

void SettingPanel::step(int direction) {
    const int target = whichLevel + direction;
    const ActivityList::Entry* next = ActivityList::withWhichLevel(target);
    // Past either end (or from a number outside the four) the step is refused for good.
    if (!next) {
        previousGuard_ = nextGuard_ = true;
        return;
    }
    // Returns with the guards still open, so the player can try again once the activity is ready.
    if (!ActivityList::ready(next->id, "SettingPanel", kOtherButtonSound)) {
        return;
    }
    // Both guards close together: after one accepted step, neither button may start a second scene
    // change.
    previousGuard_ = nextGuard_ = true;
    // Must come before OpenView and OpenViewPrev, which take the target from this global. From
    // here on captureHost no longer accepts a host that names the old number.
    whichLevel = target;
    freezeHost();
    pressEffect(direction < 0 ? previous_ : next_);
    audio().stopAllEffects();
    TapSound();
    DisabledPanel();
    engine::log("%s", direction < 0 ? "PREVIOUS" : "NEXT");
    if (direction < 0) {
        OpenViewPrev();
    } else {
        OpenView();
    }
}

void SettingPanel::OpenView() {
    // Tests the number that step has already moved to: going from 2 to 3 switches the host's
    // keypad off, going from 3 to 4 leaves it as it is.
    openLevel(whichLevel >= 1 && whichLevel <= 3);
}

void SettingPanel::OpenViewPrev() {
    openLevel(whichLevel >= 2 && whichLevel <= 4);
}

void SettingPanel::openLevel(bool disableKeypad) {
    const ActivityList::Entry* target = ActivityList::withWhichLevel(whichLevel);
    if (!target || !ActivityList::isBuilt(target->id)) {
        return;
    }
    auto* host = dynamic_cast<engine::Layer*>(parent());
    if (disableKeypad && host) {
        host->setKeypadEnabled(false);
    }
    replaceWithRoundFade(1.5f, ActivityList::createScene(target->id));
}

void SettingPanel::freezeHost() {
    if (engine::Node* host = parent()) {
        // Stops the host's frame update and timers, so that none of them fires while a step fades
        // to the next activity. The panel's own timers are separate and run on.
        host->unscheduleUpdate();
        host->unscheduleAllCallbacks();
    }
}

void SettingPanel::EnabledPanel(float /*dt*/) {
    for (int tag = kStop; tag <= kShare; ++tag) {
        if (engine::PictureItem* i = item(tag)) {
            i->setEnabled(true);
        }
    }
}

void SettingPanel::DisabledPanel() {
    // Leaves out the toggle, previous and next, which must keep answering while the panel is
    // closed.
    for (int tag = kStop; tag <= kShare; ++tag) {
        if (engine::PictureItem* i = item(tag)) {
            i->setEnabled(false);
        }
    }
}

void SettingPanel::ShowSettingPanel() {
    if (menu_) {
        menu_->setVisible(true);
    }
}

void SettingPanel::HideSettingPanel() {
    if (menu_) {
        menu_->setVisible(false);
    }
}

void SettingPanel::stopMultiClickOnSharing(float /*dt*/) {
    shareGuard_ = false;
}

void SettingPanel::ChangeLabelSelector() {}

std::vector<engine::Node*> SettingPanel::hostControls() const {
    const ShareCaptureHost* host = captureHost();
    return host ? host->shareHiddenNodes() : std::vector<engine::Node*>{};
}

// The host alone, unscaled and without the panel and its own controls, saved at once, so that
// the share operation's own capture is the file it hands over.
void SettingPanel::capture() {
    engine::Node* host = parent();
    engine::Renderer* renderer = engine::Renderer::current();
    engine::Scene* running = engine::Director::instance().runningScene();
    const engine::Size w = window();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(w.width), static_cast<int>(w.height));
    // Checked before anything is hidden or rescaled, so this return leaves the screen as it was.
    if (!host || !renderer || !running || !texture) {
        engine::log("SettingPanel: nothing to capture");
        return;
    }
    std::vector<engine::Node*> hidden;
    for (engine::Node* node : hostControls()) {
        // Remembers only what was visible, so a control the host had already hidden stays hidden
        // afterwards.
        if (node && node->isVisible()) {
            node->setVisible(false);
            hidden.push_back(node);
        }
    }
    texture->setPosition(w.width / 2, w.height / 2);
    const float hostScaleX = host->scaleX();
    const float hostScaleY = host->scaleY();
    const float sceneScaleY = running->scaleY();
    host->setScale(1);
    // The panel is a child of the host and would otherwise be drawn by its visit.
    setVisible(false);
    running->setScaleY(1);
    texture->begin();
    host->visit(*renderer, engine::AffineTransform::identity(), 0);
    texture->end();
    // Draws now instead of at the end of the frame, so the texture is filled before it is saved.
    renderer->render();
    host->setScale(hostScaleX, hostScaleY);
    running->setScaleY(sceneScaleY);
    if (!texture->saveToFile(kSharedPicture, true)) {
        engine::log("SettingPanel: could not save %s", kSharedPicture);
    }
    for (engine::Node* node : hidden) {
        node->setVisible(true);
    }
    setVisible(true);
}
