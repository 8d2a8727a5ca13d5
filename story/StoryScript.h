#pragma once
// Short forms for the pages' animation scripts over the action library.
#include <functional>
#include <initializer_list>

#include "platform/engine/scene/Actions.h"

namespace storyscript {

// A sequence of the steps in order (null steps are skipped).
inline engine::Sequence* seq(std::initializer_list<engine::FiniteTimeAction*> steps) {
    return engine::Sequence::create(std::vector<engine::FiniteTimeAction*>(steps));
}

// A call step of one of the page's members.
template <class Page>
engine::CallFunc* call(Page* page, void (Page::*member)()) {
    return engine::CallFunc::create([page, member] { (page->*member)(); });
}

// A call step with node: the member gets the node that runs the sequence.
template <class Page>
engine::CallFuncN* callN(Page* page, void (Page::*member)(engine::Node*)) {
    return engine::CallFuncN::create([page, member](engine::Node* node) { (page->*member)(node); });
}

// Turns by each angle in turn, `each` seconds apiece.
inline engine::Sequence* rotations(float each, std::initializer_list<float> angles) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (float a : angles) steps.push_back(engine::RotateBy::create(each, a));
    return engine::Sequence::create(steps);
}

// Moves by each offset in turn, `each` seconds apiece.
inline engine::Sequence* moves(float each, std::initializer_list<engine::Vec2> offsets) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const engine::Vec2& o : offsets) steps.push_back(engine::MoveBy::create(each, o));
    return engine::Sequence::create(steps);
}

inline engine::DelayTime* delay(float seconds) { return engine::DelayTime::create(seconds); }

}  // namespace storyscript
