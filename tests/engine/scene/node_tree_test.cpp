/*
 * Checks the scene tree mostly through a shared journal: draw order, visibility, child lookup and
 * removal, cascading colour and opacity, lifecycle calls, and what becomes of actions and timers
 * when a node leaves. JournalNode overrides the engine's hooks and appends one line per call to a
 * vector held by the fixture, so comparing a single list shows both which calls ran and in what
 * order. Tests about entering, leaving and elapsed time work inside a running scene; the others
 * build detached trees and visit or query them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Delay.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"

namespace engine {
namespace {

// Records draws, lifecycle calls and colour updates into a shared journal.
class JournalNode : public Node {
  public:
    // The label and journal are set before init(), so a hook reached from there would already have
    // somewhere to write. The journal is borrowed and note() uses it unchecked, so it must be
    // non-null and outlive every call on the node.
    static JournalNode* create(std::string label, std::vector<std::string>* journal) {
        auto* node = new (std::nothrow) JournalNode();
        node->label_ = std::move(label);
        node->journal_ = journal;
        return autoreleaseIfInitialised(node, node->init());
    }
    void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) override {
        note("draw");
    }
    void onEnter() override {
        Node::onEnter();
        note("enter");
    }
    void onEnterFinished() override {
        Node::onEnterFinished();
        note("enterFinished");
    }
    void onExitStarting() override {
        Node::onExitStarting();
        note("exitStarting");
    }
    void onExit() override {
        Node::onExit();
        note("exit");
    }
    void cleanup() override {
        Node::cleanup();
        note("cleanup");
    }
    int colorUpdates = 0;

  protected:
    // Counts calls and leaves out the base version. The displayed opacity still comes out right in
    // ColourHookRunsOnCascadedChanges, so the engine works out displayed values outside this hook.
    void updateColor() override { ++colorUpdates; }

  private:
    void note(const char* what) { journal_->push_back(label_ + " " + what); }
    std::string label_;
    std::vector<std::string>* journal_ = nullptr;
};

class NodeTreeTest : public testsupport::DirectorFixture {
  protected:
    JournalNode* make(const std::string& label) { return JournalNode::create(label, &journal); }
    // Clears the journal first, so that lifecycle lines or an earlier draw do not mix into the
    // result. It returns a copy, which a later call cannot change.
    std::vector<std::string> drawOrder(Node* root) {
        journal.clear();
        root->visit(testsupport::glRenderer(), AffineTransform::identity(), 0);
        return journal;
    }
    std::vector<std::string> journal;
};

TEST_F(NodeTreeTest, DrawsByLocalZWithStableTiesAndNegativeZBeforeTheParent) {
    // The children are added out of z order on purpose, with equal values apart from each other.
    // Sorted, they give -5, then the two at -1 in the order they were added, then the parent
    // itself, then a and b at 0, then 2.
    JournalNode* parent = make("parent");
    parent->addChild(make("a"), 0);
    parent->addChild(make("back"), -1);
    parent->addChild(make("top"), 2);
    parent->addChild(make("b"), 0);
    parent->addChild(make("further back"), -5);
    parent->addChild(make("back 2"), -1);
    const std::vector<std::string> expected = {"further back draw", "back draw", "back 2 draw",
                                               "parent draw",       "a draw",    "b draw",
                                               "top draw"};
    EXPECT_EQ(drawOrder(parent), expected);
}

TEST_F(NodeTreeTest, SettingTheSameZMovesTheChildAfterItsEquals) {
    JournalNode* parent = make("parent");
    JournalNode* a = make("a");
    parent->addChild(a, 3);
    parent->addChild(make("b"), 3);
    parent->addChild(make("c"), 3);
    // The value does not change, yet the call counts as a move and puts a behind b and c. An early
    // return for an equal z would break this.
    a->setLocalZOrder(3);
    EXPECT_EQ(drawOrder(parent),
              (std::vector<std::string>{"parent draw", "b draw", "c draw", "a draw"}));
    // The children now stand as b, c, a, so index 1 is c. Reordering to the same z moves it behind
    // a, just as setLocalZOrder did.
    parent->reorderChild(parent->children()[1], 3);  // c
    EXPECT_EQ(drawOrder(parent),
              (std::vector<std::string>{"parent draw", "b draw", "a draw", "c draw"}));
}

TEST_F(NodeTreeTest, InvisibleNodeSkipsItsSubtree) {
    JournalNode* parent = make("parent");
    JournalNode* hidden = make("hidden");
    hidden->addChild(make("inside"));
    parent->addChild(hidden);
    parent->addChild(make("shown"));
    // Only this node's own flag changes. "inside" is missing from the journal because the visit
    // stops at its parent, not because it was hidden itself.
    hidden->setVisible(false);
    EXPECT_EQ(drawOrder(parent), (std::vector<std::string>{"parent draw", "shown draw"}));
}

TEST_F(NodeTreeTest, ChildrenByTagAndNameAndRemoval) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* named = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second, -1, 7);
    parent->addChild(named, 0, std::string("panel"));
    EXPECT_EQ(parent->getChildByTag(7), second);  // first match in draw order
    // This is the lowest 32-bit int, written as a subtraction because 2147483648 does not fit an
    // int before the minus applies. It must find nothing, although "panel" was added without a
    // tag.
    EXPECT_EQ(parent->getChildByTag(-2147483647 - 1), nullptr);
    EXPECT_EQ(parent->getChildByName("panel"), named);
    EXPECT_EQ(named->parent(), parent);
    // Two children carry tag 7, and one call removes just the first match, second. The lookup that
    // follows therefore finds first.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    named->removeFromParent();
    EXPECT_EQ(named->parent(), nullptr);
    EXPECT_EQ(parent->childCount(), 1u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(NodeTreeTest, ChildWithAParentIsNotAddedTwice) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // Both extra adds must leave the tree as it is: child already belongs to a, and a node cannot
    // become its own child. So a ends with one child and b with none.
    b->addChild(child);
    a->addChild(a);
    EXPECT_EQ(child->parent(), a);
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(a->childCount(), 1u);
}

// One row of the cascade table. The flag is applied to the parent's opacity and colour alike, and
// the expected values are what the child displays, not what it stores.
struct CascadeCase {
    const char* name;
    bool cascade;
    uint8_t parentOpacity, childOpacity, expectedOpacity;
    Rgb parentColor, childColor, expectedColor;
};

TEST_F(NodeTreeTest, DisplayedColourAndOpacityCascadeOnlyFromCascadingParents) {
    // Channels multiply as fractions of 255: 128 * 128 / 255 is 64.25, shown as 64, and 128 * 255
    // / 255 stays 128. The last row guards the top of the range, where a full parent must pass 254
    // through without losing a step to rounding.
    const CascadeCase cases[] = {
        {"cascading", true, 128, 128, 64, {255, 128, 0}, {128, 255, 255}, {128, 128, 0}},
        {"not cascading", false, 128, 128, 128, {255, 128, 0}, {128, 255, 255}, {128, 255, 255}},
        {"full parent", true, 255, 254, 254, {255, 255, 255}, {100, 100, 100}, {100, 100, 100}},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* grand = Node::create();
        // The grandparent cascades in every row, but its starting values leave the table's numbers
        // unchanged. It matters once its opacity drops to 0 below.
        grand->setCascadeOpacityEnabled(true);
        grand->setCascadeColorEnabled(true);
        Node* parent = Node::create();
        Node* child = Node::create();
        grand->addChild(parent);
        parent->addChild(child);
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setCascadeColorEnabled(c.cascade);
        parent->setOpacity(c.parentOpacity);
        parent->setColor(c.parentColor);
        child->setOpacity(c.childOpacity);
        child->setColor(c.childColor);
        EXPECT_EQ(child->displayedOpacity(), c.expectedOpacity);
        EXPECT_EQ(child->displayedColor(), c.expectedColor);
        EXPECT_EQ(child->opacity(), c.childOpacity);  // own value untouched
        // A change two levels up has to travel through the parent. With cascading on, the child
        // ends at 0; with it off, the child keeps its own 128.
        grand->setOpacity(0);
        EXPECT_EQ(child->displayedOpacity(), c.cascade ? 0 : c.childOpacity);
    }
}

TEST_F(NodeTreeTest, ColourHookRunsOnCascadedChanges) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    JournalNode* child = make("child");
    parent->addChild(child);
    // Adding the child may already have run the hook, so the count is taken afterwards and only
    // the difference is checked.
    const int before = child->colorUpdates;
    parent->setOpacity(100);
    parent->setColor({1, 2, 3});  // colour does not cascade here, but the hook still runs
    EXPECT_EQ(child->colorUpdates, before + 2);
    EXPECT_EQ(child->displayedOpacity(), 100);
    // Leaving the parent must recompute the displayed value: the 100 no longer applies and the
    // child shows its own 255 again.
    child->removeFromParent();
    EXPECT_EQ(child->displayedOpacity(), 255);
}

TEST_F(NodeTreeTest, LifecycleOfATreeEnteringAndLeaving) {
    Scene* scene = runNewScene();
    JournalNode* parent = make("parent");
    parent->addChild(make("child"));
    // The subtree is built before the journal is cleared, so the list holds only what entering the
    // running scene causes.
    journal.clear();
    scene->addChild(parent);
    // Each override notes after the base call, which passes the call on to the children.
    EXPECT_EQ(journal, (std::vector<std::string>{"child enter", "parent enter",
                                                 "child enterFinished", "parent enterFinished"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->children()[0]->isRunning());
    journal.clear();
    // Keeps the node alive past its removal so that isRunning() can still be read; the release()
    // at the end balances it.
    parent->retain();
    parent->removeFromParent();
    // Each phase finishes for the whole subtree, child first, before the next begins:
    // exitStarting, then exit, then cleanup.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child exitStarting", "parent exitStarting", "child exit",
                                        "parent exit", "child cleanup", "parent cleanup"}));
    EXPECT_FALSE(parent->isRunning());
    parent->release();
}

TEST_F(NodeTreeTest, RemovalWithoutCleanupKeepsActionsForTheNextEntry) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Delay::create(1));
    node->retain();
    // Passing false skips the cleanup, so the delay stays registered although the node no longer
    // runs.
    node->removeFromParent(false);
    stepSeconds(2);
    EXPECT_EQ(node->runningActionCount(), 1u);  // held still while out of the tree
    scene->addChild(node);
    node->release();
    // No frame ran before the removal, so the delay still has its full second left. After 0.5 s it
    // is running; after 1.1 s in total it is done.
    stepSeconds(0.5);
    EXPECT_EQ(node->runningActionCount(), 1u);
    stepSeconds(0.6);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(NodeTreeTest, NodeThatDiesWithActionsAndTimersLeavesNothingBehind) {
    Scene* scene = runNewScene();
    int calls = 0;
    {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(Delay::create(1));
        node->schedule([&calls](float) { ++calls; }, "tick");
        node->retain();
        node->removeFromParent(false);
        node->release();  // freed now: no cleanup ran
    }
    // An every-frame timer still registered for the dead node would raise calls within these
    // frames, and a delay left behind would still be counted by the action manager.
    stepFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Director::instance().actionManager().totalActionCount(), 0u);
}

}  // namespace
}  // namespace engine
