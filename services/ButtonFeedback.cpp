/*
 * Turns a table of scale and duration steps into a sequence of ScaleTo actions and runs it on a
 * button. The tables are function-local statics, built once and handed out by reference. Scales
 * are absolute, so the last step decides the size at which the button rests.
 */
#include "services/ButtonFeedback.h"

#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Node.h"

using namespace engine;

const ButtonFeedback::Steps& ButtonFeedback::press() {
    static const Steps steps{{1.3f, 0.15f}, {0.5f, 0.1f}, {1.0f, 0.1f}, {0.7f, 0.075f}, {1.0f, 0.075f}};
    return steps;
}

const ButtonFeedback::Steps& ButtonFeedback::gameBounce() {
    static const Steps steps{{1.45f, 0.15f}, {0.65f, 0.1f}, {1.15f, 0.1f}, {0.85f, 0.075f}, {1.0f, 0.075f}};
    return steps;
}

const ButtonFeedback::Steps& ButtonFeedback::pictureBounce() {
    static const Steps steps{{1.1f, 0.1f}, {0.9f, 0.1f}, {1.1f, 0.1f}, {1.0f, 0.1f}};
    return steps;
}

const ButtonFeedback::Steps& ButtonFeedback::undoBounce() {
    // Ends at 0.8, where the other tables end at 1.0.
    static const Steps steps{{0.9f, 0.1f}, {0.7f, 0.1f}, {0.9f, 0.1f}, {0.8f, 0.1f}};
    return steps;
}

Action* ButtonFeedback::sequence(const Steps& steps, const std::function<void()>& then) {
    std::vector<FiniteTimeAction*> actions;
    for (const Step& s : steps) actions.push_back(ScaleTo::create(s.duration, s.scale));
    if (then) actions.push_back(CallFunc::create(then));
    return Sequence::create(actions);
}

void ButtonFeedback::run(Node* button, const Steps& steps, const std::function<void()>& then) {
    // With a null button `then` is not called either.
    if (button) button->runAction(sequence(steps, then));
}

void ButtonFeedback::press(Node* button, const std::function<void()>& then) { run(button, press(), then); }

// The press table gives 0.15 + 0.1 + 0.1 + 0.075 + 0.075 = 0.5 s; the closing call step adds no
// time.
float ButtonFeedback::duration(const Steps& steps) {
    float total = 0.f;
    for (const Step& s : steps) total += s.duration;
    return total;
}
