#pragma once
// The window run's state from frame to frame (see WindowRun.h).
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/SdlInput.h"
#include "platform/host/FrameRecorder.h"
#include "platform/host/GlueDriver.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRun.h"
#include "platform/host/HostScript.h"
#include "platform/host/WindowRun.h"

namespace desktop {
class DesktopWindow;
class SpeakerAudioBackend;
}  // namespace desktop

class WindowLoop {
public:
    WindowLoop(const HostOptions& options, const std::vector<ScriptStep>& steps, GlueDriver& glue,
               desktop::DesktopWindow& window, std::ostream& messages);
    ~WindowLoop();

    HostRunResult run();

    // A script step as the input the window would have given: touches in
    // window pixels (through the view's layout), the back key released,
    // pause and resume as minimise and restore. A tap is two actions.
    static desktop::InputActions scriptActions(const ScriptStep& step, const GlueLayout& layout, float windowHeight);
    // The frame's side for one side of the viewport: the viewport's pixels,
    // but never more than the design space's units (a larger window scales
    // the frame up instead of drawing more).
    static int frameSide(float viewport, float design);

private:
    void start();
    void finish();
    void pollEvents();
    void dispatch(const desktop::InputAction& action);
    void step();
    void draw();
    void takeWindowShots(double now);
    void rest();
    double engineSeconds() const { return static_cast<double>(_steps) / WindowRun::kStepsPerSecond; }

    const HostOptions& _options;
    const std::vector<ScriptStep>& _script;
    GlueDriver& _glue;
    desktop::DesktopWindow& _window;
    std::ostream& _messages;
    std::shared_ptr<desktop::SpeakerAudioBackend> _speaker;
    desktop::FramePacer _pacer;
    desktop::LifecycleFilter _lifecycle;
    FrameRecorder _recorder;
    std::vector<ScreenshotAt> _shots;
    std::vector<ScreenshotAt> _windowShots;
    size_t _nextStep = 0, _nextShot = 0, _nextWindowShot = 0;
    long _steps = 0;
    long _stepLimit = -1;  // none
    bool _closed = false;  // the window was closed
    bool _dirty = true;    // something to show again without a step
    HostRunResult _result;
};
