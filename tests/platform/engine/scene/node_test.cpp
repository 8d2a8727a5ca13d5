/*
 * Checks nodes through small trees built under the fixture's scene: their geometry, child lists,
 * entry into and exit from the scene, and inherited colour and opacity. Geometry is compared
 * against boxes and points worked out by hand, while the lifetime tests remove nodes with and
 * without cleanup and then tick to see what still runs. Nodes from create() that a test needs
 * after removal are held in a RefPtr, since the parent no longer keeps them alive.
 */
#include <cmath>

#include "platform/engine/scene/ActionInterval.h"
#include "platform/engine/scene/LayerColor.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

using NodeTest = SceneTest;

// Compares with a tolerance because scaling and above all rotation go through floating point,
// where a quarter turn need not give exact zeros.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3f);
    EXPECT_NEAR(r.origin.y, y, 1e-3f);
    EXPECT_NEAR(r.size.width, w, 1e-3f);
    EXPECT_NEAR(r.size.height, h, 1e-3f);
}

TEST_F(NodeTest, DefaultsMatchTheEngine) {
    Node* n = Node::create();
    EXPECT_EQ(n->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_TRUE(n->isVisible());
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(n->getScene(), nullptr);
    // Tag 0 is a real tag, not "no tag".
    Node* parent = Node::create();
    // The child still has its default tag here, so a lookup of 0 finds nothing. If the default
    // were 0, the child would be returned.
    parent->addChild(n);
    EXPECT_EQ(parent->getChildByTag(0), nullptr);
}

// One placement of a 100 x 50 node and the box expected in its parent's space. The position says
// where the anchor point lands, and the anchor is a fraction of the content size.
struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float sx, sy, rotation;
    Rect expected;
};

class BoundingBoxTest : public SceneTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheAxisAlignedBoxOfTheTransformedContent) {
    const BoxCase& c = GetParam();
    Node* n = addNode();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    expectRect(n->getBoundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
               c.expected.size.height);
}

// Centre: the anchor lies 50 and 25 into the content, so the origin is (200 - 50, 100 - 25) =
// (150, 75). The quarter turn swaps the sides to 50 x 100, giving (200 - 25, 100 - 50) = (175,
// 50). Mirrored content runs left from 200 to 100, and the box must still report a positive width
// with its origin at the lower x.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(BoxCase{"centre", {200, 100}, {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
                      BoxCase{"lowerLeft", {200, 100}, {0, 0}, 1, 1, 0, {200, 100, 100, 50}},
                      BoxCase{"scaled", {200, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, {100, 87.5f, 200, 25}},
                      BoxCase{"turned90", {200, 100}, {0.5f, 0.5f}, 1, 1, 90, {175, 50, 50, 100}},
                      BoxCase{"mirrored", {200, 100}, {0, 0}, -1, 1, 0, {100, 100, 100, 50}},
                      BoxCase{"zeroScale", {200, 100}, {0.5f, 0.5f}, 0, 0, 0, {200, 100, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, PositiveRotationTurnsClockwiseOnScreen) {
    Node* n = addNode();
    n->setContentSize(Size(10, 10));
    n->setAnchorPoint(Vec2(0, 0));
    n->setRotation(90);
    // The content's +x axis points down the screen after a clockwise quarter turn.
    Vec2 p = n->convertToWorldSpace(Vec2(10, 0));
    // World y grows upwards, so a point 10 along the content's x axis ends at y = -10. A
    // counterclockwise turn would give +10.
    EXPECT_NEAR(p.x, 0.f, 1e-4f);
    EXPECT_NEAR(p.y, -10.f, 1e-4f);
}

TEST_F(NodeTest, WorldConversionsFollowParentChangesAndInvert) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setPosition(100, 100);
    child->setPosition(10, 20);
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(110, 120));
    parent->setScale(2);  // the cached world transform must notice
    // The parent's scale applies to the child's offset as well as to the point: 100 + 2 * (10 + 1)
    // = 122 and 100 + 2 * (20 + 1) = 142.
    Vec2 w = child->convertToWorldSpace(Vec2(1, 1));
    EXPECT_NEAR(w.x, 122.f, 1e-4f);
    EXPECT_NEAR(w.y, 142.f, 1e-4f);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 1.f, 1e-4f);
    EXPECT_NEAR(back.y, 1.f, 1e-4f);
}

