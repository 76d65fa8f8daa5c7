#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextFieldDelegate.h"

namespace engine {
class Action;
class Event;
class KeyListener;
class Label;
class MultiTouchListener;
class Node;
class Object;
class PictureItem;
class Scene;
class ScrollView;
class TextField;
class Touch;
enum class KeyCode;
}  // namespace engine
enum class Activity;
class MenuPanel;
class ParticleSetup;
class SlidingLayer;

// The studio's start mode; nothing changes it, so every visit opens in My Draw.
extern int game_setting_int;

// What the studio makes (`TattooMode`) and what a finger on the canvas does (`TattooTool`).
namespace TattooMode {
constexpr int MyDraw = 2;
constexpr int MyTattoos = 3;
constexpr int MyText = 4;
// After the first Done.
constexpr int MyTattoosDone = 300;
constexpr int MyTextDone = 400;
}  // namespace TattooMode

namespace TattooTool {
constexpr int Eraser = 10;
constexpr int Pen = 20;
constexpr int Gum = 30;
constexpr int GumFinished = 100;
constexpr int Tattoos = 1000;
constexpr int Text = 2000;
constexpr int DesignPanel = 3000;
constexpr int Done = 10101;
// Tools up to this value draw on the canvas.
constexpr int LastDrawingTool = 49;
}  // namespace TattooTool

// The tattoo studio, first scene of the tattoo chain: a tattoo drawn with a pen on a canvas
// (over a design's outline), a filled design tinted, moved and resized, or a short text typed,
// coloured, turned and placed; Done captures it into "Image_Save.png" for the final view.
class TattooDrawScene : public engine::Layer, public engine::TextFieldDelegate {
  public:
    static constexpr uint8_t kBusy = 254;
    static constexpr uint8_t kIdle = 255;
    static constexpr int kGumApplied = 100;
    static constexpr int kDragReady = 50;
    static constexpr int kPinching = 10;

    static engine::Scene* scene();
    // The studio of the running scene (or of a transition's incoming scene); null when none.
    static TattooDrawScene* shown();
    bool init() override;
    void onEnter() override;

    void EnableKeyBack(float dt);
    void DisableKeyBack();
    void TouchOn();
    void TouchOff();

    // Modes, tools and panels.
    void tapeRedrawBtn();
    void tapeReadymadeBtn();
    void tapeTextBtn();
    void tapDrawBtn();
    void tapeCloseBtn();
    void tapeEraserBtn();
    void tapeGumBtn();
    void tap_clear();
    void zoomMenuBtn_1();
    void zoomMenuBtn_2();
    void tapeColorBtn();
    void colorPanel(engine::Object* sender);
    void tapTattoo_btn();
    void tattooPanel(engine::Object* sender);
    void tap_RotPlus();
    void tap_RotMinus();
    void tapDeleteBtn();
    void tapEdittextBtn();
    void tapeDoneBtn();
    // Captures the studio into "Image_Save.png" in the writable folder.
    void screen_short();
    // Nothing shows the buttons that call these.
    void home();
    void tapFont_btn();
    void taptextdoneBtn();
    void FontPanel(engine::Object* sender);

    // The text-entry box's delegate.
    void textFieldEditingBegan(engine::TextField* field) override;
    void textFieldEditingEnded(engine::TextField* field) override;
    void textFieldReturned(engine::TextField* field) override;

    // What tests look at.
    int mode() const { return mode_; }
    int tool() const { return tool_; }
    float strokeFactor() const { return static_cast<float>(strokeTenths_) / 10.0f; }
    int fontSize() const { return fontSize_; }
    float rotationValue() const { return rotation_; }
    int designDragState() const { return designDragState_; }
    int penColourTag() const { return penColourTag_; }
    int designColourTag() const { return designColourTag_; }
    int textColourTag() const { return textColourTag_; }
    int outlineDesignTag() const { return outlineDesignTag_; }
    int filledDesignTag() const { return filledDesignTag_; }
    int gumApplied() const { return gumApplied_; }
    bool isTextGrabbed() const { return textGrab_; }
    engine::Vec2 lastTappedItemPoint() const { return lastTappedItem_; }
    // The points stamped by the last move, once per draw (the pen and eraser draw twice a step).
    const std::vector<engine::Vec2>& lastStamps() const { return lastStamps_; }

    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* background() const { return background_; }
    engine::Sprite* frame() const { return frame_; }
    engine::Sprite* toolStrip() const { return toolStrip_; }
    engine::Sprite* gumBottle() const { return gumBottle_; }
    engine::Sprite* panelBackdrop() const { return backdrop_; }
    engine::Sprite* designSprite() const { return design_; }
    engine::Label* textLabel() const { return label_; }
    engine::TextField* textBox() const { return textBox_; }
    engine::RenderTexture* canvas() const { return canvas_.get(); }
    engine::Sprite* brush() const { return brush_.get(); }
    engine::ScrollView* palette() const { return palette_; }
    engine::ScrollView* designPanel() const { return designPanel_; }
    SlidingLayer* fontSlider() const { return fontSlider_; }
    ParticleSetup* celebration() const { return celebration_; }
    engine::KeyListener* keyListener() const { return keyListener_; }

