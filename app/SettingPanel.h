#pragma once

#include <array>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

class ShareCaptureHost;

namespace engine {
class Menu;
class MenuItem;
class Node;
class PictureItem;
class Scene;
}  // namespace engine

// A collapsible corner menu for an activity's layer (its host): a toggle that fans out a stop
// button, the music and sound switches and share, with optional previous and next buttons that
// step through the spa, the hair salon, makeup and dress-up (whichLevel 1 to 4).
class SettingPanel : public engine::Layer {
  public:
    enum Tag {
        kToggle = 1000,
        kStop = 1001,
        kMusic = 1002,
        kSound = 1003,
        kShare = 1004,
        kPrevious = 1005,
        kNext = 1006
    };

    static engine::Scene* scene();
    bool init() override;

    // Position codes 0 to 4: the toggle in the top-left corner (0, 1, 4) or the top-right
    // corner (2, 3), opening downwards (0, 2), to the right (1, 4) or to the left (3).
    void setSettingPanel(bool hasPrevious, bool hasNext, int position);
    void ActionOnSettingPanel(engine::MenuItem* item);
    void OpenSettingPanel();
    void EnabledPanel(float dt = 0);
    void DisabledPanel();
    void ShowSettingPanel();
    void HideSettingPanel();
    void OpenView();
    void OpenViewPrev();
    void stopMultiClickOnSharing(float dt = 0);
    void ChangeLabelSelector();

    // Null before set-up, or for a button the set-up did not ask for.
    engine::PictureItem* item(int tag) const;
    engine::Menu* menu() const { return menu_; }
    bool isOpen() const { return open_ == 1; }
    bool isShareGuarded() const { return shareGuard_; }
    bool isStepGuarded() const { return nextGuard_ && previousGuard_; }

  private:
    engine::Vec2 toggleCorner() const;
    void placeSteppers();
    void open();
    void close();
    // Where member k (from 1) of the opened fan sits.
    engine::Vec2 fanTarget(const engine::Node* member, int k, float spacingLess) const;
    // Dress-up's done button, which moves aside while the panel opens to the left.
    const ShareCaptureHost* captureHost() const;
    engine::Node* movingHostNode() const;
    void step(int direction);
    void openLevel(bool disableKeypad);
    void freezeHost();
    void capture();
    std::vector<engine::Node*> hostControls() const;

    bool shareGuard_ = false;
    bool nextGuard_ = false;
    bool previousGuard_ = false;
    int position_ = 0;
    float offset_ = 0;
    int open_ = 0;
    std::array<engine::PictureItem*, 5> items_{};
    engine::PictureItem* previous_ = nullptr;
    engine::PictureItem* next_ = nullptr;
    engine::Menu* menu_ = nullptr;
};