TEST_F(NodeTest, LayersAndScenesPlaceTheirLowerLeftCornerAtThePosition) {
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 255));
    scene->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
    // The layer has no position set, so its box starts at the origin. With a plain node's centred
    // anchor it would start at (-512, -384).
    expectRect(layer->getBoundingBox(), 0, 0, 1024, 768);
    EXPECT_EQ(layer->getDisplayedColor4B(), Color4B(0, 0, 0, 255));
}

TEST_F(NodeTest, DrawOrderIsZThenInsertionAndSurvivesReorder) {
    Node* parent = addNode();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{b, a, c}));
    // Before this, a and c tie at z 1 and a wins by insertion. Raising a to 2 moves it behind c in
    // the list, so it is drawn last.
    a->setLocalZOrder(2);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{b, c, a}));
    // Sorting for drawing must not disturb the child list, which keeps insertion order.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{a, b, c}));
}

TEST_F(NodeTest, ChildLookupAnswersTheFirstMatch) {
    Node* parent = addNode();
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    // Removal by tag takes only the first match, which leaves the second node with the same tag to
    // be found.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), second);
    Node* named = Node::create();
    parent->addChild(named, 0, std::string("kite"));
    EXPECT_EQ(parent->getChildByName("kite"), named);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
}

TEST_F(NodeTest, BadChildOperationsAreIgnored) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(nullptr);
    parent->addChild(child);
    parent->addChild(child);       // already has a parent
    child->addChild(parent);       // would make a cycle
    parent->addChild(parent);
    // Of the five addChild calls above only the first with the child takes effect.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    parent->removeChild(Node::create());  // not a child
    parent->removeChild(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndWithoutKeepsThem) {
    Node* parent = addNode();
    // The handles keep both nodes alive once the parent lets go of them, as the checks below still
    // read them.
    RefPtr<Node> kept(Node::create());
    RefPtr<Node> cleaned(Node::create());
    parent->addChild(kept.get());
    parent->addChild(cleaned.get());
    kept->runAction(MoveBy::create(1, Vec2(10, 0)));
    cleaned->runAction(MoveBy::create(1, Vec2(10, 0)));
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParent();
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    // Paused while out of the scene; resumes when added back.
    tick(0.5f);
    EXPECT_EQ(kept->getPositionX(), 0.f);
    // The action lasts 1 second over 10 units. Only this second half-second tick counts, giving 10
    // * 0.5 = 5; had time passed while the node was out of the scene, it would have reached 10.
    scene->addChild(kept.get());
    tick(0.5f);
    EXPECT_NEAR(kept->getPositionX(), 5.f, 1e-4f);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    // The child was attached before its parent entered the scene, so entering has to walk down the
    // existing subtree.
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getScene(), scene);
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    child->setOpacity(128);
    // The displayed value multiplies both opacities: 128 * 128 / 255 is about 64.25, kept as 64.
    // The child's own opacity stays 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    Node* late = Node::create();
    parent->addChild(late);  // a child added later picks the cascade up
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    // Turning the cascade off must recompute the child from its own opacity, so it goes back to
    // 128 and does not stay at 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, DestroyedNodeTakesItsActionsAndSchedulesAlong) {
    {
        RefPtr<Node> n(Node::create());
        scene->addChild(n.get());
        n->runAction(MoveBy::create(1, Vec2(1, 1)));
        n->schedule([](float) {}, 0.1f, "k");
        // Without cleanup the action and schedule stay registered after removal, so it is the
        // node's destruction that has to clear them.
        n->removeFromParentAndCleanup(false);
    }
    tick();  // drains the pool: the node dies with its action and schedule
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
    tick(1.f);  // nothing left to fire into a freed node
}

}  // namespace
}  // namespace engine::testing
