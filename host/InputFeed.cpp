/*
 * Collects input in arrival order and replays it into the engine when delivery is asked for.
 * Touches pass the finger gate and are gathered into batches of one phase, while keys and text
 * bypass the gate. Any change of phase or kind sends the open batch first, so the game sees events
 * in the order they were queued.
 */
#include "host/InputFeed.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/Touch.h"
#include "engine/ui/TextField.h"

namespace host {
namespace {

engine::TouchPhase touchPhase(FingerGate::Phase phase) {
    switch (phase) {
        case FingerGate::Phase::Began:
            return engine::TouchPhase::Began;
        case FingerGate::Phase::Moved:
            return engine::TouchPhase::Moved;
        case FingerGate::Phase::Ended:
            return engine::TouchPhase::Ended;
    }
    // Reached only by a value outside the three phases, as the gate has no cancel of its own.
    return engine::TouchPhase::Cancelled;
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

}  // namespace

void InputFeed::touch(int finger, FingerGate::Phase phase, engine::Vec2 location) {
    Input input;
    input.finger = finger;
    input.phase = phase;
    input.location = location;
    pending_.push_back(input);
}

void InputFeed::keyBack() {
    Input input;
    input.kind = Input::Kind::Back;
    pending_.push_back(input);
}

void InputFeed::keyReturn() {
    Input input;
    input.kind = Input::Kind::Return;
    pending_.push_back(input);
}

void InputFeed::type(const std::string& text) {
    Input input;
    input.kind = Input::Kind::Text;
    input.text = text;
    pending_.push_back(input);
}

// Touches of one phase that arrive together go to the dispatcher as one event, so a
// multi-touch listener sees every finger that moved in that frame.
void InputFeed::deliver(bool multiTouch) {
    std::vector<Input> inputs;
    // Empties pending_ before anything is dispatched, so input queued by a handler waits for the
    // next delivery and leaves this loop undisturbed.
    inputs.swap(pending_);
    std::vector<engine::TouchPoint> batch;
    FingerGate::Phase batchPhase = FingerGate::Phase::Began;
    auto flush = [&] {
        if (!batch.empty()) {
            dispatcher().dispatchTouches(touchPhase(batchPhase), batch);
            batch.clear();
        }
    };
    for (const Input& input : inputs) {
        if (input.kind != Input::Kind::Touch) {
            flush();
            deliverOther(input);
            continue;
        }
        // Refused touches are dropped before the phase check, so they do not split a batch.
        if (!gate_.admit(input.finger, input.phase, multiTouch)) {
            continue;
        }
        // Began 0, Began 1, Moved 0 goes out as a Began event with two points, then a Moved event
        // with one.
        if (input.phase != batchPhase) {
            flush();
            batchPhase = input.phase;
        }
        batch.push_back(engine::TouchPoint::fromLocation(input.finger, input.location));
    }
    // Sends the last batch, which no later input has pushed out.
    flush();
}

// Typing and the return key go to the focused text field, as the phone's keyboard does; the
// return key also reaches the key listeners.
void InputFeed::deliverOther(const Input& input) {
    // Looked up afresh for each input, because a tap earlier in the same delivery can move the
    // focus to the field that the following text is meant for.
    engine::TextField* field = engine::TextField::focused();
    if (input.kind == Input::Kind::Text) {
        if (field != nullptr) {
            field->insertText(input.text);
        }
        return;
    }
    // The field handles return first, so its editing has ended by the time the key listeners are
    // told.
    if (input.kind == Input::Kind::Return && field != nullptr) {
        field->pressReturn();
    }
    engine::KeyCode key =
        input.kind == Input::Kind::Back ? engine::KeyCode::Back : engine::KeyCode::Return;
    // Both halves of the key go out in the same delivery, so no key stays held from one frame to
    // the next.
    dispatcher().dispatchKey(key, true);
    dispatcher().dispatchKey(key, false);
}

}  // namespace host
