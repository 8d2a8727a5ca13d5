#include "platform/host/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SpeakerAudioBackend.h"
#include "platform/engine/render/Image.h"

using desktop::InputAction;
using desktop::InputActions;
using Kind = desktop::InputAction::Kind;

namespace {

constexpr int kAndroidKeyBack = 4;
constexpr double kDueSlack = 1e-6;
constexpr int kMaxFrameSide = 8192;
// Longest nap between two frames: input is read again at least this often.
constexpr int64_t kMaxRestNanos = 10'000'000;

std::vector<ScreenshotAt> byTime(std::vector<ScreenshotAt> shots) {
    std::stable_sort(shots.begin(), shots.end(),
                     [](const ScreenshotAt& a, const ScreenshotAt& b) { return a.at < b.at; });
    return shots;
}

void add(InputActions& out, InputAction a) {
    if (out.count < 2) out.items[out.count++] = a;
}

}  // namespace

WindowLoop::WindowLoop(const HostOptions& options, const std::vector<ScriptStep>& steps, GlueDriver& glue,
                       desktop::DesktopWindow& window, std::ostream& messages)
    : _options(options),
      _script(steps),
      _glue(glue),
      _window(window),
      _messages(messages),
      _pacer({}, desktop::FramePacerSettings{WindowRun::kStepsPerSecond, WindowRun::kMaxStepsPerFrame}),
      _recorder(options, messages),
      _shots(byTime(options.screenshots)),
      _windowShots(byTime(options.windowShots)) {}

WindowLoop::~WindowLoop() = default;

int WindowLoop::frameSide(float viewport, float design) {
    const float side = design > 0.f ? std::min(viewport, design) : viewport;
    if (!(side >= 1.f)) return 1;
    return static_cast<int>(std::min<long>(std::lround(side), kMaxFrameSide));
}

InputActions WindowLoop::scriptActions(const ScriptStep& step, const GlueLayout& layout, float windowHeight) {
    const float sx = layout.designWidth > 0.f ? layout.viewportWidth / layout.designWidth : 1.f;
    const float sy = layout.designHeight > 0.f ? layout.viewportHeight / layout.designHeight : 1.f;
    auto touch = [&](Kind kind, int id) {
        InputAction a;
        a.kind = kind;
        a.touchId = id;
        // Design units (origin lower left) to window pixels (origin top left).
        a.window = engine::Vec2(layout.viewportX + step.x * sx, windowHeight - (layout.viewportY + step.y * sy));
        a.design = engine::Vec2(step.x, step.y);
        return a;
    };
    auto plain = [](Kind kind) {
        InputAction a;
        a.kind = kind;
        return a;
    };
    InputActions out;
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
            add(out, touch(Kind::TouchBegan, desktop::kMouseTouchId));
            add(out, touch(Kind::TouchEnded, desktop::kMouseTouchId));
            break;
        case ScriptStep::Kind::Down: add(out, touch(Kind::TouchBegan, step.id)); break;
        case ScriptStep::Kind::Move: add(out, touch(Kind::TouchMoved, step.id)); break;
        case ScriptStep::Kind::Up: add(out, touch(Kind::TouchEnded, step.id)); break;
        case ScriptStep::Kind::KeyBack: {
            InputAction a = plain(Kind::KeyReleased);
            a.key = engine::EventKeyboard::KeyCode::KEY_BACK;
            add(out, a);
            break;
        }
        case ScriptStep::Kind::Pause: add(out, plain(Kind::Background)); break;
        case ScriptStep::Kind::Resume: add(out, plain(Kind::Foreground)); break;
    }
    return out;
}

void WindowLoop::start() {
    _glue.setPaths(_options.assets, _options.data);
    if (!_options.trace.empty()) {
        _result.traceOpen = _glue.setTrace(_options.trace);
        if (!_result.traceOpen) _messages << "lumakisa: the trace " << _options.trace << " could not be opened\n";
    }
    if (_options.offline) _glue.setOffline(true);
    if (_options.seed) _glue.setSeed(*_options.seed);
    if (!_options.mute) {
        std::string why;
        _speaker = desktop::SpeakerAudioBackend::open({}, &why);
        if (_speaker) _glue.setAudioBackend(_speaker.get());
        else _messages << "lumakisa: no audio device (" << why << "); sounds are recorded, not played\n";
    }
    const engine::Size size = _window.size();
    _glue.init(static_cast<int>(size.width), static_cast<int>(size.height));
    if (_options.secondsGiven) _stepLimit = std::lround(_options.seconds * WindowRun::kStepsPerSecond);
}

void WindowLoop::dispatch(const InputAction& a) {
    const float x = a.window.x, y = a.window.y;
    switch (a.kind) {
        case Kind::TouchBegan: _glue.touchBegan(a.touchId, x, y); break;
        case Kind::TouchMoved: _glue.touchMoved(a.touchId, x, y); break;
        case Kind::TouchEnded: _glue.touchEnded(a.touchId, x, y); break;
        case Kind::KeyReleased: _glue.keyEvent(kAndroidKeyBack, false); break;
        case Kind::Background:
            if (_lifecycle.pass(a)) _glue.pause();
            break;
        case Kind::Foreground:
            if (_lifecycle.pass(a)) _glue.resume();
            _dirty = true;
            break;
        case Kind::Resize:
            _glue.surfaceChanged(a.width, a.height);
            _dirty = true;
            break;
        case Kind::End: _closed = true; break;
    }
}

