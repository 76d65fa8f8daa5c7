/*
 * Keeps a tree of retained children sorted by local z, and derives transforms, displayed colours
 * and draw order from it. Geometry setters only mark the cached local transform dirty and the next
 * read rebuilds it, while world transforms are multiplied up the parent chain on each request.
 * Colour and opacity go the other way, pushed down the subtree as soon as they change. Attaching
 * to a running parent runs the enter hooks and detaching a running child runs the exit hooks.
 * Actions, timers and listeners live in the Director's managers under the node's pointer, so the
 * lifecycle hooks and the destructor must keep those managers informed.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/director/Director.h"

namespace engine {
namespace {

// The linear part is zero, so the input point drops out and only the translation remains: every
// point lands on kUnreachablePoint, far outside any ordinary content rectangle.
constexpr AffineTransform kUnreachableMap{
    0, 0, 0, 0, Node::kUnreachablePoint.x, Node::kUnreachablePoint.y};

// Catches the infinities and NaNs that overflow in a long product or in an inverse can leave in
// any of the six fields.
bool isFinite(const AffineTransform& t) {
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty);
}

AffineTransform skew(float skewXDegrees, float skewYDegrees) {
    const double toRadians = std::numbers::pi / 180.0;
    return {1,
            static_cast<float>(std::tan(skewYDegrees * toRadians)),
            static_cast<float>(std::tan(skewXDegrees * toRadians)),
            1,
            0,
            0};
}

// Scales with 255 as the neutral value. The product is computed as int, so it cannot overflow, and
// the division truncates: 128 * 128 / 255 gives 64, and 200 * 100 / 255 gives 78.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its back pointer must be cleared
        // before the release. No exit hooks run here.
        child->parent_ = nullptr;
        child->release();
    }
    Director& director = Director::instance();
    // The managers refer to the node by its raw pointer, so each must drop it before the memory
    // goes away.
    director.actionManager().forgetTarget(this);
    director.scheduler().forgetTarget(this);
    director.eventDispatcher().removeListenersForNode(this);
}

Node* Node::create() {
    auto* node = new (std::nothrow) Node();
    return autoreleaseIfInitialised(node, node && node->init());
}

bool Node::init() {
    return true;
}

// --- Geometry

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformChanged();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    // The anchor in points depends on the size as well as on the fraction, so a new size moves it
    // too.
    updateAnchorInPoints();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint_ = anchor;
    updateAnchorInPoints();
}

void Node::updateAnchorInPoints() {
    // An anchor of (0.5, 0.5) on a 200 x 100 node gives (100, 50). Both setters that feed this
    // product must come through here, or the transform would pivot about a stale point.
    anchorInPoints_ = {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    transformChanged();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    transformChanged();
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    transformChanged();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    transformChanged();
}

void Node::setScale(float sx, float sy) {
    // Goes through the two virtual setters, so an override of either axis also sees a combined
    // change.
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformChanged();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    transformChanged();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    transformChanged();
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

// --- Order

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    orderChanged();
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    // Only the pointer moves within the list; the parent's retain carries over. The node has to
    // come out first, because its z has already changed and insertChild searches a list that must
    // be sorted.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this);
}

void Node::setGlobalZOrder(float z) {
    globalZOrder_ = z;
    orderChanged();
}

void Node::insertChild(Node* child) {
    orderChanged();
    // Finds the first sibling with a greater z, which puts the child after its equals. With z
    // values -1, 0, 0, 2, a new child of z 0 goes in at index 3, just before the 2.
    const auto at =
        std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                         [](int z, const Node* sibling) { return z < sibling->localZOrder_; });
    children_.insert(at, child);
}

// --- Colour and opacity

void Node::setColor(Rgb color) {
    color_ = color;
    // The parent's displayed colour counts only when the parent cascades; otherwise the default
    // Rgb is passed, as 255 is for opacity.
    const bool inherit = parent_ != nullptr && parent_->cascadeColor_;
    updateDisplayedColor(inherit ? parent_->displayedColor_ : Rgb{});
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    const bool inherit = parent_ != nullptr && parent_->cascadeOpacity_;
    updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : uint8_t{255});
}

void Node::updateDisplayedColor(Rgb parentColor) {
    displayedColor_ = {multiply(color_.r, parentColor.r), multiply(color_.g, parentColor.g),
                       multiply(color_.b, parentColor.b)};
    // The hook runs before the children are updated, so it sees this node's new value but the
    // children's old ones.
    updateColor();
    const Rgb passOn = cascadeColor_ ? displayedColor_ : Rgb{};
    // The whole subtree is recomputed even when cascading is off. This walks the live list, so an
    // updateColor override must not add or remove its siblings.
    for (Node* child : children_) {
        child->updateDisplayedColor(passOn);
    }
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Opacity 128 under a parent displayed at 128 shows as 64; a cascading node passes that 64 on,
    // any other passes 255.
    displayedOpacity_ = multiply(opacity_, parentOpacity);
    updateColor();
    const uint8_t passOn = cascadeOpacity_ ? displayedOpacity_ : uint8_t{255};
    for (Node* child : children_) {
        child->updateDisplayedOpacity(passOn);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    // Setting the same colour again pushes the effect of the new flag down to the children. The
    // call is virtual, so overrides of setColor run as well.
    setColor(color_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    setOpacity(opacity_);
}

// --- Children

void Node::addChild(Node* child) {
    if (child != nullptr) {
        addChild(child, child->localZOrder_);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child != nullptr) {
        // Stored before attaching, so the child's onEnter can already read it.
        child->tag_ = tag;
        addChild(child, localZOrder);
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr) {
        child->name_ = name;
        addChild(child, localZOrder);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    // A child that already has a parent is ignored, not moved; it has to be removed from the old
    // parent first.
    if (child == nullptr || child->parent_ != nullptr || child == this) {
        return;
    }
    child->retain();
    child->parent_ = this;
    // Must precede insertChild, which reads the z from the child to find its place.
    child->localZOrder_ = localZOrder;
    insertChild(child);
    child->transformChanged();
    // Inherited colour and opacity are settled before onEnter, so the enter hooks see the final
    // displayed values.
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Rgb{});
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : uint8_t{255});
    if (running_) {
        child->onEnter();
        // If this node is still entering, the child is left for this node's own onEnterFinished,
        // which reaches it later.
        if (enterFinished_) {
            child->onEnterFinished();
        }
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child != nullptr && child->parent_ == this) {
        detachChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit hooks and cleanup run while the child is still attached, so they can still reach
    // the parent.
    if (child->running_) {
        child->onExitStarting();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit hooks may have changed the children; find the child afresh, from the back, where
    // removeAllChildren takes them, so that emptying a node stays linear.
    const auto it = std::find(children_.rbegin(), children_.rend(), child);
    // A hook has already removed the child, and that nested call gave up the parent's retain.
    // Going on would release it twice.
    if (it == children_.rend()) {
        return;
    }
    // A reverse iterator's base() points one element past the one it names, hence the step. For
    // the last of three children, std::next(it).base() is index 2.
    children_.erase(std::next(it).base());
    orderChanged();
    child->parent_ = nullptr;
    // Recomputes the displayed values as for a node without a parent, so nothing inherited
    // lingers.
    child->updateDisplayedColor(Rgb{});
    child->updateDisplayedOpacity(255);
    // Comes last, since it may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Reads the back afresh on each pass, so children that an exit hook adds are removed as well.
    while (!children_.empty()) {
        detachChild(children_.back(), cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child != nullptr && child->parent_ == this) {
        child->setLocalZOrder(localZOrder);
    }
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only and returns the first match in draw order. The null for no
    // match is accepted by removeChild.
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [tag](const Node* child) { return child->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

Node* Node::getChildByName(const std::string& name) const {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&name](const Node* child) { return child->name_ == name; });
    return it == children_.end() ? nullptr : *it;
}

// --- Transforms

const AffineTransform& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        // With the anchor ignored, the position names the lower-left corner. An unscaled,
        // unrotated 200 x 100 node with anchor (0.5, 0.5) at (10, 20) has its corner at (10, 20)
        // when ignoring, and at (-90, -30) otherwise.
        const Vec2 origin = ignoreAnchorForPosition_ ? position_ + anchorInPoints_ : position_;
        // Reads from right to left: the anchor moves to the origin, then scale, skew and rotation
        // pivot about it, then the result moves into place. Another order would change the pivot
        // or shear the scaling.
        transform_ = AffineTransform::translation(origin.x, origin.y) *
                     AffineTransform::rotationClockwise(rotation_) * skew(skewX_, skewY_) *
                     AffineTransform::scale(scaleX_, scaleY_) *
                     AffineTransform::translation(-anchorInPoints_.x, -anchorInPoints_.y);
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::parentToNodeTransform() const {
    const AffineTransform& t = nodeToParentTransform();
    return t.isInvertible() ? t.inverse() : kUnreachableMap;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // Each ancestor multiplies on the left, as it applies after everything below it. The
        // product is not cached, because a change in an ancestor does not mark its descendants
        // dirty.
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    const AffineTransform t = nodeToWorldTransform();
    if (!t.isInvertible()) {
        return kUnreachableMap;
    }
    const AffineTransform inverse = t.inverse();
    // A nearly singular transform can pass the test above and still overflow when inverted.
    return isFinite(inverse) ? inverse : kUnreachableMap;
}

Vec2 Node::toNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::toWorldSpace(Vec2 nodePoint) const {
    const AffineTransform t = nodeToWorldTransform();
    return isFinite(t) ? t.apply(nodePoint) : kUnreachablePoint;
}

Vec2 Node::toNodeSpaceAR(Vec2 worldPoint) const {
    const Vec2 p = toNodeSpace(worldPoint);
    // The marker is returned untouched, since subtracting the anchor could stop it from comparing
    // equal to kUnreachablePoint.
    return p == kUnreachablePoint ? p : p - anchorInPoints_;
}

Vec2 Node::toWorldSpaceAR(Vec2 nodePoint) const {
    return toWorldSpace(nodePoint + anchorInPoints_);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- Lifecycle

void Node::onEnter() {
    // Set before the children enter. A child that a hook takes out and adds back is then entered
    // by addChild, and the running_ test below keeps it from entering a second time.
    running_ = true;
    resume();
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterFinished() {
    // Set before the walk, so a child added by a hook during it gets its onEnterFinished from
    // addChild.
    enterFinished_ = true;
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onEnterFinished();
        }
    }
}

void Node::onExitStarting() {
    // From here on, addChild no longer sends onEnterFinished to new children.
    enterFinished_ = false;
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onExitStarting();
        }
    }
}

void Node::onExit() {
    enterFinished_ = false;
    pause();
    // Cleared before the children exit, so a child added by one of their hooks is not entered
    // under a node that is leaving.
    running_ = false;
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // onExit merely pauses this work, whereas here it is discarded. A child removed with cleanup
    // false keeps it, and the resume in its next onEnter sets it going again.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().eventDispatcher().removeListenersForNode(this);
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        child->cleanup();
    }
}

void Node::pause() {
    Director& director = Director::instance();
    director.actionManager().pauseTarget(this);
    director.scheduler().pauseTarget(this);
    director.eventDispatcher().pauseListenersForNode(this);
}

void Node::resume() {
    Director& director = Director::instance();
    director.actionManager().resumeTarget(this);
    director.scheduler().resumeTarget(this);
    director.eventDispatcher().resumeListenersForNode(this);
}

// --- Actions

Action* Node::runAction(Action* action) {
    if (action != nullptr) {
        // On a node that is not running, the action is added paused and waits for the resume in
        // onEnter.
        Director::instance().actionManager().addAction(action, this, !running_);
    }
    return action;
}

void Node::stopAction(Action* action) {
    Director::instance().actionManager().removeAction(action);
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, this);
}

std::size_t Node::runningActionCount() const {
    return Director::instance().actionManager().runningActionCount(this);
}

// --- Scheduling

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain pointer and does not retain the node; the destructor's forgetTarget
    // ends the entry. The call to update is virtual, so the subclass version runs.
    Director::instance().scheduler().scheduleUpdate([this](float dt) { update(dt); }, this,
                                                    priority, !running_);
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

void Node::scheduleKeyed(std::function<void(float)> callback, const std::string& key,
                         float interval, unsigned repeat, float delay) {
    // Text and member-function callbacks both end up here. Member keys begin with a zero byte,
    // which keeps them apart from ordinary text keys.
    Director::instance().scheduler().schedule(std::move(callback), this, key, interval, repeat,
                                              delay, !running_);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduleKeyed(std::move(callback), key, interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Repeat 0 asks for no run beyond the first, and interval 0 leaves the delay as the only wait.
    scheduleKeyed(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAllForTarget(this);
}

// --- Drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) {
        return;
    }
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    // Indices, not iterators: a draw hook may change the children.
    std::size_t i = 0;
    // Relies on the list being sorted by z, and the index carries over to the second loop. With z
    // values -2, -1, 0, 3, this loop stops at index 2, the node draws itself, and the 0 and the 3
    // follow on top.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, toWorld, flags);
    }
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, toWorld, flags);
    }
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

}  // namespace engine
