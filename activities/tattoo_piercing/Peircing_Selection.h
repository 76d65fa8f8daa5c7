#pragma once

#include <array>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class KeyListener;
class Menu;
class PictureItem;
class Scene;
class Sprite;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;

// The piercing kind picked on the carousel: 1 body, 2 ear, 3 nose; 0 before any choice. The
// procedure reads it once when it is built.
extern int PHASE_NO;

// The piercing studio's first scene: three cards in a carousel, one per piercing kind. Tapping
// the centre card records its kind and opens the procedure a second later.
class Peircing_Selection : public engine::Layer {
  public:
    static constexpr int kCardCount = 3;

    static engine::Scene* createScene();
    bool init() override;
    // Nothing is scheduled on it.
    void update(float dt) override;

    void Next_Action();
    void Prev_Action();
    void Levelchange();
    void Create_PlayArea();
    void Start_Vocal(float dt);
    void Navigation(float dt);
    void EnableKeyBack(float dt);

    // Nothing in the game calls these.
    void Touch_End_MovingSprite(engine::Sprite* sprite, engine::Vec2 point);
    void Touch_Method(float seconds);
    void EnableTouch(float dt);
    void DisableTouch();
    void Tap_Sound();
    void Entry_Sound();
    void DisableKeyBack();

    int levelcount() const { return levelcount_; }
    int centreIndex() const { return centreIndex_; }
    // Cards and titles are numbered 1 to 3; another number gives null.
    engine::Sprite* card(int k) const;
    engine::Sprite* title(int k) const;
    engine::Sprite* background() const { return background_; }
    engine::Sprite* levelButton() const { return levelButton_; }
    engine::Sprite* nextButton() const { return nextButton_; }
    engine::Sprite* previousButton() const { return previousButton_; }
    engine::PictureItem* nextArrow() const { return nextArrow_; }
    engine::PictureItem* previousArrow() const { return previousArrow_; }
    engine::Menu* nextArrowMenu() const;
    engine::Menu* previousArrowMenu() const;
    engine::Vec2 centreSlot() const { return centreSlot_; }
    engine::Vec2 rightSlot() const { return rightSlot_; }
    engine::Vec2 leftSlot() const { return leftSlot_; }
    engine::KeyListener* keyListener() const { return keyListener_; }
    engine::TouchListener* touchListener() const { return touchListener_; }
    ParticleSetup* celebration() const { return celebration_; }

  private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::Vec2 layerPoint(const engine::Touch* touch) const;
    bool busy() const;
    bool cardsMoving() const;
    // The leaving steps every button shares; `then` runs 0.3 s later.
    void leave(engine::Sprite* button, void (*then)());
    void chooseCard(int k);
    void slideIn(int newIndex, engine::Vec2 inSlot);

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    ParticleSetup* celebration_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* levelButton_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* previousButton_ = nullptr;
    std::array<engine::Sprite*, kCardCount> cards_{};
    std::array<engine::Sprite*, kCardCount> titles_{};
    engine::PictureItem* nextArrow_ = nullptr;
    engine::PictureItem* previousArrow_ = nullptr;

    int centreIndex_ = 0;
    int levelcount_ = 0;
    engine::Vec2 centreSlot_;
    engine::Vec2 rightSlot_;
    engine::Vec2 leftSlot_;
    engine::Vec2 touchPoint_;
};
