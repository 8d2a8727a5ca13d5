#pragma once
// The pop of a picture part (a door bell, a measure label): the buttons'
// press bounce as a plain step of a page's script.
#include <vector>

#include "platform/engine/scene/Actions.h"
#include "services/ButtonFeedback.h"

namespace storyscript {

// Scale to 1.3, 0.5, 1.0, 0.7, 1.0 in 0.15, 0.1, 0.1, 0.075, 0.075 s.
inline engine::Sequence* bounce() {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const ButtonFeedback::Step& s : ButtonFeedback::press()) steps.push_back(engine::ScaleTo::create(s.duration, s.scale));
    return engine::Sequence::create(steps);
}

}  // namespace storyscript