    engine::PictureItem* myDrawButton() const { return myDraw_; }
    engine::PictureItem* myTattoosButton() const { return myTattoos_; }
    engine::PictureItem* myTextButton() const { return myText_; }
    engine::PictureItem* penButton() const { return pen_; }
    engine::PictureItem* eraserButton() const { return eraser_; }
    engine::PictureItem* colourButton() const { return colour_; }
    engine::PictureItem* designsButton() const { return designs_; }
    engine::PictureItem* textButton() const { return text_; }
    engine::PictureItem* clearButton() const { return clear_; }
    engine::PictureItem* deleteButton() const { return delete_; }
    engine::PictureItem* rotateRightButton() const { return rotateRight_; }
    engine::PictureItem* rotateLeftButton() const { return rotateLeft_; }
    engine::PictureItem* doneButton() const { return done_; }
    engine::PictureItem* closeButton() const { return close_; }
    engine::PictureItem* gumButton() const { return gum_; }
    engine::PictureItem* strokePlusButton() const { return strokePlus_; }
    engine::PictureItem* strokeMinusButton() const { return strokeMinus_; }
    // Tag 1 to 32; null otherwise.
    engine::MenuItem* swatch(int tag) const;
    // Tag 1 to 9; null otherwise.
    engine::MenuItem* designButton(int tag) const;

  private:
    void listenToInput();
    void addNavigation();
    void addScenery();
    void addToolButtons();
    void addModeButtons();
    void addCanvas();
    void addPalette();
    void addDesignWidgets();
    void addDesignPanel();
    void addTextWidgets();
    void addUnreachableWidgets();
    void addFontPanel();
    void enterStartMode();

    // Touches: the first touch of each event, in the layer's own space.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    bool tapNavigation(engine::Vec2 point);
    void leave(engine::Sprite* button, Activity target);

    // Strokes.
    void strokeMove();
    void drawStep(engine::Vec2 point);
    void drawInto(engine::Node* node);
    void stamp(engine::Vec2 at);
    void pulseDone();
    void setNavigationVisible(bool visible);
    void applyStrokeTenths(int tenths);
    void stepStrokeSize(int delta);

    // Modes.
    bool enteringMode(engine::PictureItem* own);
    void tintModeButtons(engine::PictureItem* active);
    void tintTools(engine::PictureItem* active, bool penActive);
    void setBrushForMyDraw();
    void resetSwatches(float scale);
    void parkTextBox();

    // Designs and text.
    void dragDesign(const std::vector<engine::Touch*>& touches);
    void pinchDesign(const std::vector<engine::Touch*>& touches);
    void dragText();
    void rotateBy(float degrees, engine::PictureItem* button);
    void showDesign(int tag);
    void copyText(float dt);

    // Menu items and their panels.
    engine::Vec2 itemPointInLayer(const engine::MenuItem* item) const;
    bool absorbPanelTap();

    engine::KeyListener* keyListener_ = nullptr;
    engine::MultiTouchListener* touchListener_ = nullptr;
    ParticleSetup* celebration_ = nullptr;

    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* toolStrip_ = nullptr;
    engine::Sprite* gumBottle_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* design_ = nullptr;
    engine::Sprite* offscreen_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::TextField* textBox_ = nullptr;
    engine::ScrollView* palette_ = nullptr;
    engine::ScrollView* designPanel_ = nullptr;
    SlidingLayer* fontSlider_ = nullptr;
    MenuPanel* gumPanel_ = nullptr;

    engine::PictureItem* delete_ = nullptr;
    engine::PictureItem* clear_ = nullptr;
    engine::PictureItem* rotateRight_ = nullptr;
    engine::PictureItem* rotateLeft_ = nullptr;
    engine::PictureItem* myDraw_ = nullptr;
    engine::PictureItem* myTattoos_ = nullptr;
    engine::PictureItem* myText_ = nullptr;
    engine::PictureItem* pen_ = nullptr;
    engine::PictureItem* eraser_ = nullptr;
    engine::PictureItem* colour_ = nullptr;
    engine::PictureItem* done_ = nullptr;
    engine::PictureItem* close_ = nullptr;
    engine::PictureItem* gum_ = nullptr;
    engine::PictureItem* strokePlus_ = nullptr;
    engine::PictureItem* strokeMinus_ = nullptr;
    engine::PictureItem* designs_ = nullptr;
    engine::PictureItem* text_ = nullptr;
    engine::PictureItem* secondPen_ = nullptr;
    engine::PictureItem* fontStyle_ = nullptr;
    engine::PictureItem* secondClose_ = nullptr;

    engine::Retained<engine::RenderTexture> canvas_;
    engine::Retained<engine::Sprite> brush_;
    engine::Retained<engine::Sprite> stamp_;
    std::vector<engine::Retained<engine::MenuItem>> swatches_;
    std::vector<engine::Retained<engine::MenuItem>> designButtons_;
    std::vector<engine::Retained<engine::MenuItem>> fontButtons_;
    std::vector<engine::Vec2> lastStamps_;

    // State, in the order the studio keeps it.
    bool textGrab_ = false;
    uint32_t closeSoundId_ = 0;
    engine::Vec2 current_;
    engine::Vec2 previousPoint_;
    int designDragState_ = 0;
    // The stroke factor in tenths (0.3 to 3.0), so that every tap lands on a whole tenth.
    int strokeTenths_ = 3;
    uint32_t gumSoundId_ = 0;
    uint32_t penSoundId_ = 0;
    int penColourTag_ = 0;
    int designColourTag_ = 0;
    int textColourTag_ = 0;
    int outlineDesignTag_ = 0;
    int filledDesignTag_ = 0;
    engine::Vec2 lastTouchDown_;
    float sx_ = 1;
    float sy_ = 1;
    bool firstEntry_ = false;
    uint32_t drawSoundId_ = 0;
    float rotation_ = 0;
    int tool_ = 0;
    int gumApplied_ = 0;
    engine::Vec2 lastTappedItem_;
    int mode_ = 0;
    int fontSize_ = 70;
};
