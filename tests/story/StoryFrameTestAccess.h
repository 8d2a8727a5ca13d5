#pragma once
// Lets a page test point one of a page's ways out at a scene of its own, so
// that a page whose neighbour is not in this build still hands over.
#include "story/StoryFrame.h"

struct StoryFrameTestAccess {
    static void setExitTarget(StoryFrame& frame, int closingMode, engine::Scene* (*target)()) {
        frame._exits.at(static_cast<size_t>(closingMode)).target = target;
    }
};
