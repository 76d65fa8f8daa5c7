#pragma once

#include <initializer_list>
#include <string>

namespace engine {
class Node;
}

// How a picture of nodes is made and saved.
struct NodePictureForm {
    // Saved with its alpha channel (straight alpha); otherwise the picture over black.
    bool withAlpha = false;
    // The texture carries a 24-bit depth and 8-bit stencil buffer from the start.
    bool depthStencil = false;
};

// Draws `node` alone (its own transform, none of its ancestors') into a new width × height
// texture and saves it as an RGB PNG at `path`. False, with one log line, when nothing was saved.
bool saveNodePicture(engine::Node* node, int width, int height, const std::string& path);

// Draws the nodes one after the other, each by itself (its own transform, none of its
// ancestors'), into one new width × height texture and saves it at `path` in the given form.
// Null nodes are skipped. False, with one log line, when nothing was saved.
bool saveNodesPicture(std::initializer_list<engine::Node*> nodes, int width, int height,
                      const std::string& path, NodePictureForm form);
