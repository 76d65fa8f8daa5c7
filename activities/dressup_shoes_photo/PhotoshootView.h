#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class Event;
class KeyListener;
class Scene;
class Sprite;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;

// The photoshoot: the girl rebuilt from the look record in front of a backdrop picked from four
// icons, and a camera that flashes, captures the window into "Image_Save.png" and shows the photo
// in a frame, saved again framed under the same name.
class PhotoshootView : public engine::Layer {
  public:
    static constexpr int kIconCount = 4;
    static constexpr const char* kPhotoFile = "Image_Save.png";

    // The girl's pieces, in the order they are added (their draw order at equal z).
    enum class Piece {
        EyePart1,
        LeftLens,
        RightLens,
        Body,
        EyeShadow,
        EyePart2,
        Lashes,
        Blush,
        Lips,
        Socks,
        Shoes,
        Dress,
        Hair,
        Earrings,
        Bracelet,
        Necklace,
        Hat,
        Count
    };

    static engine::Scene* createScene();
    static PhotoshootView* create();
    bool init() override;

    void EnableKeyBack(float dt);
    void Start_Vocal(float dt);
    void Timer(float dt);
    void Idle_Vocal(float dt);
    void AppreciationSound();
    void Create_PlayArea();
    void show_Photo(float dt);

    // Nothing in the game calls these.
    void DisableTouch();
    void Touch_Method(float t);
    void EnableTouch(float dt);
    void Touch_End_MovingSprite(engine::Sprite* sprite, engine::Vec2 point);
    void Tap_Sound();
    void Entry_Sound();
    void DisableKeyBack();

    engine::Sprite* piece(Piece p) const { return pieces_[static_cast<int>(p)]; }
    engine::Layer* figure() const { return figure_; }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* toggle() const { return toggle_; }
    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* flash() const { return flash_; }
    engine::Sprite* cameraArea() const { return cameraArea_; }
    engine::Sprite* cameraButton() const { return camera_; }
    // Icons are numbered 1 to 4; another number gives null.
    engine::Sprite* icon(int i) const;
    engine::Sprite* frame() const { return frame_; }
    engine::Sprite* closeButton() const { return close_; }
    engine::Sprite* photo() const { return photo_; }
    engine::TouchListener* touchListener() const { return touchListener_; }
    engine::KeyListener* keyListener() const { return keyListener_; }
    ParticleSetup* celebration() const { return celebration_; }
    int backdropIndex() const { return backdropIndex_; }
    float idleCounter() const { return idleCounter_; }
    bool isPopupOpen() const { return popupOpen_; }

  private:
    void addControls();
    void addIcons();
    void listenToInput();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool popupTouch();
    void closePhoto();
    void removeFrame();
    // What home and previous do: everything stops, input goes off, `then` runs 0.3 s later.
    void leave(engine::Sprite* button, std::function<void()> then);
    void toggleIcons();
    bool tapIcons();
    void chooseBackdrop(int i);
    void lockTouch(float seconds);
    void runLater(float delay, engine::Action* action);
    void takePhoto();
    void capture();
    void renderFramed();
    void setControlsVisible(bool visible);

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    ParticleSetup* celebration_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* toggle_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* flash_ = nullptr;
    engine::Sprite* cameraArea_ = nullptr;
    std::array<engine::Sprite*, kIconCount> icons_{};
    engine::Sprite* camera_ = nullptr;
    engine::Layer* figure_ = nullptr;
    std::array<engine::Sprite*, static_cast<int>(Piece::Count)> pieces_{};

    int backdropIndex_ = -1;
    float idleCounter_ = 0;
    uint32_t voiceId_ = 0;
    uint32_t idleVoiceId_ = 0;

    bool popupOpen_ = false;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* close_ = nullptr;
    engine::Sprite* save_ = nullptr;
    engine::Sprite* popupBackground_ = nullptr;
    engine::Sprite* photo_ = nullptr;

    engine::Vec2 touchPoint_;
    engine::Vec2 framePoint_;
};
