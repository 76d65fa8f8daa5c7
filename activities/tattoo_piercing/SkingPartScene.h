#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class KeyListener;
class PictureItem;
class Scene;
class Sprite;
class Touch;
enum class KeyCode;
}  // namespace engine

// The tattoo chain's transfer mini-game: a napkin rubbed over a half-transparent sticker until it
// is opaque, the sticker remover picked and the sticker peeled off, with a hand showing each
// next step; Done leads to the final view at any time.
class SkingPartScene : public engine::Layer {
  public:
    // Transfer stages.
    static constexpr int kNapkinStep = 10;
    static constexpr int kRemoverStep = 100;
    static constexpr int kPeeled = 200;

    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static SkingPartScene* create();
    bool init() override;

    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void tapNapkinBtn();
    void tapStickerBtn();
    void tapDoneBtn();
    void tapBackBtn();
    void EnableKeyBack(float dt);
    // Nothing calls it.
    void DisableKeyBack();

    int stage() const { return stage_; }
    int removerMarker() const { return remover_; }
    int napkinMarker() const { return napkinActive_; }
    int rubMarker() const { return rub_; }
    engine::Sprite* levelButton() const { return level_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* sticker() const { return sticker_; }
    engine::Sprite* napkin() const { return napkin_; }
    engine::Sprite* hand() const { return hand_; }
    engine::PictureItem* removerItem() const { return removerItem_; }
    engine::PictureItem* napkinItem() const { return napkinItem_; }
    engine::PictureItem* doneItem() const { return done_; }
    engine::PictureItem* backItem() const { return back_; }
    engine::Vec2 napkinParking() const;

  private:
    void addWidgets();
    void leave(engine::Sprite* button, bool toLevelScreen);
    void pulseHand();
    void setButtonsShown(bool shown);

    engine::KeyListener* keyListener_ = nullptr;
    engine::Sprite* level_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* sticker_ = nullptr;
    engine::Sprite* napkin_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::PictureItem* removerItem_ = nullptr;
    engine::PictureItem* napkinItem_ = nullptr;
    engine::PictureItem* done_ = nullptr;
    engine::PictureItem* back_ = nullptr;

    int stage_ = 0;
    engine::Vec2 touchPoint_;
    engine::Size window_;
    float sx_ = 1;
    float sy_ = 1;
    int remover_ = 0;
    int napkinActive_ = 0;
    int rub_ = 0;
};
