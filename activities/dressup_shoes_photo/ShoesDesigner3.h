#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "activities/dressup_shoes_photo/ShoesAppreciationGate.h"
#include "activities/dressup_shoes_photo/ShoesItemPager.h"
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

// The shoe designer's third step: the shoe painted in the second step, decorated with stickers
// from two tabs of ten. A sticker button puts a new sticker on the shoe; any sticker can be
// dragged within a fixed area, and shows only where the shoe is opaque.
class ShoesDesigner3 : public engine::Layer {
  public:
    static constexpr int kFirstTag = 10000;
    static constexpr int kStickerZ = 3;
    static constexpr float kClipThreshold = 0.2f;

    static engine::Scene* createScene();
    bool init() override;

    void createLeftPanel();
    void createRightPanel();
    // Places a new sticker of the file at the shoe's middle, in front of the others.
    void AddSticker(const std::string& file);
    void AppritiationSound2();
    void sound_start(float dt);
    void lable_vocal_come2(float dt);
    void setTrueAppritiationSound(float dt);
    void EnabledKeyBack(float dt);

    // Nothing in the game calls these.
    void ResetPanel();
    void AppritiationSound1();
    void unsh_label_vocal();
    void Tap_Sound();
    void DisableTouch();
    void EnableTouch();
    void DisableKeyBack();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::Sprite* shoe() const { return shoe_; }
    // The placed stickers' parent: a clipping node stencilled by the shoe, or a plain node when
    // there is no shoe.
    engine::Node* stickers() const { return stickers_; }
    engine::Sprite* tab(int i) const { return tabs_[i]; }
    const ShoesItemPager& pager() const { return pager_; }
    int currentTab() const { return tab_; }
    int nextTag() const { return nextTag_; }
    bool isDragging() const { return dragging_; }
    int draggedTag() const { return draggedTag_; }
    bool isTabUsed(int t) const { return tabUsed_[t]; }
    bool isDone() const { return done_; }
    bool isAppreciationAllowed() const { return gate_.isOpen(); }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::TouchListener* touchListener() const { return touchListener_; }
    engine::KeyListener* keyListener() const { return keyListener_; }

  private:
    void addShoe();
    void addStickerHolder();
    void listenToInput();
    bool tapTab(engine::Vec2 panelPoint);
    void tapStickerButtons(engine::Vec2 panelPoint);
    void pickSticker();
    void celebrate();
    void goNext();
    void goPrevious();

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    engine::Vec2 touchPoint_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* shoe_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Node* stickers_ = nullptr;
    engine::Layer* leftPanel_ = nullptr;
    engine::Sprite* leftPanelPicture_ = nullptr;
    engine::Sprite* tabs_[2] = {};
    ShoesItemPager pager_;
    int tab_ = 0;
    int lowestTag_ = kFirstTag;
    int nextTag_ = kFirstTag;
    bool dragging_ = false;
    int draggedTag_ = 0;
    std::array<bool, 2> tabUsed_{};
    bool done_ = false;
    ShoesAppreciationGate gate_;
    uint32_t introId_ = 0;
};
