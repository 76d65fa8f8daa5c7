/*
 * Five parallel arrays, indexed by one target number, hold everything that belongs to a paintable
 * part: picture, outline, clip, painter and label. What a stroke would use is described by the
 * target, the current tab and the item remembered for each tab. The tab number is the index into
 * all the per-tab state. The public accessors hand out this state for reading, while the private
 * methods declared below them build the scene and handle taps.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "activities/dressup_shoes_photo/ShoesItemPager.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
class Event;
class KeyListener;
class Label;
class Scene;
class Sprite;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine
class SpriteFloodFill;

// The shoe designer's second step: the shoe rebuilt from the stored piece variants, each shown
// piece and the body painted with a colour or a pattern by its own brush layer clipped to its
// picture. Next saves the painted shoe alone as "Shoes.png" for the third step.
class ShoesDesigner2 : public engine::Layer {
  public:
    // Both values are used as indexes into tabs_, selectedItems_ and pulsing_, so they must stay 0
    // and 1.
    static constexpr int kColourTab = 0;
    static constexpr int kPatternTab = 1;

    // Building this scene switches input on, so a step that changes to it calls this first and
    // turns its own input off afterwards.
    static engine::Scene* createScene();
    bool init() override;

    void createLeftPanel();
    void createRightPanel();
    void ResetPanel();
    void sound_start(float dt);
    void lable_vocal_come2(float dt);
    void EnabledKeyBack(float dt);

    // Nothing in the game calls these.
    void Tap_Sound();
    void DisableTouch();
    void EnableTouch();
    void DisableKeyBack();
    void unsh_label_vocal();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Targets 0 to 3 are pieces 1 to 4, target 4 the shoe body.
    engine::Sprite* picture(int t) const { return pictures_[t]; }
    engine::Sprite* outline(int t) const { return outlines_[t]; }
    engine::ClippingNode* clip(int t) const { return clips_[t]; }
    SpriteFloodFill* painter(int t) const { return painters_[t]; }
    engine::Label* label(int t) const { return labels_[t]; }
    // The body test has to come first: shown_ has four entries, and for target 4 the short circuit
    // keeps shown_[4], one past its end, from being read.
    bool isShown(int t) const { return t == shoes::kBodyTarget || shown_[t]; }
    int selectedTarget() const { return target_; }
    int currentTab() const { return tab_; }
    int selectedItem(int tab) const { return selectedItems_[tab]; }
    int pulsingButton(int tab) const { return pulsing_[tab]; }
    const std::vector<engine::Rgb>& palette() const { return palette_; }
    const ShoesItemPager& pager() const { return pager_; }
    engine::Sprite* tab(int i) const { return tabs_[i]; }
    engine::Layer* leftPanel() const { return leftPanel_; }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::TouchListener* touchListener() const { return touchListener_; }
    engine::KeyListener* keyListener() const { return keyListener_; }

  private:
    void addBody();
    void addPieces();
    void addPainters();
    void addLabels();
    void selectBody();
    void addTarget(int t, const std::string& pictureFile, const std::string& outlineFile,
                   engine::Vec2 at, int z);
    void listenToInput();
    bool tapTab(engine::Vec2 panelPoint);
    bool tapItem(engine::Vec2 panelPoint);
    void tapLabels();
    void feedTarget();
    void stopIcons();
    void startPulse(int button);
    void goNext();
    void goPrevious();
    // The third step looks for the picture while its layer is initialised, so the file has to be
    // written before that scene is created.
    bool saveShoe();

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    engine::Vec2 touchPoint_;
    engine::Sprite* background_ = nullptr;
    std::array<engine::Sprite*, shoes::kTargetCount> pictures_{};
    std::array<engine::Sprite*, shoes::kTargetCount> outlines_{};
    std::array<engine::ClippingNode*, shoes::kTargetCount> clips_{};
    std::array<SpriteFloodFill*, shoes::kTargetCount> painters_{};
    std::array<engine::Label*, shoes::kTargetCount> labels_{};
    // Has an entry for each of the four pieces but none for the body, which isShown reports as
    // shown without looking here.
    std::array<bool, shoes::kPieceCount> shown_{};
    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    // One entry per tab. The -1 lies outside the range of the ten buttons, so it must be checked
    // before it is used as an index.
    std::array<int, 2> pulsing_ = {0, -1};
    engine::Layer* leftPanel_ = nullptr;
    engine::Sprite* leftPanelPicture_ = nullptr;
    engine::Sprite* tabs_[2] = {};
    ShoesItemPager pager_;
    int tab_ = kColourTab;
    // The item remembered for each tab: the colour tab starts on item 0, the pattern tab on -1,
    // which is no item.
    std::array<int, 2> selectedItems_ = {0, -1};
    std::vector<engine::Rgb> palette_;
    // Starts at 4, the body, the one target that isShown reports as shown whatever variants were
    // stored.
    int target_ = shoes::kBodyTarget;
};
