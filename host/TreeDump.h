#pragma once

#include <string>

namespace engine {
class Node;
}

namespace host {

// The node tree as JSON, for scripts' `dump`: class, tag, name, position, anchor, content size,
// scale, rotation, z, visible, opacity, colour, texture file and children, in child order.
class TreeDump {
  public:
    // "null" for no node.
    static std::string json(const engine::Node* root);
    // The node's class as the code names it ("MainScreen", "Sprite"); engine classes without
    // their namespace.
    static std::string className(const engine::Node& node);
};

}  // namespace host
