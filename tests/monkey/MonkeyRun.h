#pragma once
// One run of the application under the monkey, from the splash as the host
// starts it, in this process: seeded random input (taps biased towards the
// running screen's own targets, taps anywhere, drags, a second finger, the
// back key, bursts of presses within one frame, pause and resume, long idle
// waits), with the checks after every frame:
//   - scenes: none handed over twice, no screen handing over twice, every
//     left scene destroyed within a few seconds (SceneWatch);
//   - sound: a screen that stops effects (and music) when it is left leaves
//     nothing of its own playing;
//   - never stuck: at random moments, and at the end, a bounded number of
//     back-key presses and waits reaches the menu or the goodbye page;
//   - the screens' own timelines: the splash leaves by 10 s, the goodbye page
//     ends the application by 2 s;
//   - the stored settings file, copied at random moments and opened again, is
//     whole and matches the store;
//   - every missing picture logged ("HILANG <path>") names a file that is
//     really missing.
// The input goes to `<scratch>/input.script` in the host's script format as
// it is made, so build/lumakisa --script replays it.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct MonkeyOptions {
    uint32_t seed = 1;
    int run = 0;              // the app run of this seed (0, 1, ...)
    bool java = false;        // the Java stand-in in a JVM
    std::string jvm;          // libjvm.so
    std::string jar;          // the Java stand-in
    std::string assets;       // assets root, with a trailing '/'
    std::string data;         // writable folder, with a trailing '/' (kept between runs)
    std::string scratch;      // this run's own folder
    double seconds = 600.0;   // simulated seconds at most
    bool mayKill = true;      // the process may be killed at a random moment
};

struct MonkeyRunResult {
    double simulated = 0.0;   // seconds of frames run
    bool ended = false;       // the application ended itself (goodbye page)
    bool killed = false;      // about to be killed (the caller never sees it return)
    uint64_t steps = 0;       // input steps delivered
    uint64_t handOvers = 0;
    uint64_t probes = 0;      // escapes by the back key that reached the menu or the goodbye page
    uint64_t missingLogged = 0;  // "HILANG" lines
    std::set<std::string> missingPaths;  // the pictures they named
    std::map<std::string, int> screens;  // hand-overs by the screen handed
    std::vector<std::string> faults;
};

class MonkeyRun {
public:
    // Runs until the application ends, the budget is spent or a check fails
    // (the first fault ends the run). A kill never returns.
    static MonkeyRunResult run(const MonkeyOptions& options);
};
