#include "common/NodePicture.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

bool saveNodePicture(engine::Node* node, int width, int height, const std::string& path) {
    engine::Renderer* renderer = engine::Renderer::current();
    engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
    if (!node || !renderer || !texture) {
        engine::log("saveNodePicture: nothing to draw %s with", path.c_str());
        return false;
    }
    texture->setPosition(width / 2.0f, height / 2.0f);
    texture->begin();
    node->visit(*renderer, engine::AffineTransform::identity(), 0);
    texture->end();
    renderer->render();
    if (!texture->saveToFile(path, false)) {
        engine::log("saveNodePicture: could not save %s", path.c_str());
        return false;
    }
    return true;
}
