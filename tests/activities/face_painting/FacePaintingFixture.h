#pragma once

#include <string>
#include <vector>

#include "activities/face_painting/PlayArea2.h"
#include "engine/base/Log.h"
#include "engine/events/KeyListener.h"
#include "engine/native/NativeMethods.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "painting/FloodFillDrawing2.h"
#include "support/ActivityFixture.h"

namespace facetest {

// Face painting on the activity fixture: built through its factory without a transition, with
// helpers to press panel items and to reach a phase.
class FacePaintingTest : public testsupport::ActivityFixture<PlayArea2> {
  protected:
    // The scene built and its first second of locked input passed.
    PlayArea2* startReady() {
        start();
        stepSeconds(1.05);
        return view();
    }
    void press(int tag) { tapOn(view()->panelItem(tag)); }
    void pressItem(const engine::MenuItem* item) { tapOn(item); }
    void next() { pressItem(view()->nextItemNode()); }
    void previous() { pressItem(view()->prevItemNode()); }
    // Steps forward until the phase is reached, waiting out every lock.
    void goToPhase(int phase) {
        while (selectedPhase != phase) {
            next();
            stepSeconds(2.6);
        }
    }
    // A window point of the scene layer's space.
    engine::Vec2 windowOf(engine::Vec2 layerPoint) { return view()->toWorldSpace(layerPoint); }
    // A tap at the centre of a node's box (its anchor may lie outside the picture).
    void tapCentre(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->boundingBox();
        tapAt(node->parent()->toWorldSpace(
            engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
    }
    void tapScene(engine::Vec2 layerPoint) { tapAt(windowOf(layerPoint)); }
    // A stroke on the face in scene-layer units, one move a frame.
    void strokeScene(engine::Vec2 from, engine::Vec2 to, int steps = 12) {
        dragStraight(windowOf(from), windowOf(to), steps);
    }
    // Painted canvas pixels (not fully transparent) in a box of the drawing layer's space.
    static int paintedPixels(int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int x = x0; x < x1; ++x) {
            for (int y = y0; y < y1; ++y) {
                count += freeHand->canvasArray().at(x, y).a != 0 ? 1 : 0;
            }
        }
        return count;
    }
    static int paintedOnFace() { return paintedPixels(200, 550, 560, 850); }
    // The sticker canvas's pixel at a point of the scene layer (premultiplied RGBA).
    engine::Rgba stickerPixel(engine::Vec2 at) {
        engine::Image* image = view()->stickerCanvasNode()->readImage();
        const int x = static_cast<int>(at.x);
        const int row = image->height() - 1 - static_cast<int>(at.y);
        const uint8_t* p =
            image->data().data() + (static_cast<size_t>(row) * image->width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    bool analyticsReported(const std::string& name) const {
        for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
            if (call.methodName == "sendScreen" &&
                call.arguments == engine::NativeArguments{name}) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace facetest
