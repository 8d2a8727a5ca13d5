#pragma once
// Where a child would touch: rectangles (design units) read from the running
// screen itself: every visible picture and menu item smaller than the screen
// (buttons, objects, cards, answers) and, on the story pages, the page's own
// hotspot rectangles.
#include <vector>

#include "platform/engine/base/Types.h"

namespace engine {
class Node;
}

class TapTargets {
public:
    static std::vector<engine::Rect> of(engine::Node* screen);
};
