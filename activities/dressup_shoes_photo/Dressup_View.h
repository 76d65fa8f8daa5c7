#pragma once

#include <array>
#include <vector>

#include "common/ShareCaptureHost.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Slider;
class Sprite;
class Touch;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;
class SpriteWithHue;

// The dress-up activity's celebration layer.
extern ParticleSetup* Particledressup;
// The category shown: 1 hair, 2 earrings, 3 necklace, 4 bracelet, 5 dress, 6 socks, 7 shoes.
extern int WhichPanel;
// Steps of the thumbnail pages since the last category switch; nothing reads it.
extern int Counter;

// Dress-up: seven outfit categories with ten thumbnails each, a hue slider for the worn item,
// the girl dressed from the look record, a done button that ends the dressing and a share button.
class Dressup_View : public engine::Layer, public ShareCaptureHost {
  public:
    static constexpr int kCategoryCount = 7;
    static constexpr int kItemCount = 10;

    static engine::Scene* scene();
    bool init() override;

    void setKeyPadTouch(float dt);
    void StartingVocal(float dt);
    void TouchEnable(float dt);
    void PanelEntryEffect();
    void createThumb();
    void LeftPanelTap();
    void UpBtnWork();
    void DownBtnWork();
    void ShareEnable(float dt);
    void stopMultiClickOnSharing(float dt);

    // The hue slider's target: tints the current category's worn item and stores the hue.
    void valueChanged(engine::Slider* sender);
    // Each wears or removes the item its category's memory field names.
    void HairAction();
    void EyeringAction();
    void NeclessAction();
    void BresletAction();
    void DressAction();
    void SoksAction();
    void ShoesAction();
    // Finishes the last wear: the worn picture, then an event burst on it.
    void ChangeAllObject(float dt);
    void LevelDone(float dt);
    void RandomApprecition();
    void RandomEnable(float dt);

    // Categories and items are numbered from 1; a number out of range gives null.
    engine::Sprite* categoryButton(int category) const;
    engine::Sprite* panel(int category) const;
    engine::Sprite* thumb(int category, int item) const;
    SpriteWithHue* worn(int category) const;
    SpriteWithHue* flyingCopy(int category) const;
    engine::Slider* slider() const { return slider_; }
    engine::Sprite* background() const { return background_; }
    engine::Sprite* upArrow() const { return upArrow_; }
    engine::Sprite* downArrow() const { return downArrow_; }
    // The settings panel's view of the scene.
    int hostWhichLevel() const override { return 4; }
    std::vector<engine::Node*> shareHiddenNodes() const override;
    engine::Node* settingPanelMovingNode() const override;

    engine::Sprite* doneButton() const { return done_; }
    engine::Sprite* shareButton() const { return share_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* leftLens() const { return lenses_[0]; }
    engine::Sprite* rightLens() const { return lenses_[1]; }
    SpriteWithHue* hat() const { return hat_; }
    engine::Sprite* blush() const { return blush_; }
    engine::Sprite* eyeShadow() const { return eyeShadow_; }
    engine::Sprite* lips() const { return lips_; }
    engine::Sprite* lashes() const { return lashes_; }
    bool isDone() const { return doneFlag_; }
    int firstWearCount() const { return firstWearCount_; }

  private:
    struct Outfit {
        engine::Sprite* panel = nullptr;
        engine::Sprite* button = nullptr;
        std::array<engine::Sprite*, kItemCount> thumbs{};
        SpriteWithHue* worn = nullptr;
        SpriteWithHue* flying = nullptr;
        int currentItem = 0;
        int wearFlag = 0;
        bool firstWear = false;
    };

    void addBackdrop();
    void addButtons();
    void addSlider();
    void addCategoryButtons();
    void addPanelsAndArrows();
    void addFigure();
    void addFace();
    void addPair(int category);
    void dressFromLook();
    void addHeadwear();
    void startRememberedSways();
    void listenToInput();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void refreshTouchPoints(engine::Touch* touch);
    void followWithLenses();
    void resetLenses();

    void navigate();
    void goNext();
    void goPrevious();
    void goHome();
    void leaveSteps(engine::Sprite* button);
    bool switchCategory();
    void setSliderForCategory(int category);
    bool pageArrows();
    bool arrowUsable(const engine::Sprite* arrow) const;
    void showPage(int first, bool firstPage);
    void doneOrShare();
    void finishDressing();
    void share();
    void capturePicture();
    void tapThumbnails();
    bool thumbnailTaken(int category, int item);

    void categoryAction(int category);
    void wear(int category, int item);
    void takeOff(int category);
    void sway(int category, int item);
    void stillThumb(int category, int item);
    void fly(int category);

    Outfit& outfit(int category) { return outfits_[category - 1]; }
    const Outfit& outfit(int category) const { return outfits_[category - 1]; }

    engine::Sprite* background_ = nullptr;
    engine::Sprite* leftPanel_ = nullptr;
    engine::Sprite* upArrow_ = nullptr;
    engine::Sprite* downArrow_ = nullptr;
    engine::Sprite* done_ = nullptr;
    engine::Sprite* share_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::Layer* figure_ = nullptr;
    engine::Sprite* lips_ = nullptr;
    engine::Sprite* lashes_ = nullptr;
    std::array<engine::Sprite*, 2> lenses_{};
    SpriteWithHue* hat_ = nullptr;
    engine::Sprite* blush_ = nullptr;
    engine::Sprite* eyeShadow_ = nullptr;
    std::array<Outfit, kCategoryCount> outfits_{};

    engine::Vec2 touchPoint_;
    std::array<engine::Vec2, kCategoryCount> panelPoints_{};
    int firstWearCount_ = 0;
    bool appreciationLock_ = false;
    bool doneFlag_ = false;
    bool shareLock_ = false;
    bool shareGuard_ = false;
    // The category the pending ChangeAllObject finishes.
    int changeCategory_ = 0;
};
