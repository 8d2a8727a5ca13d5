#pragma once
// One run of the library in a desktop window: the same start as headless
// (paths, trace, seed, the surface at the window's size), then a frame loop
// on the wall clock. Each frame takes SDL's events (mouse as one finger, Esc
// and Backspace as the back key, minimise and restore as background and
// foreground, resizes handed to the GL view, closing as background and the
// end), steps the director in whole 1/60 s steps as real time has gathered
// (at most five a frame), and draws once: the library's software-rendered
// frame is uploaded to the window and shown in the view's viewport.
//
// Script steps, screenshots and the optional end (--seconds) fall on engine
// time, as headless. With `fast` each frame is exactly one step and nothing
// waits, so a run is the same from one time to the next.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/GlueDriver.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRun.h"
#include "platform/host/HostScript.h"

namespace desktop {
class DesktopWindow;
}

class WindowRun {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr int kMaxStepsPerFrame = 5;

    // The window to run in; null with the reason in `why` when there is no
    // display (no DISPLAY or WAYLAND_DISPLAY, or SDL cannot open one).
    static std::unique_ptr<desktop::DesktopWindow> openWindow(const HostOptions& options, std::string* why);

    static HostRunResult run(const HostOptions& options, const std::vector<ScriptStep>& steps, GlueDriver& glue,
                             desktop::DesktopWindow& window, std::ostream& messages);
};
