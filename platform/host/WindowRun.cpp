#include "platform/host/WindowRun.h"

#include <cstdlib>

#include "platform/desktop/DesktopWindow.h"
#include "platform/host/WindowLoop.h"

namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::unique_ptr<desktop::DesktopWindow> WindowRun::openWindow(const HostOptions& options, std::string* why) {
    // Without a display named, SDL could still reach for the console's own
    // (KMS) screen; a run started from a script on a server must not.
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER")) {
        if (why) *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    desktop::WindowSettings settings;
    settings.width = HostRun::kSurfaceWidth;
    settings.height = HostRun::kSurfaceHeight;
    // A fast run takes one step a frame: a frame must not wait for the screen.
    settings.vsync = !options.fast;
    return desktop::DesktopWindow::open(settings, why);
}

HostRunResult WindowRun::run(const HostOptions& options, const std::vector<ScriptStep>& steps, GlueDriver& glue,
                             desktop::DesktopWindow& window, std::ostream& messages) {
    WindowLoop loop(options, steps, glue, window, messages);
    return loop.run();
}
