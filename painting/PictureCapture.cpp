/*
 * Renders one node into a render texture and reads the result back as an image. The scene's
 * vertical scale is changed only around the drawing and then put back, while the node ends up
 * hidden whatever its visibility was before.
 */
#include "painting/PictureCapture.h"

#include "engine/base/AffineTransform.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

engine::Image* PictureCapture::draw(engine::RenderTexture* target, engine::Node* node,
                                    bool clearFirst) {
    engine::Renderer* renderer = engine::Renderer::current();
    // Checked before anything is changed, so a null result here leaves the scene's scale and the
    // node's visibility untouched.
    if (!target || !node || !renderer) {
        return nullptr;
    }
    // The platform may squeeze the running scene vertically; pictures are read unsqueezed.
    engine::Scene* scene = engine::Director::instance().runningScene();
    const float sceneScaleY = scene ? scene->scaleY() : 1;
    if (scene) {
        scene->setScaleY(1);
    }
    if (clearFirst) {
        target->beginCleared({0, 0, 0, 0});
    } else {
        target->begin();
    }
    node->setVisible(true);
    node->visit(*renderer, engine::AffineTransform::identity(), 0);
    node->setVisible(false);
    target->end();
    if (scene) {
        scene->setScaleY(sceneScaleY);
    }
    return target->readImage();
}
