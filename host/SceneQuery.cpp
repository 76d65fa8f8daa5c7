/*
 * Answers questions about the scene on show by walking the director's node tree. During a
 * transition currentScene() looks through to the incoming scene, and the scene queries build on
 * it, while transitionClass() looks at the running scene itself.
 */
#include "host/SceneQuery.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Scene.h"
#include "host/TreeDump.h"

namespace host {

namespace {

// Searches depth first, starting with the node itself, so a scene also matches by its own class.
bool holds(const engine::Node& node, const std::string& name) {
    if (TreeDump::className(node) == name) {
        return true;
    }
    for (const engine::Node* child : node.children()) {
        if (holds(*child, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Scene* SceneQuery::currentScene() {
    engine::Scene* running = engine::Director::instance().runningScene();
    // The cast gives null both for an ordinary scene and when nothing runs; in the latter case the
    // result is null and callers must check.
    auto* transition = dynamic_cast<engine::Transition*>(running);
    return transition != nullptr ? transition->incomingScene() : running;
}

bool SceneQuery::sceneHolds(const std::string& name) {
    engine::Scene* scene = currentScene();
    return scene != nullptr && holds(*scene, name);
}

std::string SceneQuery::sceneLayerClasses() {
    engine::Scene* scene = currentScene();
    if (scene == nullptr) {
        return "none";
    }
    std::string classes = TreeDump::className(*scene);
    for (const engine::Node* child : scene->children()) {
        classes += ", " + TreeDump::className(*child);
    }
    return classes;
}

std::string SceneQuery::transitionClass() {
    engine::Scene* running = engine::Director::instance().runningScene();
    return running != nullptr && running->isTransition() ? TreeDump::className(*running) : "";
}

}  // namespace host
