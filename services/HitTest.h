#pragma once
// Touch tests of picture buttons against their bounding boxes.
#include "platform/engine/base/Types.h"
#include "platform/engine/scene/Node.h"

class HitTest {
public:
    HitTest() = delete;

    // The node's bounding box (in its parent's space) contains the point,
    // edges included. A missing node or a zero-sized box (scale 0, no
    // picture) contains none.
    static bool contains(const engine::Node* node, const engine::Vec2& point) {
        if (!node) return false;
        const engine::Rect box = node->getBoundingBox();
        return box.size.width > 0.f && box.size.height > 0.f && box.containsPoint(point);
    }
};
