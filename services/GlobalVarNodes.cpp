// GlobalVar's node helpers: anchors, placing children, scaled bounding
// boxes and stopping a layer's work.
#include <vector>

#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Node.h"
#include "services/GlobalVar.h"

using namespace engine;

// Places nodes by arithmetic on anchors, positions and content sizes, and stops a layer's running
// work. Child positions count from the parent's lower-left corner, so the placing helpers add half
// the parent's content size to count from its centre instead. They add the child first and then
// rewrite its position, so calling one again for the same child would shift it again.
void GlobalVar::setAnchor(Node* node, const Vec2& anchor) {
    const Vec2 old = node->getAnchorPoint();
    const Size size = node->getContentSize();
    const Vec2 position = node->getPosition();
    node->setAnchorPoint(anchor);
    // Going from anchor (0, 0) to (0.5, 0.5) on an unrotated 100 x 40 node at scale 2 moves the
    // position by (100, 40), which cancels the jump the new anchor would cause.
    node->setPosition(position.x + (anchor.x - old.x) * size.width * node->getScaleX(),
                      position.y + (anchor.y - old.y) * size.height * node->getScaleY());
}

void GlobalVar::addChildFromParent(Node* child, Node* parent, bool fromCentre) {
    parent->addChild(child);
    const Vec2 p = child->getPosition();
    const Size size = parent->getContentSize();
    if (fromCentre) {
        child->setPosition(p.x + size.width / 2, p.y + size.height / 2);
    } else {
        const Vec2 at = parent->getPosition();
        // Parent at (200, 100), size 80 x 60, child given at (210, 100): the child lands at (50,
        // 30), 10 right of the parent's centre.
        child->setPosition(p.x - at.x + size.width / 2, p.y - at.y + size.height / 2);
    }
}

// The type of the third argument picks the overload: `true` only centres, while 1 centres and sets
// z order 1.
void GlobalVar::addChildFromParent(Node* child, Node* parent, int zOrder) {
    addChildFromParent(child, parent, true);
    child->setLocalZOrder(zOrder);
}

void GlobalVar::addChildFromParent(Node* child, Node* parent, float dx, float dy) {
    parent->addChild(child);
    const Vec2 p = child->getPosition();
    const Size size = parent->getContentSize();
    child->setPosition(p.x + size.width / 2 + dx, p.y + size.height / 2 + dy);
}

Rect GlobalVar::cloneBoundingBoxWithScale(Node* node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0.f, 0.f);
}

Rect GlobalVar::cloneBoundingBoxWithScale(Node* node, float scaleX, float scaleY, float dx, float dy) {
    const Rect box = node->getBoundingBox();
    // The origin is moved but not scaled, so the box grows right and up: (10, 20, 100, 40) at
    // scale 1.5 becomes (10, 20, 150, 60).
    return Rect(box.origin.x + dx, box.origin.y + dy, box.size.width * scaleX, box.size.height * scaleY);
}

void GlobalVar::layerCleanup(Layer* layer) {
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    // Held while the loop runs, in case stopping something removes a child.
    std::vector<RefPtr<Node>> children(layer->getChildren().begin(), layer->getChildren().end());
    for (const RefPtr<Node>& child : children) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}
