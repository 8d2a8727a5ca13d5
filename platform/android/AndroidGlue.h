#pragma once
// The engine's side of the Android glue: what the Java side's renderer and
// activity ask of the native side, in plain C++ (the JNI natives in
// EngineGlueNatives.cpp only convert their arguments). Main (GL) thread only.
//
// Order of use: paths, trace, offline and seed (optional), then init() once the
// surface exists, then render() once per frame with the frame's time, with
// touches, keys, pause and resume in between. The trace clock is the sum of
// the frame times given, so it goes on while the director is stopped.
#include <cstdint>
#include <string>

namespace engine {

class AndroidGlue {
public:
    AndroidGlue() = delete;

    // Empty texts keep the engine's defaults.
    static void setPaths(const std::string& assetsRoot, const std::string& writablePath);
    // Opens the trace file; empty closes it. False when it cannot be made.
    static bool setTrace(const std::string& path);
    // Offline: HTTP requests go to a recording transport instead of the
    // network (a headless host's runs reach nobody and stay repeatable).
    static void setOffline(bool offline);
    // Seeds the engine's random generator (the C library's rand() is left
    // alone, as on the device).
    static void setSeed(uint32_t seed);

    // The surface is ready (pixels): launches the shared application once.
    static void init(int width, int height);
    // One frame of `dt` seconds: one tick of the director.
    static void render(float dt);

    // Touches in surface pixels (origin top left, y down).
    static void touchBegan(int id, float x, float y);
    static void touchMoved(int id, float x, float y);
    static void touchEnded(int id, float x, float y);
    static void touchCancelled(int id, float x, float y);
    // Android key codes; only the back key means anything to the engine.
    static void keyEvent(int androidKeyCode, bool pressed);

    // The activity paused and resumed: the application's background and
    // foreground hooks.
    static void onPause();
    static void onResume();

    // Draws what the director shows now with the software renderer, at the
    // surface's size, into a PNG file.
    static bool screenshot(const std::string& path);
    // The director has been ended (the application is over).
    static bool isEnded();

    static constexpr int kAndroidKeyBack = 4;
    static constexpr int kAndroidKeyMenu = 82;

private:
    friend struct AndroidGlueTestAccess;

    static void touch(int phase, int id, float x, float y);

    static bool s_launched;
    static bool s_endTraced;
    static double s_clock;
    static int s_width;
    static int s_height;
};

}  // namespace engine
