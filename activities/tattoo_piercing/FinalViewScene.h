#pragma once

#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class KeyListener;
class Scene;
class Sprite;
class Touch;
enum class KeyCode;
}  // namespace engine
enum class Activity;
class ParticleSetup;

// The tattoo chain's last scene: the tattoo captured in the studio ("Image_Save.png") on the
// chosen body part, moved with one finger and turned and resized with two; a completion
// celebration plays on entry.
class FinalViewScene : public engine::Layer {
  public:
    static constexpr int kDragReady = 50;
    static constexpr int kTwoFingers = 10;

    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static FinalViewScene* create();
    bool init() override;

    void EnableKeyBack(float dt);
    // Nothing reaches these.
    void home();
    void DisableKeyBack();

    engine::Sprite* levelButton() const { return level_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* body() const { return body_; }
    // Null when the captured picture could not be loaded.
    engine::Sprite* tattooSprite() const { return tattoo_; }
    ParticleSetup* celebration() const { return celebration_; }
    engine::KeyListener* keyListener() const { return keyListener_; }
    int dragMode() const { return dragMode_; }
    float minimumScale() const { return minScale_; }
    float maximumScale() const { return maxScale_; }

  private:
    void addPictures();
    void listenToInput();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void leave(engine::Sprite* button, Activity target);
    void turnAndResize(const std::vector<engine::Touch*>& touches);
    void setButtonsShown(bool shown);

    engine::KeyListener* keyListener_ = nullptr;
    ParticleSetup* celebration_ = nullptr;
    engine::Sprite* level_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* tattoo_ = nullptr;

    int dragMode_ = 0;
    engine::Size window_;
    float sx_ = 1;
    float sy_ = 1;
    float previousAngle_ = 0;
    float currentAngle_ = 0;
    float maxScale_ = 0;
    float minScale_ = 0;
};
