#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Label;
class Scene;
class SkeletonNode;
class Sprite;
class Touch;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;

// The title screen: the girl, the title, Play, the music and voice switches and the privacy
// label. Three gates hold input at first: the background's busy delay (3.75 s), the whole
// dispatcher (off for 4.0 s) and the Back key listener (registered after 1.0 s).
class MainScreen : public engine::Layer {
  public:
    static engine::Scene* createScene();
    bool init() override;

    void randomAnimation(float dt);
    void Start_Vocal(float dt);
    void EnabledKeyBack(float dt);
    void ShowPopup(float dt);
    void IdleEffect(float dt);
    void Touch_Enable(float dt);
    void Touch_Disable();
    void show_more(float dt);
    void Tap_Sound();
    void Entry_Sound();

  private:
    void addBackground();
    void addCharacter();
    void addTitle();
    void addPlayButton();
    void addSwitches();
    void listenToTouches();
    void squeezeSplashOnce();
    void addMoreAppsAndPrivacy();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool hits(const engine::Node* node) const;
    void lockInputBriefly();
    void toggleVoice();
    void toggleMusic();
    void reactOnTitle();
    void play();
    void goToLevelScreen();
    void tickleCharacter();
    void shareTitle();

    ParticleSetup* celebration_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::SkeletonNode* character_ = nullptr;
    std::vector<std::string> animationNames_;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* musicSwitch_ = nullptr;
    engine::Sprite* voiceSwitch_ = nullptr;
    engine::Sprite* share_ = nullptr;
    engine::Label* privacy_ = nullptr;
    engine::Vec2 touchPoint_;
};
