/*
 * Draws a node's children through a mask made by another node. visit() works in phases: the
 * stencil is drawn after the clip is opened, the children are drawn against it, and the clip is
 * closed. The stencil is held outside the child list, so entering, leaving and visiting are
 * forwarded to it by hand.
 */
#include "engine/scene/ClippingNode.h"

#include <new>

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    auto* node = new (std::nothrow) ClippingNode();
    return autoreleaseIfInitialised(node, node && node->init());
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new (std::nothrow) ClippingNode();
    return autoreleaseIfInitialised(node, node && node->initWithStencil(stencil));
}

bool ClippingNode::init() {
    return initWithStencil(nullptr);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

// The stencil runs its actions like a child while this node is on stage.
void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must leave before the assignment, which may drop the last reference to it.
    if (stencil_ && isRunning()) {
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) {
        stencil_->onEnter();
    }
}

void ClippingNode::onExit() {
    if (stencil_) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) {
    // beginClip() comes last in the test, so a hidden node or stencil opens no clip that would
    // need an endClip().
    if (!isVisible() || !stencil_ || !stencil_->isVisible() ||
        !renderer.beginClip(alphaThreshold_)) {
        return;
    }
    stencil_->visit(renderer, parentToWorld * nodeToParentTransform(), flags);
    renderer.beginClippedContent(inverted_);
    Node::visit(renderer, parentToWorld, flags);
    renderer.endClip();
}

}  // namespace engine
