/*
 * Holds the state and the interface of a layer that takes one piercing from the tool tray to the
 * decoration stage. The touch handlers record where the finger is and which tool it carries, then
 * pass control to the step methods, which share that state through the fields. Node pointers start
 * null and are filled as the scene is built, so code using them has to accept null. The accessors
 * expose the same state read-only, with numbered items checked for range.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "activities/tattoo_piercing/PlayareaRules.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class KeyListener;
class ParticleSystem;
class ProgressBar;
class Scene;
class Sprite;
class Touch;
class TouchListener;
// An enum class declared without a type has int underneath, so it can be passed by value here
// without its list of values. The same holds for Activity below.
enum class KeyCode;
}  // namespace engine
class ParticleSetup;
class VekGestureSprite;
enum class Activity;

// The piercing procedure for the kind picked on the carousel: tools dragged one at a time from
// the tray onto the body, then, in place, the decoration stage with its rings and tattoos.
class Playarea : public engine::Layer {
  public:
    // Sizes the four decoration arrays and is the upper limit in their accessors, so the count is
    // changed here and nowhere else in the class.
    static constexpr int kDecorationCount = 7;

    static engine::Scene* scene();
    // Reads PHASE_NO, so the choice must be stored before the scene is created; a number that is
    // not a known kind builds the body piercing. Returns false when the base layer fails to start.
    bool init() override;
    // The decoration stage's completion check; scheduled from Setup_Decorate until it fires.
    void update(float dt) override;

    // Takes the spot to point at; the arrow itself hovers 100 scaled units above it. A new call
    // replaces the previous hint.
    void Show_Hint(engine::Vec2 point);
    void Reset_Hint();
    void EnableKeyBack(float dt);

    void Change_Black_Dot();
    void Setup_Cotton_Gun_1();
    void Setup_Cotton_Gun_2();
    void Play_Vocal_Sad();
    void Play_Vocal_Happy();
    void Reset_Vocal(float dt);
    void Setup_Decorate();

    // Nothing in the game calls these.
    void Lang_Button_Action();
    void Minigame_Button_Action();
    void TouchOff();
    void TouchOn();
    void SettingShow();
    void SettingHide();
    void DisableKeyBack();

    int kind() const { return kind_; }
    int currentTool() const { return currentTool_; }
    // The tool in the hand, or -1 between drags; currentTool() is the one whose turn it is, held
    // or not.
    int draggedTool() const { return draggedTool_; }
    bool isDragging() const { return dragging_; }
    bool isDecorating() const { return decorationMode_; }
    int decorationCategory() const { return decorationCategory_; }
    bool ringChosen() const { return ringChosen_; }
    bool tattooChosen() const { return tattooChosen_; }
    bool gunFired() const { return gunFired_; }
    bool cottonHeld() const { return cottonHeld_; }
    const piercing::CottonSpots& cottonSpots() const { return cottonSpots_; }
    bool happyVoiceLocked() const { return happyVoiceLock_; }
    engine::Vec2 parkingPoint() const { return parkingPoint_; }
    engine::Vec2 bloodSpot() const { return bloodSpot_; }

    // Tray entries by tool index 0 to 6; another index gives null.
    engine::Sprite* toolIcon(int tool) const;
    engine::Sprite* toolInHand(int tool) const;
    engine::Sprite* slotMarker(int tool) const;
    engine::Sprite* background() const { return background_; }
    engine::Sprite* previousButton() const { return previousButton_; }
    engine::Sprite* levelButton() const { return levelButton_; }
    engine::Sprite* nextButton() const { return nextButton_; }
    engine::Sprite* replayButton() const { return replayButton_; }
    engine::Sprite* bowl() const { return bowl_; }
    engine::Sprite* swipeArrow() const { return swipeArrow_; }
    engine::ProgressBar* swipeBar() const { return swipeBar_; }
    engine::Sprite* hintArrow() const { return hintArrow_; }
    // Spots 1 to 4.
    engine::Sprite* cottonSpot(int spot) const;
    engine::Sprite* dot() const { return dot_; }
    engine::Sprite* targetRing() const { return targetRing_; }
    engine::Sprite* cottonRing() const { return cottonRing_; }
    engine::Sprite* cotton() const { return cotton_; }
    engine::Sprite* blood() const { return blood_; }
    engine::Sprite* stretchedSkin() const { return stretchedSkin_; }
    engine::ProgressBar* skinBar() const { return skinBar_; }
    engine::ProgressBar* holeBar() const { return holeBar_; }
    engine::Sprite* gunPart1() const { return gunPart1_; }
    engine::Sprite* gunPart2() const { return gunPart2_; }
    engine::ParticleSystem* heartBurst() const { return heartBurst_; }
    engine::ParticleSystem* cottonSparkle() const { return cottonSparkle_; }
    engine::ParticleSystem* decorationSparkle() const { return decorationSparkle_; }
    // Decoration items 1 to 7.
    engine::Sprite* ringThumbnail(int k) const;
    engine::Sprite* tattooThumbnail(int k) const;
    engine::Sprite* ringPicture(int k) const;
    VekGestureSprite* tattooSticker(int k) const;
    engine::Sprite* ringCategoryButton() const { return ringCategory_; }
    engine::Sprite* tattooCategoryButton() const { return tattooCategory_; }
    ParticleSetup* celebration() const { return celebration_; }
    engine::KeyListener* keyListener() const { return keyListener_; }

  private:
    // Build.
    void buildKind();
    void buildSkin();
    void buildBars();
    void buildGun();
    void buildTray();
    void buildButtons();
    void buildSwipe();
    void buildSpots();
    void buildParticles();

    // Touches.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    engine::Vec2 layerPoint(const engine::Touch* touch) const;
    void pickTool();
    // Expects a drag in progress, as it works on draggedTool_ and resets it at the end.
    void putToolBack();
    bool allIconsVisible() const;
    void tryButtons();
    void leaveByRoundFade(engine::Sprite* button, Activity target);
    void setButtonsVisible(bool visible);

    // Steps.
    void handOver(int next);
    // The touch handlers call these three with draggedTool_: pickUp once the drag state is set,
    // moveTool on each move after the picture has followed the finger, and releaseTool on the lift
    // before the state is cleared.
    void pickUp(int tool);
    void moveTool(int tool);
    void releaseTool(int tool);
    void spinTargetRing(float interval);
    void stopTargetRing();
    void moveMarker();
    void moveTweezers();
    void cottonSound();
    void cottonSpotsStep();
    void completeCotton();
    void moveClamp();
    void moveNeedle();
    void moveGun();
    void snapGun();
    void swipeTest();
    void fireGun();
    void finishGun();
    void moveTissue();
    void wipeBlood();
    void stopToolSound(uint32_t& id);
    void runLater(float delay, std::function<void()> then);

    // Decoration.
    void buildDecorations();
    // Called when a finger goes down in the decoration stage, with touchPoint_ already updated; it
    // takes the place of the tool pick.
    void chooseDecoration();
    void chooseRing(int k);
    void chooseTattoo(int k);
    void showRingThumbnails(bool rings);
    int decorationZ() const;

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    ParticleSetup* celebration_ = nullptr;
    // The checked copy of PHASE_NO, used for the layout lookups so that they agree even if the
    // global changes later.
    int kind_ = piercing::kBody;

    engine::Sprite* background_ = nullptr;
    // Built for the body piercing; for the ear and the nose this and skinBar_ stay null.
    engine::Sprite* stretchedSkin_ = nullptr;
    engine::ProgressBar* skinBar_ = nullptr;
    engine::ProgressBar* holeBar_ = nullptr;
    engine::Sprite* dot_ = nullptr;
    engine::Sprite* targetRing_ = nullptr;
    engine::Sprite* cottonRing_ = nullptr;
    engine::Sprite* cotton_ = nullptr;
    // Both parts stay null for a kind whose layout names no gun.
    engine::Sprite* gunPart1_ = nullptr;
    engine::Sprite* gunPart2_ = nullptr;
    engine::Sprite* blood_ = nullptr;
    std::array<engine::Sprite*, piercing::kToolCount> slotMarkers_{};
    // Visibility and opacity mean different things here: a hidden icon is in the hand, a dimmed
    // one is not yet available.
    std::array<engine::Sprite*, piercing::kToolCount> icons_{};
    // Same index as icons_. These sprites are moved between the finger and parkingPoint_ and not
    // shown or hidden.
    std::array<engine::Sprite*, piercing::kToolCount> inHand_{};
    engine::Sprite* previousButton_ = nullptr;
    engine::Sprite* levelButton_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* replayButton_ = nullptr;
    engine::Sprite* bowl_ = nullptr;
    engine::Sprite* swipeArrow_ = nullptr;
    engine::ProgressBar* swipeBar_ = nullptr;
    engine::Sprite* hintArrow_ = nullptr;
    std::array<engine::Sprite*, 4> spotSprites_{};
    engine::ParticleSystem* heartBurst_ = nullptr;
    engine::ParticleSystem* cottonSparkle_ = nullptr;
    engine::ParticleSystem* decorationSparkle_ = nullptr;

    std::array<engine::Sprite*, kDecorationCount> ringThumbnails_{};
    std::array<engine::Sprite*, kDecorationCount> tattooThumbnails_{};
    std::array<engine::Sprite*, kDecorationCount> ringPictures_{};
    std::array<VekGestureSprite*, kDecorationCount> tattooStickers_{};
    engine::Sprite* ringCategory_ = nullptr;
    engine::Sprite* tattooCategory_ = nullptr;

    int currentTool_ = kMarker;
    // Valid together with dragging_: both are set in pickTool and cleared in putToolBack.
    int draggedTool_ = -1;
    bool dragging_ = false;
    // In layer coordinates. It is the finger's own position on touch and lift, but 70 units higher
    // during the moves of a drag.
    engine::Vec2 touchPoint_;
    // Kept until the lift, because a button press is judged by both ends of the touch.
    engine::Vec2 touchDownPoint_;
    engine::Vec2 previousPoint_;
    // Far outside the visible area, so a visible sprite left here cannot be seen.
    engine::Vec2 parkingPoint_{10000, 10000};
    // Filled from the layout by buildKind, which therefore has to run before the blood sprite is
    // created.
    engine::Vec2 bloodSpot_;

    bool cottonHeld_ = false;
    piercing::CottonSpots cottonSpots_;
    // Goes back to 0 with each new touch outside the decoration stage, so progress does not carry
    // over from one touch to the next.
    float cottonFinished_ = 0;
    bool toolSoundPlaying_ = false;
    uint32_t cottonSoundId_ = 0;
    uint32_t tissueSoundId_ = 0;
    // Set when a touch lands on the swipe arrow and did not pick up a tool.
    bool swipeStarted_ = false;
    bool gunFired_ = false;
    bool happyVoiceLock_ = false;

    // While true, a touch chooses a decoration, moves are ignored, and a lift does nothing beyond
    // testing the buttons.
    bool decorationMode_ = false;
    bool ringChosen_ = false;
    bool tattooChosen_ = false;
    int decorationCategory_ = 0;
    bool completionArmed_ = true;
};
