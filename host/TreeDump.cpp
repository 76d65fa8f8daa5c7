/*
 * Writes a node tree as JSON, one object for each node with its children nested inside. json
 * starts describe at the root, and describe calls itself for the children, so the recursion goes
 * as deep as the tree. The ordered JSON type keeps the keys as written, which keeps dumps easy to
 * compare as text.
 */
#include "host/TreeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace host {

namespace {

using Json = nlohmann::ordered_json;

Json pair(float a, float b) {
    return Json::array({a, b});
}

Json textureFile(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    // JSON null stands for a node that is no sprite, a sprite without a texture and, below, a
    // texture for which the cache gives no key.
    if (sprite == nullptr || sprite->texture() == nullptr) {
        return nullptr;
    }
    std::string key = engine::TextureCache::instance().keyForTexture(sprite->texture());
    // Only the file name is kept: "ui/button.png" becomes "button.png".
    return key.empty() ? Json(nullptr) : Json(std::filesystem::path(key).filename().string());
}

Json describe(const engine::Node& node) {
    const engine::Rgb colour = node.color();
    Json children = Json::array();
    for (const engine::Node* child : node.children()) {
        children.push_back(describe(*child));
    }
    return {
        {"class", TreeDump::className(node)},
        {"tag", node.tag()},
        {"name", node.name()},
        {"position", pair(node.position().x, node.position().y)},
        {"anchor", pair(node.anchorPoint().x, node.anchorPoint().y)},
        {"size", pair(node.contentSize().width, node.contentSize().height)},
        {"scale", pair(node.scaleX(), node.scaleY())},
        {"rotation", node.rotation()},
        {"z", node.localZOrder()},
        {"globalZ", node.globalZOrder()},
        {"visible", node.isVisible()},
        {"opacity", node.opacity()},
        {"colour", Json::array({colour.r, colour.g, colour.b})},
        {"texture", textureFile(node)},
        {"children", std::move(children)},
    };
}

}  // namespace

std::string TreeDump::json(const engine::Node* root) {
    return root ? describe(*root).dump(1) : "null";
}

std::string TreeDump::className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::string prefix = "engine::";
    // Searching backwards from position 0 tests the start alone, so "engine::Sprite" becomes
    // "Sprite" and a name from another namespace stays whole.
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

}  // namespace host
