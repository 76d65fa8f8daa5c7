#pragma once

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class KeyListener;
class Node;
class Scene;
class Sprite;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine
class MoreAppBTNCommon;

// "Are You Sure You Want To Exit?": Yes leaves for the level screen, No closes the popup and lets
// the activity beneath run on, and a third button opens the store page of more apps. It swallows
// every touch while it is up and can pause and resume the activity beneath it.
class ExitPopup : public engine::Layer {
  public:
    static engine::Scene* createScene();
    bool init() override;
    // Keeps Yes and No beside the popup's own more-apps button once it has one.
    void update(float dt) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void EnabledKeyBack(float dt = 0);
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    // Walks over the scene beneath: the popup's parent and, when it has one, its parent.
    void PauseMethod();
    void PauseAllActivity();
    void ResumeMethod();
    void ResumeAllActivity();
    void pauseRecursive(engine::Node* node, bool pause);
    void ResumeActivity(engine::Node* node);
    void Tap_Sound();

    engine::Sprite* yesButton() const { return yes_; }
    engine::Sprite* noButton() const { return no_; }
    engine::Sprite* moreAdsButton() const { return moreAds_; }
    engine::TouchListener* touchListener() const { return touchListener_; }
    engine::KeyListener* keyListener() const { return keyListener_; }
    // The more-apps button made by this popup's PauseMethod; null before.
    MoreAppBTNCommon* moreAppsButton() const { return moreApps_.get(); }

  private:
    enum class Choice { Yes, No, MoreAds };

    void addBackground();
    void addContent();
    engine::Sprite* addButton(const char* text, float fontSize, engine::Size box, engine::Vec2 at);
    void addQuestion();
    void listenToInput();
    bool hits(const engine::Sprite* button, engine::Vec2 worldPoint) const;
    void respond(Choice choice);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::Layer* content_ = nullptr;
    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    engine::Vec2 touchPoint_;
    engine::Node* dragged_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* yes_ = nullptr;
    engine::Sprite* no_ = nullptr;
    engine::Sprite* moreAds_ = nullptr;
    engine::Retained<MoreAppBTNCommon> moreApps_;
};