void WindowLoop::pollEvents() {
    SDL_Event event;
    while (!_closed && SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) _dirty = true;
        for (const InputAction& a : desktop::mapSdlEvent(event, nullptr)) {
            dispatch(a);
            if (_closed) break;
        }
    }
}

void WindowLoop::step() {
    const double now = engineSeconds();
    while (_nextShot < _shots.size() && _shots[_nextShot].at <= now + kDueSlack) {
        const ScreenshotAt& shot = _shots[_nextShot++];
        if (_glue.screenshot(shot.file)) ++_result.screenshotsTaken;
        else _messages << "lumakisa: screenshot " << shot.file << " could not be written\n";
    }
    if (_nextStep < _script.size() && _script[_nextStep].at <= now + kDueSlack) {
        GlueLayout layout;
        const engine::Size size = _window.size();
        if (!_glue.layout(&layout))
            layout = GlueLayout{0.f, 0.f, size.width, size.height, size.width, size.height};
        while (_nextStep < _script.size() && _script[_nextStep].at <= now + kDueSlack && !_closed)
            for (const InputAction& a : scriptActions(_script[_nextStep++], layout, size.height)) dispatch(a);
    }
    _glue.render(1.f / WindowRun::kStepsPerSecond);
    ++_steps;
    if (_glue.isEnded()) _result.ended = true;
}

void WindowLoop::draw() {
    const double now = engineSeconds();
    const bool shown = !_lifecycle.inBackground();
    if (!shown && !_recorder.due(now)) return;
    GlueLayout layout;
    if (!_glue.layout(&layout)) return;
    const int width = frameSide(layout.viewportWidth, layout.designWidth);
    const int height = frameSide(layout.viewportHeight, layout.designHeight);
    const uint8_t* frame = _glue.drawFrame(width, height);
    if (!frame) return;
    if (shown) {
        const engine::Rect viewport(layout.viewportX, layout.viewportY, layout.viewportWidth, layout.viewportHeight);
        if (_window.present(frame, width, height, viewport)) {
            _dirty = false;
            takeWindowShots(now);
        }
    }
    _recorder.frame(frame, width, height, now);
}

void WindowLoop::takeWindowShots(double now) {
    while (_nextWindowShot < _windowShots.size() && _windowShots[_nextWindowShot].at <= now + kDueSlack) {
        const ScreenshotAt& shot = _windowShots[_nextWindowShot++];
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        engine::Image image;
        bool written = _window.readPixels(&rgba, &w, &h);
        if (written) {
            // What a screen shows is opaque, whatever the read gives as alpha.
            for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
            written = image.initWithRawData(rgba.data(), w, h) && image.saveToPng(shot.file);
        }
        if (written) ++_result.windowShotsTaken;
        else _messages << "lumakisa: window picture " << shot.file << " could not be written\n";
    }
}

void WindowLoop::rest() {
    if (_options.fast) return;
    const int64_t nanos = std::min(_pacer.nanosUntilNextStep(), kMaxRestNanos);
    if (nanos > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(nanos));
}

void WindowLoop::finish() {
    const double end = engineSeconds();
    _result.engineSeconds = end;
    for (; _nextShot < _shots.size(); ++_nextShot) {
        const ScreenshotAt& shot = _shots[_nextShot];
        if (shot.at <= end + kDueSlack) {
            if (_glue.screenshot(shot.file)) ++_result.screenshotsTaken;
            continue;
        }
        _messages << "lumakisa: screenshot " << shot.file << " at " << shot.at << " s not taken: the run ended at "
                  << end << " s\n";
    }
    for (; _nextWindowShot < _windowShots.size(); ++_nextWindowShot)
        _messages << "lumakisa: window picture " << _windowShots[_nextWindowShot].file << " at "
                  << _windowShots[_nextWindowShot].at << " s not taken: the run ended at " << end << " s\n";
    _recorder.finish();
    _result.videoFrames = _recorder.videoFrames();
    _result.pictures = _recorder.pictures();
    if (_speaker) {
        // Nothing in the library may reach the speaker once it is gone.
        _glue.setAudioBackend(nullptr);
        _speaker.reset();
    }
    if (_result.traceOpen) _glue.setTrace("");
}

HostRunResult WindowLoop::run() {
    start();
    _pacer.restart();
    while (!_closed && !_result.ended && (_stepLimit < 0 || _steps < _stepLimit)) {
        pollEvents();
        if (_closed) break;
        long due = _options.fast ? 1 : _pacer.advance();
        if (_stepLimit >= 0) due = std::min(due, _stepLimit - _steps);
        for (long i = 0; i < due && !_result.ended && !_closed; ++i) step();
        if (due > 0 || _dirty) draw();
        if (_speaker) _speaker->collect();
        rest();
    }
    finish();
    return _result;
}
