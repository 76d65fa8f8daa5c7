/*
 * Runs one MoveTo through the director's frame loop and checks that it ends on the expected tick
 * and is then removed.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace engine {
namespace {

class NodeSmokeTest : public testsupport::DirectorFixture {};

TEST_F(NodeSmokeTest, MoveToReachesItsEndOnFrameThirty) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.5f, {100, 0}));
    // Thirty ticks advance only 29/60 s, just short of 0.5; the next one completes the move.
    stepFrames(30);  // the first tick advances 0
    EXPECT_LT(node->positionX(), 100);
    EXPECT_EQ(node->runningActionCount(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->positionX(), 100);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

}  // namespace
}  // namespace engine
