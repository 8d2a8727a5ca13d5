#pragma once
// One run of the library: paths, trace and seed handed over, the surface
// started, then the director stepped at 60 Hz of engine time for the asked
// seconds (or until the application ends), with the script's steps and the
// screenshots delivered on the frame they fall due. Without `fast` each frame
// waits for its moment on the wall clock.
#include <ostream>
#include <vector>

#include "platform/host/GlueDriver.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostScript.h"

struct HostRunResult {
    double engineSeconds = 0.0;  // engine time run
    bool ended = false;          // the application ended itself
    int screenshotsTaken = 0;
    bool traceOpen = false;
};

class HostRun {
public:
    static constexpr int kSurfaceWidth = 1024;
    static constexpr int kSurfaceHeight = 768;
    static constexpr int kFramesPerSecond = 60;

    static HostRunResult run(const HostOptions& options, const std::vector<ScriptStep>& steps, GlueDriver& glue,
                             std::ostream& messages);

    // One script step handed to the glue, as the run does on its frame (for
    // drivers that make their steps as they go).
    static void deliver(const ScriptStep& step, GlueDriver& glue);
    // Design units (origin bottom left) to surface pixels (origin top left);
    // the surface is the design size, so only y turns over.
    static float surfaceY(float designY) { return static_cast<float>(kSurfaceHeight) - designY; }
};
