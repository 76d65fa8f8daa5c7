/*
 * Lays out the makeup station as one scene layer that takes touch and key input and holds its
 * nodes, the open category and the progress flags as members. Two enums number the categories and
 * the pictures of the character, and those numbers index the fixed arrays here as well as the rows
 * of the tables in MakeUpViewTables.cpp, so their order has to agree in both places. The public
 * getters only read members: they hand out raw pointers, which are null until the node in question
 * has been built, and they check no index.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/ShareCaptureHost.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
// Forward declarations are enough for types used here only through pointers. Layer and
// ShareCaptureHost are base classes and Vec2 is stored by value, so those three need their full
// headers.
class Event;
class ParticleSystem;
class Scene;
class Slider;
class Sprite;
class Touch;
// Declared without an underlying type, so it is int; the full definition must use int too or the
// two declarations clash.
enum class KeyCode;
}  // namespace engine
class ParticleSetup;
class SpriteWithHue;

// The makeup station's celebration layer while the station is shown, null otherwise.
extern ParticleSetup* particalPhase3;
// Counts the touches that ended in the makeup station; nothing reads it.
extern int tempPhase3;

// The makeup station: eight categories of ten items worn on a face drawn from the look record,
// a category strip at the bottom, a thumbnail panel on the right and a hue slider for the hair,
// the earrings and the hat.
enum class Activity;

class MakeUpView : public engine::Layer, public ShareCaptureHost {
  public:
    // Sizes the per-category arrays and the categories() table. Raising it without adding a row
    // there still compiles, because std::array fills the missing row with default values.
    static constexpr int kCategoryCount = 8;
    // Items are numbered 1 to 10, while categories count from 0.
    static constexpr int kItemCount = 10;
    static constexpr int kFacePartCount = 14;

    // The values 0 to 7 are passed around as plain ints and used as indices, so a reordering here
    // needs the same reordering of the rows in makeCategories().
    enum Category { Hair, Lenses, EyeShadow, Lashes, Blusher, Lips, Earrings, Hat };
    // The character's pictures, in draw order.
    enum FacePart {
        // Rows of faceParts() follow this order, from 0 here to 13 for HatPart. Both enums are
        // unscoped and share the class scope, so a name such as EyeShadowPart needs its suffix to
        // stay distinct from the category EyeShadow.
        EyeWhites,
        LeftLens,
        RightLens,
        Body,
        EyeShadowPart,
        EyeLiner,
        LashesPart,
        Eyebrows,
        LipsPart,
        BlusherPart,
        Frock,
        HairPart,
        EarringsPart,
        HatPart
    };

    static engine::Scene* scene();
    bool init() override;

    void createBottomPanel();
    void createCharacter();
    void createRightSidePanel();
    // The slider's value-changed target: tints the current category's item and stores the hue.
    void valueChanged(engine::Slider* sender);
    void touchOnOff(float dt);
    void keyBackTouchOnOff(float dt);
    void rightSideUpArrowSelect();
    void rightSideDownArrowSelect();
    void TouchOff();
    void zoomInZoomOut(float dt);
    void closeRightSidePanel();
    // Lenses lean towards the point (scene-layer space) inside the face region.
    void doEyeRotation(engine::Vec2 point);
    void eyeRotationEnd();

    // Wearing, voices and completion.
    void setPartical(float dt);
    void changeImageToDelayTime(engine::Sprite* sprite, float delay, const char* file);
    void setAudio(float dt);
    void appreaciation(float dt);
    void stopAppreaciation(float dt);
    void levelComplete(float dt);
    void checkAllToolComplete();

    // Read by tests and scripts.
    int currentCategory() const { return currentCategory_; }
    int stripPage() const { return stripPage_; }
    bool isAppreciationLocked() const { return appreciationLock_; }
    bool isCompleted() const { return completed_; }
    engine::Slider* hueSlider() const { return slider_; }
    engine::Sprite* facePart(FacePart part) const { return face_[part]; }
    // Takes a category from 0 and an item from 1: thumbnail(Lenses, 2) reads thumbs_[1][1]. Item 0
    // would index outside the array.
    engine::Sprite* thumbnail(int category, int item) const { return thumbs_[category][item - 1]; }
    engine::Sprite* categoryButton(int category) const { return buttons_[category]; }
    // The settings panel's view of the station.
    int hostWhichLevel() const override { return 3; }
    std::vector<engine::Node*> shareHiddenNodes() const override;

    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* leftArrow() const { return leftArrow_; }
    engine::Sprite* rightArrow() const { return rightArrow_; }
    engine::Sprite* upArrow() const { return upArrow_; }
    engine::Sprite* downArrow() const { return downArrow_; }
    engine::Layer* stripLayer() const { return stripLayer_; }
    engine::Layer* bottomLayer() const { return bottomLayer_; }
    engine::Layer* panelLayer() const { return panelLayer_; }
    engine::Layer* characterLayer() const { return characterLayer_; }
    // Only 0 and 1 are valid, and the same holds for flySprite().
    engine::ParticleSystem* sparkle(int emitter) const { return sparkles_[emitter]; }
    engine::Sprite* flySprite(int fly) const { return flies_[fly]; }

  private:
    void listenToInput();
    void addSlider();
    void addButtons();
    void addCharacterPart(FacePart part);
    void showLookOnFace();
    void applyStoredHues(bool hatOnlyWhenTinted);
    void pulseWornThumbnails();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    void navigate(engine::Vec2 point);
    void leaveFor(engine::Sprite* button, Activity next);
    void goHome();
    bool chooseCategoryAt(engine::Vec2 stripPoint);
    bool chooseCategory(int category);
    void showSliderFor(int category);
    void sendThumbnailsOut();
    void bringThumbnailsIn(int category);
    bool stepStrip(engine::Vec2 bottomPoint);
    bool stepThumbnailPage(engine::Vec2 panelPoint);
    void lockTouches(float seconds);
    void moveThumbnail(engine::Sprite* thumb, float delay, float x, engine::Vec2 scale);

    // Returns false when the touch ends early.
    bool tapThumbnailAt(engine::Vec2 panelPoint);
    void removeItem(int category);
    bool wearItem(int category, int item);
    void flyIn(int category, int item);
    void pulseWorn(int category, int item);
    bool answerWear(int category);
    void resetHue(int category);
    void setSliderShown(bool shown);
    void setSliderValue(float value);
    SpriteWithHue* hueSprite(int category) const;
    engine::Vec2 thumbnailStart(int category, int item) const;

    // The node pointers from here on start as null. The class declares no destructor, so
    // destroying the view does not delete what they point to.
    engine::Sprite* background_ = nullptr;
    std::array<engine::ParticleSystem*, 2> sparkles_{};
    std::array<engine::Sprite*, 2> flies_{};
    engine::Slider* slider_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Vec2 lastTouch_;

    engine::Layer* bottomLayer_ = nullptr;
    engine::Layer* stripLayer_ = nullptr;
    engine::Sprite* stripBackground_ = nullptr;
    engine::Sprite* leftArrow_ = nullptr;
    engine::Sprite* rightArrow_ = nullptr;
    std::array<engine::Sprite*, kCategoryCount> buttons_{};
    std::array<engine::Vec2, kCategoryCount> buttonPositions_{};
    int stripPage_ = 0;

    engine::Layer* panelLayer_ = nullptr;
    engine::Sprite* panelBackground_ = nullptr;
    engine::Sprite* upArrow_ = nullptr;
    engine::Sprite* downArrow_ = nullptr;
    std::array<engine::Layer*, kCategoryCount> thumbLayers_{};
    std::array<std::array<engine::Sprite*, kItemCount>, kCategoryCount> thumbs_{};

    engine::Layer* characterLayer_ = nullptr;
    std::array<engine::Sprite*, kFacePartCount> face_{};
    engine::Vec2 leftLensRest_;
    engine::Vec2 rightLensRest_;

    // The starting value 0 is also Hair, so this number alone cannot tell whether a category has
    // been chosen yet.
    int currentCategory_ = 0;
    bool panelOpen_ = false;

    uint32_t voiceId_ = 0;
    int voiceType_ = 0;
    bool appreciationLock_ = false;
    // Has seven slots, 0 to 6 for Hair to Earrings. Hat is 7 and has no slot, so code that indexes
    // by category must leave it out; categoryDone_ below covers all eight.
    std::array<bool, kCategoryCount - 1> firstWear_{};
    std::array<bool, kCategoryCount> categoryDone_{};
    bool completed_ = false;
    int sparklePart_ = 0;
};
