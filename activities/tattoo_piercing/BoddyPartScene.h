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

// The body part chosen for the tattoo: 6 to 9 (0 before any choice). The final view shows the
// body picture of that number.
extern int myflag;

// The tattoo chain's second scene: four body parts of the girl to choose from; the choice is
// kept in `myflag` and the transfer mini-game follows a second later.
class BoddyPartScene : public engine::Layer {
  public:
    static constexpr int kBodyPartCount = 4;

    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static BoddyPartScene* create();
    bool init() override;

    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void tapBodyBtn1();
    void tapBodyBtn2();
    void tapBodyBtn3();
    void tapBodyBtn4();
    void tapBackImage();
    void tapGirlBtn();
    void EnableKeyBack(float dt);
    // Nothing calls these.
    void TouchOn();
    void TouchOff();
    void DisableKeyBack();

    engine::Sprite* levelButton() const { return level_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* background() const { return background_; }
    // Body part 1 to 4; null otherwise.
    engine::PictureItem* bodyPart(int i) const;
    engine::PictureItem* backItem() const { return back_; }
    engine::KeyListener* keyListener() const { return keyListener_; }
    engine::Vec2 lastTouchPoint() const { return touchPoint_; }
    int pictureSetMarker() const { return pictureSet_; }

  private:
    void addWidgets();
    void tapBodyBtn(int i);

    engine::KeyListener* keyListener_ = nullptr;
    engine::Sprite* level_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::PictureItem* parts_[kBodyPartCount] = {};
    engine::PictureItem* back_ = nullptr;

    engine::Size window_;
    float sx_ = 1;
    float sy_ = 1;
    engine::Vec2 touchPoint_;
    int pictureSet_ = 1;
    int setUpPending_ = 1;
};
