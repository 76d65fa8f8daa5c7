/*
 * Routes touches and keys to the listeners of the running scene. Each dispatch takes a retained
 * snapshot of the listeners in delivery order, re-ranking only when something the order depends on
 * has changed, and checks each listener again right before calling it, because handlers may
 * remove, pause or disable listeners midway. Touches are tracked by id from began to end, and a
 * single-touch listener hears about later phases only if it claimed the touch at began.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Draw order of the subtree: children below zero, the node, the rest. Visibility plays no part.
// A transition draws its outgoing and incoming scenes before its own tree.
void collectDrawOrder(Node* node, std::vector<Node*>& out) {
    // The two scenes are held by the transition and not added as its children, so without this
    // step their listeners would get no rank and be left out of delivery.
    if (const auto* transition = dynamic_cast<const Transition*>(node)) {
        collectDrawOrder(transition->outgoingScene(), out);
        collectDrawOrder(transition->incomingScene(), out);
    }
    const std::vector<Node*>& children = node->children();
    // Relies on the children being sorted by local z order: the first loop stops at the first
    // child that is not negative, and the second goes on from there.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        collectDrawOrder(children[i], out);
    }
    out.push_back(node);
    for (; i < children.size(); ++i) {
        collectDrawOrder(children[i], out);
    }
}

// Node -> rank, 0 for the top-most node.
std::unordered_map<const Node*, std::size_t> priorityRanks() {
    std::unordered_map<const Node*, std::size_t> ranks;
    Scene* scene = Director::instance().runningScene();
    if (scene == nullptr) {
        return ranks;
    }
    std::vector<Node*> order;
    collectDrawOrder(scene, order);
    // A stable sort, so nodes with equal global z order keep their tree draw order.
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        return a->globalZOrder() < b->globalZOrder();
    });
    // The last node drawn ranks first: of three nodes drawn A, B, C, the ranks are A 2, B 1 and C
    // 0.
    for (std::size_t i = 0; i < order.size(); ++i) {
        ranks[order[i]] = order.size() - 1 - i;
    }
    return ranks;
}

}  // namespace

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    // A set node_ doubles as the mark of being added. Removal clears it, so a removed listener can
    // be added again.
    if (listener == nullptr || node == nullptr || listener->node_ != nullptr) {
        log("EventDispatcher: a listener needs a node and is added only once");
        return;
    }
    listener->node_ = node;
    listener->sequence_ = nextSequence_++;
    listeners_.emplace_back(listener);
    listenersOfNode_[node].push_back(listener);
    order_.stale = true;
}

// Searched from the back: a tree taken down from its last child removes its newest listeners
// first.
void EventDispatcher::removeListener(EventListener* listener) {
    const auto it = std::find_if(listeners_.rbegin(), listeners_.rend(),
                                 [listener](const auto& entry) { return entry.get() == listener; });
    if (it == listeners_.rend()) {
        return;
    }
    // Keeps the listener alive while it is detached.
    const Retained<EventListener> removed = *it;
    // base() of a reverse iterator points one element past the one it refers to. With a, b, c and
    // `it` at b, it.base() is c, while next(it).base() is b, the entry to erase.
    listeners_.erase(std::next(it).base());
    order_.stale = true;
    const auto mine = listenersOfNode_.find(removed->node_);
    if (mine != listenersOfNode_.end()) {
        std::vector<EventListener*>& list = mine->second;
        // The find needs no check, because addListener() enters a listener in both containers and
        // they are emptied together.
        list.erase(std::find(list.begin(), list.end(), removed.get()));
        if (list.empty()) {
            listenersOfNode_.erase(mine);
        }
    }
    removed->node_ = nullptr;
    removed->dropClaims();
}

void EventDispatcher::removeListenersForNode(Node* node) {
    // The set is keyed by address, so an entry left behind could make a later node at the same
    // address count as paused.
    pausedNodes_.erase(node);
    // Iterates over a copy, since removeListener() edits the node's own list.
    for (EventListener* listener : listenersForNode(node)) {
        removeListener(listener);
    }
}

void EventDispatcher::pauseListenersForNode(Node* node) {
    pausedNodes_.insert(node);
    // Claims go at once and resuming does not bring them back, so a touch that was down before the
    // pause stays lost to these listeners.
    for (EventListener* listener : listenersForNode(node)) {
        listener->dropClaims();
    }
}

void EventDispatcher::resumeListenersForNode(Node* node) {
    pausedNodes_.erase(node);
}

std::vector<EventListener*> EventDispatcher::listenersForNode(const Node* node) const {
    const auto mine = listenersOfNode_.find(node);
    return mine == listenersOfNode_.end() ? std::vector<EventListener*>{} : mine->second;
}

// The null check matters during a dispatch: a listener removed by an earlier handler is still in
// the snapshot, and its cleared node_ is what stops delivery.
bool EventDispatcher::isActive(const EventListener* listener) const {
    const Node* node = listener->node_;
    return node != nullptr && listener->enabled_ && node->isRunning() &&
           pausedNodes_.count(node) == 0;
}

void EventDispatcher::refreshOrder() {
    const Scene* scene = Director::instance().runningScene();
    const unsigned long generation = Node::orderGeneration();
    if (!order_.stale && order_.treeGeneration == generation && order_.scene == scene) {
        return;
    }
    const std::unordered_map<const Node*, std::size_t> ranks = priorityRanks();
    std::vector<EventListener*> found;
    for (const Retained<EventListener>& listener : listeners_) {
        // Listeners on nodes outside the running scene stay registered but are left out of this
        // ranking; they come back when their node is part of the ranked tree.
        if (ranks.count(listener->node_) != 0) {
            found.push_back(listener.get());
        }
    }
    std::sort(found.begin(), found.end(), [&ranks](const auto* a, const auto* b) {
        const std::size_t rankA = ranks.at(a->node_);
        const std::size_t rankB = ranks.at(b->node_);
        return rankA != rankB ? rankA < rankB : a->sequence_ < b->sequence_;
    });
    order_.touch.clear();
    order_.key.clear();
    for (EventListener* listener : found) {
        // Single-touch and multi-touch listeners share one list, so a swallowing listener can keep
        // touches from a multi-touch listener below it.
        const bool isTouch = listener->kind() != EventListener::Kind::Key;
        (isTouch ? order_.touch : order_.key).push_back(listener);
    }
    order_.stale = false;
    order_.treeGeneration = generation;
    order_.scene = scene;
}

std::vector<Retained<EventListener>> EventDispatcher::ordered(bool touches) {
    refreshOrder();
    const std::vector<EventListener*>& order = touches ? order_.touch : order_.key;
    // Copying into retained pointers lets handlers add or remove listeners during the loop. One
    // added by a handler first takes part in the next dispatch.
    return {order.begin(), order.end()};
}

// --- Touches

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (!enabled_) {
        // Dropped begans and moves need no tidying: a touch that was down before the switch-off
        // and is still down afterwards carries on with its claims.
        if (ends) {
            forgetTouches(points);
        }
        return;
    }
    std::vector<Touch*> remaining = trackTouches(phase, points);
    // Holds the touches while handlers run, even if one of them resets the dispatcher.
    const std::vector<Retained<Touch>> held(remaining.begin(), remaining.end());
    for (const Retained<EventListener>& listener : ordered(true)) {
        if (remaining.empty()) {
            break;
        }
        if (!isActive(listener.get())) {
            listener->dropClaims();
            continue;
        }
        if (listener->kind() == EventListener::Kind::MultiTouch) {
            deliverTouches(static_cast<MultiTouchListener&>(*listener), phase, remaining);
            continue;
        }
        auto& oneByOne = static_cast<TouchListener&>(*listener);
        // A swallowed touch leaves `remaining`, so listeners further down do not see it. If
        // touches 1 and 2 arrive and this listener swallows 1, the next one is offered only 2.
        std::erase_if(remaining, [&](Touch* touch) {
            bool swallowed = false;
            // Checked for each touch, as the handler for the previous one may have disabled or
            // removed the listener.
            if (isActive(&oneByOne)) {
                deliverTouch(oneByOne, phase, touch, swallowed);
            }
            return swallowed;
        });
    }
    // Must follow delivery, because claims decide who hears of the end. It also clears claims of
    // listeners that the end did not reach.
    if (ends) {
        forgetTouches(points);
    }
}

std::vector<Touch*> EventDispatcher::trackTouches(TouchPhase phase,
                                                  const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        if (phase == TouchPhase::Began) {
            // A platform may reuse an id whose end never arrived; old claims on it must not carry
            // over to the new touch.
            forgetTouches({point});
            Touch* touch = Touch::create(point);
            if (touch != nullptr) {
                touches_.insert_or_assign(point.id, touch);
                touches.push_back(touch);
            }
            continue;
        }
        const auto it = touches_.find(point.id);
        if (it != touches_.end()) {
            // Ends and cancels move the touch too, so their handlers see the point where the
            // finger was lifted.
            it->second->moveTo(point);
            touches.push_back(it->second.get());
        }
    }
    return touches;
}

void EventDispatcher::forgetTouches(const std::vector<TouchPoint>& points) {
    for (const TouchPoint& point : points) {
        touches_.erase(point.id);
        for (const Retained<EventListener>& listener : listeners_) {
            if (listener->kind() == EventListener::Kind::Touch) {
                static_cast<TouchListener&>(*listener).claimed_.erase(point.id);
            }
        }
    }
}

void EventDispatcher::deliverTouch(TouchListener& listener, TouchPhase phase, Touch* touch,
                                   bool& swallowed) {
    // The node stays alive while its handler runs, even if the handler removes it.
    const Retained<Node> node(listener.node_);
    Event event(node.get());
    if (phase == TouchPhase::Began) {
        // A copy, so the handler may replace itself while it runs.
        const auto began = listener.onBegan;
        if (began && began(touch, &event)) {
            // A handler that returns true but disabled or removed its own listener gains no claim,
            // though the touch can still be swallowed.
            if (isActive(&listener)) {
                listener.claimed_.insert(touch->id());
            }
            swallowed = listener.swallow_;
        }
        return;
    }
    if (!listener.claims(touch->id())) {
        return;
    }
    // Read before the handler runs, so a change the handler makes to swallowing applies from the
    // next event.
    swallowed = listener.swallow_;
    if (phase == TouchPhase::Moved) {
        if (listener.onMoved) {
            listener.onMoved(touch, &event);
        }
        return;
    }
    // Released before the handler runs, which leaves the claim gone whatever the handler does.
    listener.claimed_.erase(touch->id());
    const auto handler = phase == TouchPhase::Cancelled && listener.onCancelled
                             ? listener.onCancelled
                             : listener.onEnded;
    if (handler) {
        handler(touch, &event);
    }
}

void EventDispatcher::deliverTouches(MultiTouchListener& listener, TouchPhase phase,
                                     const std::vector<Touch*>& touches) {
    const MultiTouchListener::Handler* handler = nullptr;
    switch (phase) {
        case TouchPhase::Began:
            handler = &listener.onBegan;
            break;
        case TouchPhase::Moved:
            handler = &listener.onMoved;
            break;
        case TouchPhase::Ended:
            handler = &listener.onEnded;
            break;
        case TouchPhase::Cancelled:
            handler = listener.onCancelled ? &listener.onCancelled : &listener.onEnded;
            break;
    }
    // A copy: the handler may replace itself.
    const MultiTouchListener::Handler call = *handler;
    if (call) {
        const Retained<Node> node(listener.node());
        Event event(node.get());
        call(touches, &event);
    }
}

// --- Keys

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) {
        return;
    }
    for (const Retained<EventListener>& entry : ordered(false)) {
        // Checked just before each call, so a key handler can silence listeners further down
        // during the same key event.
        if (!isActive(entry.get())) {
            continue;
        }
        auto& listener = static_cast<KeyListener&>(*entry);
        const auto handler = pressed ? listener.onPressed : listener.onReleased;
        if (handler) {
            const Retained<Node> node(listener.node());
            Event event(node.get());
            handler(key, &event);
        }
    }
}

void EventDispatcher::reset() {
    for (const Retained<EventListener>& listener : listeners_) {
        // A dispatch in progress may still hold these listeners; with no node they count as
        // inactive and are skipped.
        listener->node_ = nullptr;
        listener->dropClaims();
    }
    listeners_.clear();
    listenersOfNode_.clear();
    pausedNodes_.clear();
    touches_.clear();
    // A default Order is stale, which forces a new ranking at the next dispatch.
    order_ = {};
    enabled_ = true;
}

}  // namespace engine
