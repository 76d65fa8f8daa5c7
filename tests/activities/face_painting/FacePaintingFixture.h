#pragma once

#include <string>
#include <vector>

#include "activities/face_painting/PlayArea2.h"
#include "engine/base/Log.h"
#include "engine/events/KeyListener.h"
#include "engine/native/NativeMethods.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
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
