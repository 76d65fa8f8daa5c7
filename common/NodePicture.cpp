/*
 * Draws nodes into an off-screen texture and writes that to a file. The one-node form passes its
 * node on as a list with the default form, so both share one path.
 */
#include "common/NodePicture.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

bool saveNodePicture(engine::Node* node, int width, int height, const std::string& path) {
    // The list form skips nulls and would go on to save a picture with nothing drawn, so a missing
    // node is turned away here.
    if (!node) {
        engine::log("saveNodePicture: nothing to draw %s with", path.c_str());
        return false;
    }
    return saveNodesPicture({node}, width, height, path, NodePictureForm{});
}

bool saveNodesPicture(std::initializer_list<engine::Node*> nodes, int width, int height,
                      const std::string& path, NodePictureForm form) {
    engine::Renderer* renderer = engine::Renderer::current();
    engine::RenderTexture* texture = engine::RenderTexture::create(
        width, height, engine::PixelFormat::RGBA8888, form.depthStencil);
    if (!renderer || !texture) {
        engine::log("saveNodePicture: nothing to draw %s with", path.c_str());
        return false;
    }
    texture->setPosition(width / 2.0f, height / 2.0f);
    texture->begin();
    for (engine::Node* node : nodes) {
        if (node) {
            // Identity takes the place of the parent's transform.
            node->visit(*renderer, engine::AffineTransform::identity(), 0);
        }
    }
    texture->end();
    // Must come before the save, so that the file holds what the visits drew.
    renderer->render();
    if (!texture->saveToFile(path, form.withAlpha)) {
        engine::log("saveNodePicture: could not save %s", path.c_str());
        return false;
    }
    return true;
}
