/*
 * Translates SDL events into small engine actions, then carries those actions out. mapSdlEvent()
 * fills a fixed list of up to two actions and changes nothing else, while deliverToEngine() has
 * the side effects, on the view or the director. LifecycleFilter is separate from both and holds
 * the one piece of state here, whether the application is in the background.
 */
#include "platform/desktop/SdlInput.h"

#include "platform/engine/app/GLView.h"
#include "platform/engine/scene/Director.h"

namespace desktop {

using engine::EventKeyboard;
using Kind = InputAction::Kind;

namespace {

InputAction touch(Kind kind, int x, int y, const engine::GLView* view) {
    InputAction a;
    a.kind = kind;
    a.window = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    a.design = view ? view->convertToDesign(a.window) : a.window;
    return a;
}

InputAction plain(Kind kind) {
    InputAction a;
    a.kind = kind;
    return a;
}

// A third action would be dropped silently, so an event that needs more must first get a larger
// items array and a new limit here.
void add(InputActions& out, const InputAction& a) {
    if (out.count < 2) out.items[out.count++] = a;
}

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }

void mapWindowEvent(const SDL_WindowEvent& w, InputActions& out) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED: add(out, plain(Kind::Background)); break;
        case SDL_WINDOWEVENT_RESTORED: add(out, plain(Kind::Foreground)); break;
        case SDL_WINDOWEVENT_CLOSE:
            add(out, plain(Kind::Background));
            add(out, plain(Kind::End));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (w.data1 > 0 && w.data2 > 0) {
                InputAction a = plain(Kind::Resize);
                a.width = w.data1;
                a.height = w.data2;
                add(out, a);
            }
            break;
        default: break;
    }
}

}  // namespace

InputActions mapSdlEvent(const SDL_Event& e, const engine::GLView* view) {
    InputActions out;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) add(out, touch(Kind::TouchBegan, e.button.x, e.button.y, view));
            break;
        case SDL_MOUSEMOTION:
            // state is a mask of the buttons held during the motion, so the left button is tested
            // as a bit and others may be down too.
            if (e.motion.state & SDL_BUTTON_LMASK) add(out, touch(Kind::TouchMoved, e.motion.x, e.motion.y, view));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) add(out, touch(Kind::TouchEnded, e.button.x, e.button.y, view));
            break;
        // Only the release is mapped, so key repeat, which SDL sends as further key-down events,
        // adds nothing.
        case SDL_KEYUP:
            if (isBackKey(e.key.keysym.sym)) {
                InputAction a = plain(Kind::KeyReleased);
                a.key = EventKeyboard::KeyCode::KEY_BACK;
                add(out, a);
            }
            break;
        case SDL_WINDOWEVENT: mapWindowEvent(e.window, out); break;
        // SDL also sends this after its last window is closed, so the pair can arrive twice;
        // LifecycleFilter stops the second Background but lets the second End through.
        case SDL_QUIT:
            add(out, plain(Kind::Background));
            add(out, plain(Kind::End));
            break;
        default: break;
    }
    return out;
}

bool deliverToEngine(const InputAction& a, engine::GLView* view) {
    const intptr_t ids[1] = {a.touchId};
    // Window points go out, not a.design: the view converts them itself, and design points would
    // be converted twice.
    const float xs[1] = {a.window.x}, ys[1] = {a.window.y};
    switch (a.kind) {
        case Kind::TouchBegan:
            if (view) view->handleTouchesBegin(1, ids, xs, ys);
            return view != nullptr;
        case Kind::TouchMoved:
            if (view) view->handleTouchesMove(1, ids, xs, ys);
            return view != nullptr;
        case Kind::TouchEnded:
            if (view) view->handleTouchesEnd(1, ids, xs, ys);
            return view != nullptr;
        case Kind::KeyReleased:
            engine::Director::getInstance()->queueKeyReleased(a.key);
            return true;
        case Kind::Resize:
            if (view) view->setFrameSize(static_cast<float>(a.width), static_cast<float>(a.height));
            return view != nullptr;
        default: return false;
    }
}

// The filter starts in the foreground, so a Foreground that comes first is refused. Minimise then
// close gives Background, Background, End: the second is refused, the other two pass.
bool LifecycleFilter::pass(const InputAction& a) {
    if (a.kind == Kind::Background) {
        if (_background) return false;
        _background = true;
        return true;
    }
    if (a.kind == Kind::Foreground) {
        if (!_background) return false;
        _background = false;
        return true;
    }
    return true;
}

}  // namespace desktop
