#pragma once
// The press feedback of the screens' buttons: a bounce of scale-to steps,
// then the button's own step. One table per kind of bounce.
#include <functional>
#include <vector>

namespace engine {
class Action;
class Node;
}  // namespace engine

class ButtonFeedback {
public:
    ButtonFeedback() = delete;

    struct Step {
        float scale;
        float duration;
    };
    using Steps = std::vector<Step>;

    // 1.3, 0.5, 1.0, 0.7, 1.0 in 0.15, 0.1, 0.1, 0.075, 0.075 s.
    static const Steps& press();
    // The menu's game buttons: 1.45, 0.65, 1.15, 0.85, 1.0, same durations.
    static const Steps& gameBounce();
    // The gate's pictures: 1.1, 0.9, 1.1, 1.0 at 0.1 s each.
    static const Steps& pictureBounce();
    // The gate's Undo button: 0.9, 0.7, 0.9, 0.8 at 0.1 s each.
    static const Steps& undoBounce();

    // The bounce as one sequence, with `then` as a last call step when given.
    static engine::Action* sequence(const Steps& steps, const std::function<void()>& then = {});
    // Runs the bounce on `button`; nothing for a null button.
    static void run(engine::Node* button, const Steps& steps, const std::function<void()>& then = {});
    // The press bounce on `button`.
    static void press(engine::Node* button, const std::function<void()>& then = {});
    // Total length of a bounce in seconds.
    static float duration(const Steps& steps);
};
