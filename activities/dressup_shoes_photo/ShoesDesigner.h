#pragma once

#include <array>
#include <cstdint>

#include "activities/dressup_shoes_photo/ShoesAppreciationGate.h"
#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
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

// The shoe designer's celebration layer while its first step is shown; null otherwise.
extern ParticleSetup* parShoes;

// The shoe designer's first step: four pieces, each stepped through its picture variants by a
// pair of arrows, pieces 1 and 2 excluding piece 3. The variants are stored under
// "ShoesPart[0]" to "ShoesPart[3]" for the second step.
class ShoesDesigner : public engine::Layer {
  public:
    // An arrow is usable at full opacity and spent at this one.
    static constexpr uint8_t kSpentArrow = 200;
    static constexpr uint8_t kUsableArrow = 255;

    static engine::Scene* createScene();
    bool init() override;

    void createPanel();
    void AppritiationSound();
    void lable_vocal_come1(float dt);
    void lable_vocal_come2(float dt);
    void unsh_label_vocal(float dt);
    void setTrueAppritiationSound(float dt);
    void EnabledKeyBack(float dt);

    // Nothing in the game calls these.
    void Tap_Sound();
    void DisableTouch();
    void EnableTouch();
    void DisableKeyBack();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Pieces are numbered 1 to 4.
    engine::Sprite* piece(int k) const { return pieces_[k - 1]; }
    engine::Sprite* thumbnail(int k) const { return thumbs_[k - 1]; }
    engine::Sprite* nextArrow(int k) const { return nextArrows_[k - 1]; }
    engine::Sprite* previousArrow(int k) const { return previousArrows_[k - 1]; }
    int variant(int k) const;
    int selectedPiece() const { return selected_ + 1; }
    bool isChanged(int k) const { return changed_[k - 1]; }
    bool isDone() const { return done_; }
    bool isAppreciationAllowed() const { return gate_.isOpen(); }
    engine::Sprite* mainShoe() const { return mainShoe_; }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Layer* panelLayer() const { return panelLayer_; }
    engine::TouchListener* touchListener() const { return touchListener_; }
    engine::KeyListener* keyListener() const { return keyListener_; }
    engine::Vec2 lastTouchPoint() const { return touchPoint_; }

  private:
    void addPieces();
    void storeStartVariants();
    void listenToInput();
    void tapThumbnails();
    void tapArrows();
    void stepVariant(int direction);
    void showArrows(int index, float scale);
    void goNext();
    void goPrevious();

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    engine::Vec2 touchPoint_;
    ShoesAppreciationGate gate_;
    uint32_t introId_ = 0;
    engine::Sprite* background_ = nullptr;
    engine::Layer* panelLayer_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    std::array<engine::Sprite*, shoes::kPieceCount> thumbs_{};
    engine::Sprite* mainShoe_ = nullptr;
    std::array<engine::Sprite*, shoes::kPieceCount> pieces_{};
    // The variants, mirrored in the pieces' tags (a missing picture has no tag to hold one).
    std::array<int, shoes::kPieceCount> variants_{};
    std::array<engine::Sprite*, shoes::kPieceCount> nextArrows_{};
    std::array<engine::Sprite*, shoes::kPieceCount> previousArrows_{};
    int selected_ = 0;
    std::array<bool, shoes::kPieceCount> changed_{};
    bool done_ = false;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
};
