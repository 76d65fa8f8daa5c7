/*
 * Turns event delivery into short strings, so that a test can state who received what, and in
 * which order, as one line of text. SetUp provides a running scene, the add methods hang nodes and
 * recording listeners on it, and takeLog() returns the entries gathered since its last call. The
 * handlers write through a bare pointer to the fixture, so they must not be called after it is
 * gone.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace eventstest {

// A running scene and listeners that write what they receive into one log:
// "name+" began claimed, "name-" began not claimed, "name~" moved, "name." ended, "name!"
// cancelled; multi-touch listeners add the touch ids, e.g. "m+1,2".
class EventsFixture : public gwtest::DirectorFixture {
  public:
    void SetUp() override {
        gwtest::DirectorFixture::SetUp();
        scene = runNewScene();
    }

    engine::EventDispatcher& dispatcher() { return engine::Director::instance().eventDispatcher(); }

    engine::Node* addNode(engine::Node* parent, int z = 0) {
        engine::Node* node = engine::Node::create();
        parent->addChild(node, z);
        return node;
    }

    // The claims flag becomes the result of onBegan whatever the touch's position. With
    // cancelHandler false, onCancelled stays unset, which covers listeners without one. The
    // listener is already registered when it is returned.
    engine::TouchListener* addTouch(engine::Node* node, const std::string& name, bool claims,
                                    bool swallow = false, bool cancelHandler = true) {
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->setSwallowTouches(swallow);
        listener->onBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            log.push_back(name + (claims ? "+" : "-"));
            return claims;
        };
        listener->onMoved = [this, name](engine::Touch*, engine::Event*) {
            log.push_back(name + "~");
        };
        listener->onEnded = [this, name](engine::Touch*, engine::Event*) {
            log.push_back(name + ".");
        };
        if (cancelHandler) {
            listener->onCancelled = [this, name](engine::Touch*, engine::Event*) {
                log.push_back(name + "!");
            };
        }
        dispatcher().addListener(listener, node);
        return listener;
    }

    engine::MultiTouchListener* addMulti(engine::Node* node, const std::string& name,
                                         bool cancelHandler = true) {
        engine::MultiTouchListener* listener = engine::MultiTouchListener::create();
        // Builds one handler per mark. The inner lambda copies name and the pointer to the literal
        // mark, because record itself is gone when the events arrive.
        const auto record = [this, name](const char* mark) {
            return [this, name, mark](const std::vector<engine::Touch*>& touches, engine::Event*) {
                std::string entry = name + mark;
                for (std::size_t i = 0; i < touches.size(); ++i) {
                    // One call makes one entry however many touches it carries: ids 1 and 2 add
                    // "1" and then ",2".
                    entry += (i ? "," : "") + std::to_string(touches[i]->id());
                }
                log.push_back(entry);
            };
        };
        listener->onBegan = record("+");
        listener->onMoved = record("~");
        listener->onEnded = record(".");
        if (cancelHandler) {
            listener->onCancelled = record("!");
        }
        dispatcher().addListener(listener, node);
        return listener;
    }

    // Joins the entries with spaces and empties the log, so consecutive checks do not overlap;
    // with nothing logged the result is "".
    std::string takeLog() {
        std::string joined;
        for (const std::string& entry : log) {
            joined += (joined.empty() ? "" : " ") + entry;
        }
        log.clear();
        return joined;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> log;
};

}  // namespace eventstest
