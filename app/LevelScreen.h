#pragma once

#include <array>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class KeyListener;
class Scene;
class Sprite;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;

// The activity chooser: nine activities on three pages (the page counter picks the page), the
// arrows between pages and the home button back to the title screen.
class LevelScreen : public engine::Layer {
  public:
    static constexpr int kActivityCount = 9;

    static engine::Scene* createScene();
    bool init() override;

    // Opens the selected activity under the round fade; any other number does nothing.
    void Navigate();
    // Shows the page PrenextCount.
    void ChangePanel();
    void Create_PlayArea();
    void Shoadd(float dt);

    void EnableKeyBack(float dt);
    void EnableTouch(float dt);
    void Start_Vocal(float dt);
    void DisableTouch();
    void DisableKeyBack();
    // Touch off now, back on after the given seconds.
    void Touch_Method(float seconds);
    void Touch_End_MovingSprite(engine::Sprite* sprite, engine::Vec2 point);
    void Tap_Sound();
    void Entry_Sound();

    // The activity a tap chose (0 after a home tap).
    int selectedActivity() const { return selectedActivity_; }
    engine::Sprite* levelButton(int activity) const { return levelButtons_[activity - 1]; }

  private:
    void listenToInput();
    void addBackground();
    void addMoreApps();
    void growButton(int activity, float duration);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool hits(const engine::Node* node) const;
    bool stepPage();
    void goHome();
    bool openActivityAtTouch();
    void listenersOff();

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    ParticleSetup* celebration_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* next_ = nullptr;
    std::array<engine::Sprite*, kActivityCount> levelButtons_{};
    engine::Sprite* movingSprite_ = nullptr;
    engine::Vec2 touchPoint_;
    int selectedActivity_ = 0;
};
