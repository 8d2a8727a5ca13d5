/*
 * Walks the node tree under a screen and returns rectangles, in 1024 by 768 design units, that a
 * tap could land on. The walk turns each visible sprite or menu item into an upright box, drops
 * background-sized ones and clips the rest to the screen. If the screen is one of eight page
 * classes, its own hotspot rectangles are clipped and appended after the walk's boxes. Nothing is
 * kept between calls.
 */
#include "tests/monkey/TapTargets.h"

#include <algorithm>

#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"
#include "story/SceneRead1.h"
#include "story/SceneRead2.h"
#include "story/SceneRead3.h"
#include "story/SceneRead4.h"
#include "story/SceneRead5.h"
#include "story/SceneRead6.h"
#include "story/SceneRead7.h"
#include "story/SceneRead8.h"

using namespace engine;

namespace {

const Rect kScreen(0.f, 0.f, 1024.f, 768.f);
// A picture this much of the screen or more is a background.
constexpr float kBackgroundShare = 0.6f;
// Limits the walk only; a page's hotspots are appended afterwards even when the walk has filled
// the list.
constexpr size_t kMaxTargets = 400;

// All four corners are converted because a turned or mirrored node can have any of them outermost;
// the result is the smallest upright box around them.
Rect worldBox(const Node* node) {
    const Size size = node->getContentSize();
    const Vec2 corners[4] = {node->convertToWorldSpace(Vec2(0.f, 0.f)),
                             node->convertToWorldSpace(Vec2(size.width, 0.f)),
                             node->convertToWorldSpace(Vec2(0.f, size.height)),
                             node->convertToWorldSpace(Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The part of `r` on the screen; empty when none.
bool clipToScreen(Rect& r) {
    const float x0 = std::max(r.origin.x, 0.f), y0 = std::max(r.origin.y, 0.f);
    const float x1 = std::min(r.origin.x + r.size.width, kScreen.size.width);
    const float y1 = std::min(r.origin.y + r.size.height, kScreen.size.height);
    // Less than one unit of overlap on either axis counts as off the screen, and `r` is then left
    // as it was.
    if (x1 - x0 < 1.f || y1 - y0 < 1.f) return false;
    r = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

// A hidden node hides its whole subtree, so its children are not visited.
void collect(const Node* node, std::vector<Rect>& out) {
    if (!node->isVisible() || out.size() >= kMaxTargets) return;
    if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const MenuItem*>(node)) {
        Rect box = worldBox(node);
        // The share is taken before clipping, so a large picture mostly off the screen still
        // counts as background: 800 by 600 is about 0.61 and is skipped, though its children are
        // still visited.
        const float share = box.size.width * box.size.height / (kScreen.size.width * kScreen.size.height);
        if (share < kBackgroundShare && clipToScreen(box)) out.push_back(box);
    }
    for (const Node* child : node->getChildren()) collect(child, out);
}

template <class Page>
bool hotspots(Node* screen, std::vector<Rect>& out) {
    auto* page = dynamic_cast<Page*>(screen);
    if (!page) return false;
    // Each rectangle is copied, so clipping does not alter the page's own hotspots.
    for (Rect r : page->frame.hotspotRect)
        if (clipToScreen(r)) out.push_back(r);
    return true;
}

}  // namespace

std::vector<Rect> TapTargets::of(Node* screen) {
    std::vector<Rect> out;
    if (!screen) return out;
    collect(screen, out);
    // Used for its short circuit: the first matching class ends the chain, even when it has no
    // hotspot on the screen.
    hotspots<SceneRead1>(screen, out) || hotspots<SceneRead2>(screen, out) || hotspots<SceneRead3>(screen, out) ||
        hotspots<SceneRead4>(screen, out) || hotspots<SceneRead5>(screen, out) || hotspots<SceneRead6>(screen, out) ||
        hotspots<SceneRead7>(screen, out) || hotspots<SceneRead8>(screen, out);
    return out;
}
