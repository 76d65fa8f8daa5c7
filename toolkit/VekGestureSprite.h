#pragma once

#include <string>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextFieldDelegate.h"

// A sticker built for drag, pinch and twist, with an optional close button. The game never
// routes touches to its gesture handlers, and its enter and exit hooks are empty, so the engine
// never marks it running: it draws, but its actions, timers and children hold still.
class VekGestureSprite : public engine::Sprite, public engine::TextFieldDelegate {
  public:
    static constexpr const char* kGestureTagKey = "GestureTag";

    // Null when the picture cannot be loaded.
    static VekGestureSprite* create(const std::string& file);
    // Also counts the sticker in "GestureTag", tags it and its close button with the new count
    // and puts the button at the sprite's top-right corner.
    static VekGestureSprite* create(const std::string& file, const std::string& closeFile);
    // Restarts the "GestureTag" count.
    static void ReloadGestures();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void RemoveParent();
    void SetRotateOff(bool off) { rotateOff_ = off; }
    void SetScaleOff(bool off) { scaleOff_ = off; }
    void SetMoveOff(bool off) { moveOff_ = off; }
    // Sets the lower pinch limit (despite its name).
    void SetMaxScale(float scale) { lowerScale_ = scale; }
    // Sets the upper pinch limit (despite its name).
    void SetMinScale(float scale) { upperScale_ = scale; }
    float lowerScaleLimit() const { return lowerScale_; }
    float upperScaleLimit() const { return upperScale_; }
    void HideCloseButton() { setCloseButtonsVisible(false); }
    void ShowCloseButton() { setCloseButtonsVisible(true); }

    virtual void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    void onEnter() override {}
    void onExit() override {}

    void textFieldEditingBegan(engine::TextField*) override {}
    void textFieldEditingEnded(engine::TextField*) override {}
    void textFieldReturned(engine::TextField*) override {}

    VekGestureSprite();

  protected:
    explicit VekGestureSprite(float upperScaleFactor);
    template <typename T>
    static T* createFromFile(const std::string& file);
    template <typename T>
    static T* createWithCloseButton(const std::string& file, const std::string& closeFile);
    // Whether the moved handler acts at all.
    virtual bool gesturesActive() const { return true; }

  private:
    void addCloseButton(const std::string& closeFile);
    void setCloseButtonsVisible(bool visible);
    void pinch(const std::vector<engine::Touch*>& touches);
    void drag();
    static engine::Vec2 glPoint(const engine::Touch& touch);

    bool singleDrag_ = true;
    int touchCount_ = 0;
    engine::Vec2 touchPoint_;
    engine::Retained<engine::Touch> firstTouch_;
    engine::Retained<engine::Touch> secondTouch_;
    float rotation_ = 0;
    engine::Vec2 grabOffset_;
    engine::Vec2 dragTarget_;
    float sx_;
    float sy_;
    float s_;
    float upperScale_;
    float lowerScale_;
    bool scaleOff_ = false;
    bool rotateOff_ = false;
    bool moveOff_ = false;
    bool touchEnabled_ = true;
};

template <typename T>
T* VekGestureSprite::createFromFile(const std::string& file) {
    auto* sprite = new (std::nothrow) T();
    return engine::autoreleaseIfInitialised(sprite, sprite && sprite->initFromFile(file));
}

template <typename T>
T* VekGestureSprite::createWithCloseButton(const std::string& file, const std::string& closeFile) {
    T* sprite = createFromFile<T>(file);
    if (sprite != nullptr) {
        sprite->addCloseButton(closeFile);
    }
    return sprite;
}
