/*
 * Checks how a node's anchor, position, scale, rotation and skew combine into its bounding box,
 * and how points convert between a node's space and the window. The box tests set up single nodes;
 * the conversion tests hang a squeezed layer under a running scene, so that the transforms of the
 * whole parent chain take part. Expected values are worked out by hand and mostly compared within
 * a small tolerance, as the transforms use floats. y grows upwards throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace engine {
namespace {

class NodeGeometryTest : public testsupport::DirectorFixture {};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

struct BoxCase {
    const char* name;
    Size size;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY;
    float rotation;
    // When set, position places the unscaled lower left corner instead of the anchor point; scale
    // and rotation still turn about the anchor.
    bool ignoreAnchor;
    Rect expected;
};

TEST_F(NodeGeometryTest, BoundingBoxFollowsAnchorScaleRotationAndTheLayerRule) {
    // A 100 x 100 square turned by 45 degrees needs a box as wide as its diagonal, about 141.42.
    const float diagonal = 100 * std::sqrt(2.0f);
    // Two rows show the layer rule. Squeezed: the anchor sits at y 512 and half the height becomes
    // 512 * 0.8 = 409.6, so the box starts at 102.4. Moved: the anchor sits at (10 + 100, 10 + 50)
    // = (110, 60), and doubling the size puts the corner at (110 - 200, 60 - 100) = (-90, -40).
    // Negative scales must still give a box with positive width and height.
    const BoxCase cases[] = {
        {"centred sprite",
         {100, 100},
         {0.5f, 0.5f},
         {384, 512},
         1,
         1,
         0,
         false,
         {334, 462, 100, 100}},
        {"corner anchor", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, false, {10, 20, 100, 50}},
        {"top-right anchor", {100, 50}, {1, 1}, {100, 100}, 1, 1, 0, false, {0, 50, 100, 50}},
        {"doubled about the anchor",
         {100, 100},
         {0.5f, 0.5f},
         {0, 0},
         2,
         2,
         0,
         false,
         {-100, -100, 200, 200}},
        {"mirrored", {100, 100}, {0.5f, 0.5f}, {384, 512}, -1, -1, 0, false, {334, 462, 100, 100}},
        {"negative x from the corner",
         {100, 100},
         {0, 0},
         {0, 0},
         -0.5f,
         2,
         0,
         false,
         {-50, 0, 50, 200}},
        {"quarter turn", {200, 100}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, false, {-50, -100, 100, 200}},
        {"eighth turn",
         {100, 100},
         {0.5f, 0.5f},
         {0, 0},
         1,
         1,
         45,
         false,
         {-diagonal / 2, -diagonal / 2, diagonal, diagonal}},
        {"layer squeezed about its centre",
         {768, 1024},
         {0.5f, 0.5f},
         {0, 0},
         1,
         0.8f,
         0,
         true,
         {0, 102.4f, 768, 819.2f}},
        {"layer moved by its corner",
         {200, 100},
         {0.5f, 0.5f},
         {10, 10},
         2,
         2,
         0,
         true,
         {-90, -40, 400, 200}},
        {"zero scale", {100, 100}, {0.5f, 0.5f}, {224, 724}, 0, 0, 0, false, {224, 724, 0, 0}},
    };
    for (const BoxCase& c : cases) {
        // Names the row in each failure, since expectRect reports only its own lines.
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorForPosition(c.ignoreAnchor);
        expectRect(node->boundingBox(), c.expected);
    }
}

TEST_F(NodeGeometryTest, ZeroScaleBoxIsHitByNothing) {
    Node* node = Node::create();
    node->setContentSize({100, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({224, 724});
    node->setScale(0);
    // The point is the very spot where the empty box lies, and the rect below surrounds it, so
    // only the zero size can make both tests fail.
    EXPECT_FALSE(node->boundingBox().containsPoint({224, 724}));
    EXPECT_FALSE(node->boundingBox().intersectsRect({200, 700, 50, 50}));
}

TEST_F(NodeGeometryTest, SkewShearsTheBox) {
    Node* node = Node::create();
    node->setContentSize({100, 100});
    // The tangent of 45 degrees is 1, so the top edge, 100 units up, shifts right by 100 and the
    // box grows to 200 wide.
    node->setSkewX(45);
    expectRect(node->boundingBox(), {0, 0, 200, 100});
}

TEST_F(NodeGeometryTest, PositiveRotationTurnsClockwiseOnScreen) {
    Node* node = Node::create();
    node->setRotation(90);
    // With y pointing up, (100, 0) moving to (0, -100) is a clockwise quarter turn.
    const Vec2 p = node->toWorldSpace({100, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -100, 1e-4);
    node->setRotation(-450);
    EXPECT_EQ(node->rotation(), -450);  // stored as set
}

TEST_F(NodeGeometryTest, DefaultAnchorsAndSizes) {
    // Set before the layer and the scene are created, as they are expected to come out at this
    // size.
    Director::instance().setDesignResolution({768, 1024});
    Layer* layer = Layer::create();
    Scene* scene = Scene::create();
    Node* node = Node::create();
    for (Node* windowSized : {static_cast<Node*>(layer), static_cast<Node*>(scene)}) {
        EXPECT_EQ(windowSized->anchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(windowSized->isIgnoreAnchorForPosition());
        EXPECT_EQ(windowSized->contentSize(), Size(768, 1024));
        expectRect(windowSized->boundingBox(), {0, 0, 768, 1024});
    }
    EXPECT_EQ(node->anchorPoint(), Vec2(0, 0));
    EXPECT_FALSE(node->isIgnoreAnchorForPosition());
}

// A scene holding a layer squeezed to 0.8 about its centre, as the title screen is.
class SqueezedLayerTest : public NodeGeometryTest {
  protected:
    void SetUp() override {
        // The base fixture has to be ready before a scene can be run.
        NodeGeometryTest::SetUp();
        scene = runNewScene();
        layer = Layer::create();
        layer->setScaleY(0.8f);
        scene->addChild(layer);
    }
    Scene* scene = nullptr;
    Layer* layer = nullptr;
};

struct ConversionCase {
    Vec2 layerPoint;
    Vec2 windowPoint;
};

TEST_F(SqueezedLayerTest, ConvertsBothWaysThroughTheLayerScale) {
    // Each window y is 512 + (y - 512) * 0.8: layer y 970 gives 512 + 366.4 = 878.4. The layer's
    // own 0 to 1024 fills only part of the window, so the window edges correspond to layer y -128
    // and 1152.
    const ConversionCase cases[] = {
        {{384, 970}, {384, 878.4f}},                        // title
        {{100, 1090}, {100, 974.4f}},                       // home button
        {{55, 1049}, {55, 941.6f}},                         // switches
        {{55, 929}, {55, 845.6f}},    {{0, -128}, {0, 0}},  // window bottom
        {{768, 1152}, {768, 1024}},
    };
    for (const ConversionCase& c : cases) {
        const Vec2 window = layer->toWorldSpace(c.layerPoint);
        EXPECT_NEAR(window.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(window.y, c.windowPoint.y, 1e-3);
        const Vec2 back = layer->toNodeSpace(c.windowPoint);
        EXPECT_NEAR(back.x, c.layerPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.layerPoint.y, 1e-3);
    }
}

TEST_F(SqueezedLayerTest, ConversionIncludesTheScenesOwnScale) {
    scene->setScaleY(0.91f);
    // Layer y 1090 -> 974.4 in the scene -> 512 + 462.4 * 0.91 in the window.
    EXPECT_NEAR(layer->toWorldSpace({0, 1090}).y, 512 + 462.4f * 0.91f, 1e-3);
    // Going back divides by 0.8 * 0.91 = 0.728, which enlarges the float error, so the tolerance
    // is wider here.
    EXPECT_NEAR(layer->toNodeSpace({0, 512 + 462.4f * 0.91f}).y, 1090, 1e-2);
}

TEST_F(SqueezedLayerTest, ChildSpaceIsTheFullChain) {
    Node* child = Node::create();
    child->setContentSize({100, 100});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition({384, 612});
    child->setScale(2);
    layer->addChild(child);
    // The child's centre sits at layer (384, 612), window y 512 + 100 * 0.8.
    const Vec2 centre = child->toNodeSpace({384, 592});
    EXPECT_NEAR(centre.x, 50, 1e-3);
    EXPECT_NEAR(centre.y, 50, 1e-3);
    // toNodeSpace measures from the child's lower left corner and gives (50, 50) for its centre;
    // this variant measures from the anchor and gives (0, 0).
    const Vec2 ar = child->toNodeSpaceAR({384, 592});
    EXPECT_NEAR(ar.x, 0, 1e-3);
    EXPECT_NEAR(ar.y, 0, 1e-3);
    // The corner is 50 units from the centre, doubled to 100 by the child. The layer keeps that in
    // x, 384 + 100 = 484, and squeezes it to 80 in y.
    const Vec2 corner = child->toWorldSpace({100, 100});
    EXPECT_NEAR(corner.x, 484, 1e-3);
    EXPECT_NEAR(corner.y, 592 + 100 * 0.8f, 1e-3);
}

TEST_F(SqueezedLayerTest, SingularChainConvertsToTheUnreachablePoint) {
    Node* child = Node::create();
    child->setContentSize({100, 100});
    layer->addChild(child);
    // A scale of 0 has no inverse. 1e-30 is not zero as a float, but it must be treated the same
    // way instead of producing enormous coordinates.
    for (float scaleY : {0.0f, 1e-30f}) {
        SCOPED_TRACE(scaleY);
        layer->setScaleY(scaleY);
        const Vec2 p = child->toNodeSpace({384, 512});
        EXPECT_EQ(p, Node::kUnreachablePoint);
        EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
        EXPECT_EQ(child->toNodeSpaceAR({384, 512}), Node::kUnreachablePoint);
    }
    // Now the layer is normal again and the child's own scale makes the chain impossible to
    // invert.
    child->setScale(0);
    layer->setScaleY(1);
    EXPECT_EQ(child->toNodeSpace({1, 1}), Node::kUnreachablePoint);
}

}  // namespace
}  // namespace engine
