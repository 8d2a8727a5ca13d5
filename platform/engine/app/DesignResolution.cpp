/*
 * Works out in one pass how a design space lies on a screen, and maps screen points back through
 * the result. The policy first settles the two scales and perhaps one design side; the centred
 * viewport and the visible part are then derived from those, so that order matters. screenToDesign
 * relies on the same stored scales and viewport.
 */
#include "platform/engine/app/DesignResolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool isUsable(const Size& s) { return s.width > 0.f && s.height > 0.f; }

}  // namespace

DesignResolution DesignResolution::compute(const Size& frameSize, const Size& designSize,
                                           ResolutionPolicy policy) {
    DesignResolution r;
    r.frameSize = frameSize;
    r.designSize = designSize;
    r.policy = policy;
    r.visibleSize = designSize;
    // Without a screen or a design space there is nothing to scale.
    if (!isUsable(frameSize) || !isUsable(designSize) || policy == ResolutionPolicy::UNKNOWN) {
        // The scales stay at 1 here, so screenToDesign can still divide by them.
        r.viewport = Rect(0.f, 0.f, frameSize.width, frameSize.height);
        return r;
    }
    r.scaleX = frameSize.width / designSize.width;
    r.scaleY = frameSize.height / designSize.height;
    switch (policy) {
        case ResolutionPolicy::NO_BORDER:
            // A 1920x1080 frame over a 960x640 design gives scales 2 and 1.6875. Taking 2 makes
            // the picture 1920x1280, so the viewport starts at y = -100 and 960x540 units are
            // visible from (0, 50).
            r.scaleX = r.scaleY = std::max(r.scaleX, r.scaleY);
            break;
        case ResolutionPolicy::SHOW_ALL:
            r.scaleX = r.scaleY = std::min(r.scaleX, r.scaleY);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            r.scaleX = r.scaleY;
            // Rounded up so the width still covers the screen: 1920 / 1.6875 = 1137.8 becomes
            // 1138, and the viewport starts at x = -0.1875.
            r.designSize.width = std::ceil(frameSize.width / r.scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            r.scaleY = r.scaleX;
            r.designSize.height = std::ceil(frameSize.height / r.scaleY);
            break;
        default:
            break;
    }
    float w = r.designSize.width * r.scaleX;
    float h = r.designSize.height * r.scaleY;
    r.viewport = Rect((frameSize.width - w) / 2.f, (frameSize.height - h) / 2.f, w, h);
    if (policy == ResolutionPolicy::NO_BORDER) {
        r.visibleSize = Size(frameSize.width / r.scaleX, frameSize.height / r.scaleY);
        r.visibleOrigin = Vec2((r.designSize.width - r.visibleSize.width) / 2.f,
                               (r.designSize.height - r.visibleSize.height) / 2.f);
    } else {
        r.visibleSize = r.designSize;
    }
    return r;
}

Vec2 DesignResolution::screenToDesign(const Vec2& screen) const {
    // The viewport is centred, so its offset from the top equals its offset
    // from the bottom.
    float x = (screen.x - viewport.origin.x) / scaleX;
    // In the NO_BORDER example, screen y 0 gives (0 + 100) / 2 = 50 from the top, so design y is
    // 640 - 50 = 590, the upper edge of the visible part.
    float yFromTop = (screen.y - viewport.origin.y) / scaleY;
    return Vec2(x, designSize.height - yFromTop);
}

}  // namespace engine
