#pragma once
// SDL events as engine input. The mouse is one finger: left button down,
// motion while it is held and button up become a touch's began, moved and
// ended (one touch id); Esc and Backspace are Android's back key, released;
// minimising the window sends the application to the background and
// restoring it brings it back; closing the window (or quitting) is the
// background and then the end. Points are converted from window pixels to
// design units by the GL view (its design-resolution policy, letterbox bands
// under show-all).
#include <SDL.h>

#include "platform/engine/base/Types.h"
#include "platform/engine/scene/Event.h"

namespace engine {
class GLView;
}

namespace desktop {

// The touch id the mouse gets.
constexpr int kMouseTouchId = 0;

struct InputAction {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, KeyReleased, Background, Foreground, Resize, End };
    Kind kind = Kind::End;
    int touchId = kMouseTouchId;
    engine::Vec2 window;  // touches: window pixels, origin top left, y down
    engine::Vec2 design;  // touches: design units, as the GL view converts them
    engine::EventKeyboard::KeyCode key = engine::EventKeyboard::KeyCode::KEY_NONE;
    int width = 0, height = 0;  // resize: the window's new size in pixels
};

// What one event means: none, one or two actions, in order.
struct InputActions {
    int count = 0;
    InputAction items[2];
    const InputAction* begin() const { return items; }
    const InputAction* end() const { return items + count; }
};

// Pure: depends on the event and the view's current layout only. Without a
// view, design points equal window points.
InputActions mapSdlEvent(const SDL_Event& event, const engine::GLView* view);

// Hands touches and keys to the engine the way a device does (touches through
// the view, which converts them; keys queued on the director) and resizes
// the view's frame. Background, foreground and end are the host's own (they
// need the application): answers false for them.
bool deliverToEngine(const InputAction& action, engine::GLView* view);

// Keeps the application's background and foreground strictly alternating:
// restoring a window that was only maximised, or a second close after a
// minimise, passes nothing on.
class LifecycleFilter {
public:
    bool pass(const InputAction& action);
    bool inBackground() const { return _background; }

private:
    bool _background = false;
};

}  // namespace desktop
