#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "activities/tattoo_piercing/Peircing_Selection.h"
#include "activities/tattoo_piercing/Playarea.h"
#include "engine/native/NativeMethods.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ActivityFixture.h"

namespace piercingtest {

using engine::Vec2;

// What a link leads to when a test stands in for the activity at its end.
class StandInLayer : public engine::Layer {};

inline engine::Scene* standInScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new StandInLayer();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

inline bool screenReported(const std::string& name) {
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        if (call.methodName == "sendScreen" && call.arguments == engine::NativeArguments{name}) {
            return true;
        }
    }
    return false;
}

inline Vec2 at(const engine::Node* node) {
    return node ? node->position() : Vec2();
}

// The procedure of one kind, driven by touches in the layer's own space. The tools in hand are
// 80 x 100 and sit 70 above the finger; the numbers below follow from that.
class PlayareaFixture : public testsupport::ActivityFixture<Playarea> {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        savedWidth_ = I5_Width;
        // As the launch sets it.
        I5_Width = 44;
    }
    void TearDown() override {
        PHASE_NO = 0;
        I5_Width = savedWidth_;
        ActivityFixture::TearDown();
    }

    Playarea* startKind(int kind) {
        PHASE_NO = kind;
        return start();
    }

    void down(Vec2 p, int finger = 0) {
        touch(engine::TouchPhase::Began, {{finger, view()->toWorldSpace(p)}});
    }
    void moveTo(Vec2 p, int finger = 0) {
        touch(engine::TouchPhase::Moved, {{finger, view()->toWorldSpace(p)}});
    }
    void up(Vec2 p, int finger = 0) {
        touch(engine::TouchPhase::Ended, {{finger, view()->toWorldSpace(p)}});
    }
    // A tool picked from its icon, moved through the finger points and released at the last.
    void useTool(int tool, std::initializer_list<Vec2> fingers) {
        Vec2 last = at(view()->toolIcon(tool));
        down(last);
        for (Vec2 p : fingers) {
            moveTo(p);
            last = p;
        }
        up(last);
    }
    void tapLayerPoint(Vec2 p) {
        down(p);
        up(p);
    }

    Vec2 dotAt() const { return at(view()->dot()); }
    Vec2 spotAt(int spot) const { return at(view()->cottonSpot(spot)); }

    // Where the finger goes so that the marker's bottom-left corner is on the dot.
    Vec2 markerFinger() const { return dotAt() + Vec2(40, -20); }
    // So that the tweezers' box holds the bowl.
    Vec2 bowlFinger() const { return at(view()->bowl()) - Vec2(0, 70); }
    // So that the cotton (at the tweezers' top-left + (2, -20)) is at the point.
    static Vec2 cottonFinger(Vec2 cotton) { return cotton + Vec2(38, -100); }
    // So that the clamp's top-left corner is on the dot.
    Vec2 clampFinger() const { return dotAt() + Vec2(40, -120); }
    // So that the needle's (turned) bottom-left corner is just below and left of the dot.
    Vec2 needleFinger() const { return dotAt() + Vec2(44.5f, -17.8f); }
    // So that gun part 2 lies on the dot.
    Vec2 gunFinger() const {
        return view()->kind() == 2 ? dotAt() + Vec2(60, -95 - 70) : dotAt() + Vec2(52, -75 - 70);
    }
    // So that the tissue's shifted point is on the blood.
    Vec2 tissueFinger(float dx = 0) const { return view()->bloodSpot() + Vec2(dx, -70); }

    void doMarker() { useTool(kMarker, {markerFinger()}); }
    void doCotton() {
        useTool(kTweezers, {bowlFinger(), cottonFinger(spotAt(1)), cottonFinger(spotAt(2)),
                            cottonFinger(spotAt(3)), cottonFinger(spotAt(4))});
    }
    void doClamp() { useTool(kClamp, {clampFinger()}); }
    void doNeedle() { useTool(kNeedle, {needleFinger()}); }
    void doGun() { useTool(view()->kind() == 2 ? kEarGun : kNoseGun, {gunFinger()}); }
    // Right to left along the swipe arrow, 10 a move.
    void swipeGun(float length = 120) {
        const Vec2 arrow = at(view()->swipeArrow());
        const Vec2 start = arrow + Vec2(95, 0);
        down(start);
        for (float dx = 10; dx <= length; dx += 10) {
            moveTo(start - Vec2(dx, 0));
        }
        up(start - Vec2(length, 0));
    }
    // Rubs over the blood `moves` times in one drag (the finger keeps moving).
    void rub(int moves) {
        down(at(view()->toolIcon(kTissue)));
        for (int i = 0; i < moves; ++i) {
            moveTo(tissueFinger(i % 2 == 0 ? 2.0f : -2.0f));
        }
        up(tissueFinger());
    }
    // Marker to tissue, up to the wipe.
    void runProcedure() {
        doMarker();
        doCotton();
        if (view()->kind() == 1) {
            doClamp();
            stepSeconds(1.1);
            doNeedle();
            stepSeconds(1.3);
        } else {
            doGun();
            swipeGun();
            stepSeconds(1.1);
        }
        rub(26);
    }
    // Through the procedure and the 3 s wait into the decoration stage.
    void reachDecoration() {
        runProcedure();
        stepSeconds(3.1);
        ASSERT_TRUE(view()->isDecorating());
    }

  private:
    int savedWidth_ = 0;
};

}  // namespace piercingtest
