#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or, inverted, only where it does not).
// The stencil is drawn with its own transform in this node's space and is not a child. With an
// alpha threshold below 1, only stencil fragments whose 8-bit alpha exceeds
// floor(threshold · 255) count. A missing or hidden stencil draws no children.
class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);

    Node* stencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) override;

  private:
    Retained<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
