#pragma once

#include <vector>

namespace engine {
class Node;
}

// A scene that hosts the settings panel: it tells the panel which of its nodes to hide while the
// share capture is taken, and which one makes way when the panel opens.
class ShareCaptureHost {
  public:
    virtual ~ShareCaptureHost() = default;

    // The settings panel's `whichLevel` number of the hosting activity.
    virtual int hostWhichLevel() const = 0;
    virtual std::vector<engine::Node*> shareHiddenNodes() const = 0;
    virtual engine::Node* settingPanelMovingNode() const { return nullptr; }
};
