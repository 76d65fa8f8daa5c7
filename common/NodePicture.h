#pragma once

#include <string>

namespace engine {
class Node;
}

// Draws `node` alone (its own transform, none of its ancestors') into a new width × height
// texture and saves it as an RGB PNG at `path`. False, with one log line, when nothing was saved.
bool saveNodePicture(engine::Node* node, int width, int height, const std::string& path);
