#pragma once
// How a design space of fixed units is laid on a screen of real pixels under
// each resolution policy: the scales, the viewport in pixels, the part of the
// design space that is visible, and the conversion of screen points.
#include "platform/engine/base/Types.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,     // stretched to fill, aspect ratio not kept
    NO_BORDER,     // fills the screen, the overflow is cut off
    SHOW_ALL,      // all of the design space, empty bands at two sides
    FIXED_HEIGHT,  // the design height is kept, the width follows the screen
    FIXED_WIDTH,   // the design width is kept, the height follows the screen
    UNKNOWN,
};

struct DesignResolution {
    Size frameSize;       // screen, pixels
    Size designSize;      // after the policy (fixed height or width adjust it)
    ResolutionPolicy policy = ResolutionPolicy::UNKNOWN;
    float scaleX = 1.f;
    float scaleY = 1.f;
    Rect viewport;        // pixels, origin at the screen's lower-left corner
    Size visibleSize;     // design units
    Vec2 visibleOrigin;   // design units

    static DesignResolution compute(const Size& frameSize, const Size& designSize,
                                    ResolutionPolicy policy);

    // A screen point (pixels, origin top-left, y down, as the platform
    // delivers touches) in design units (origin lower-left, y up).
    Vec2 screenToDesign(const Vec2& screen) const;
};

}  // namespace engine
