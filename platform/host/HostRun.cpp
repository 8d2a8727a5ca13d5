/*
 * Plays a script against the glue, frame by frame on engine time, and gathers what came of it.
 * Paths, trace, offline mode and seed are set before init; then each frame takes the due
 * screenshots, delivers the due script steps and renders, until the frame count is reached or the
 * glue reports its end. Due times follow from the frame number, not the wall clock, so the fast
 * option changes the pace but not the frame at which a step is delivered.
 */
#include "platform/host/HostRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr int kAndroidKeyBack = 4;
// Steps due within this of a frame's moment belong to that frame.
constexpr double kDueSlack = 1e-6;

}  // namespace

void HostRun::deliver(const ScriptStep& step, GlueDriver& glue) {
    // Only y is converted for the surface; x is passed on as the script gives it.
    const float y = surfaceY(step.y);
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
            // Press and release both go out before the next render, under touch id 0.
            glue.touchBegan(0, step.x, y);
            glue.touchEnded(0, step.x, y);
            break;
        case ScriptStep::Kind::Down: glue.touchBegan(step.id, step.x, y); break;
        case ScriptStep::Kind::Move: glue.touchMoved(step.id, step.x, y); break;
        case ScriptStep::Kind::Up: glue.touchEnded(step.id, step.x, y); break;
        case ScriptStep::Kind::KeyBack:
            glue.keyEvent(kAndroidKeyBack, true);
            glue.keyEvent(kAndroidKeyBack, false);
            break;
        case ScriptStep::Kind::Pause: glue.pause(); break;
        case ScriptStep::Kind::Resume: glue.resume(); break;
    }
}

HostRunResult HostRun::run(const HostOptions& options, const std::vector<ScriptStep>& steps, GlueDriver& glue,
                           std::ostream& messages) {
    HostRunResult result;
    glue.setPaths(options.assets, options.data);
    if (!options.trace.empty()) {
        result.traceOpen = glue.setTrace(options.trace);
        if (!result.traceOpen) messages << "lumakisa: the trace " << options.trace << " could not be opened\n";
    }
    // Headless runs reach no server: requests are traced and recorded only.
    if (options.headless) glue.setOffline(true);
    // Tests whether a seed was given, not its value, so a seed of 0 is passed on too.
    if (options.seed) glue.setSeed(*options.seed);
    glue.init(kSurfaceWidth, kSurfaceHeight);

    std::vector<ScreenshotAt> shots = options.screenshots;
    // nextShot only moves forward, so an early picture listed after a late one would otherwise be
    // held up by it. Pictures of equal time keep the order given. The steps are not sorted here
    // and must arrive in time order.
    std::stable_sort(shots.begin(), shots.end(),
                     [](const ScreenshotAt& a, const ScreenshotAt& b) { return a.at < b.at; });
    auto shoot = [&](const ScreenshotAt& shot) {
        if (glue.screenshot(shot.file)) ++result.screenshotsTaken;
        else messages << "lumakisa: screenshot " << shot.file << " could not be written\n";
    };

    const float dt = 1.0f / kFramesPerSecond;
    // Rounded to the nearest frame: at 60 frames a second, 1.01 s is 60.6 and gives 61 frames.
    // Zero seconds renders none.
    const long frames = std::lround(options.seconds * kFramesPerSecond);
    const auto start = std::chrono::steady_clock::now();
    size_t nextStep = 0;
    size_t nextShot = 0;
    long frame = 0;
    for (; frame < frames; ++frame) {
        // Pictures come before steps and before the render, so a picture due at the same moment as
        // a tap is taken before the tap is delivered.
        const double now = static_cast<double>(frame) / kFramesPerSecond;
        while (nextShot < shots.size() && shots[nextShot].at <= now + kDueSlack) shoot(shots[nextShot++]);
        while (nextStep < steps.size() && steps[nextStep].at <= now + kDueSlack) deliver(steps[nextStep++], glue);
        glue.render(dt);
        if (glue.isEnded()) {
            result.ended = true;
            // The break skips the loop's increment, so the frame just rendered is counted here: an
            // end during frame index 9 makes 10 frames.
            ++frame;
            break;
        }
        // Sleeps until a moment measured from the start, not for a fixed span, so render time does
        // not add up as drift; when the run is behind, there is no wait.
        if (!options.fast) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>((frame + 1.0) * dt)));
        }
    }
    result.engineSeconds = static_cast<double>(frame) / kFramesPerSecond;
    // Pictures due at the very end show the last frame.
    while (nextShot < shots.size() && shots[nextShot].at <= result.engineSeconds + kDueSlack) shoot(shots[nextShot++]);
    // What is left lies beyond the end, either because the glue ended early or because the time
    // asked for exceeds the run's length.
    for (; nextShot < shots.size(); ++nextShot)
        messages << "lumakisa: screenshot " << shots[nextShot].file << " at " << shots[nextShot].at
                 << " s not taken: the run ended at " << result.engineSeconds << " s\n";
    if (result.traceOpen) glue.setTrace("");
    return result;
}
