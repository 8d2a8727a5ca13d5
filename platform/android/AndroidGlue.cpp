/*
 * Passes the Android side's calls on to the engine: set-up, launch, frames, touches, keys, pause
 * and resume. All state is static, so there is one launch, one clock and one surface size for the
 * process. setTrace has to come before init, which installs the trace observers only if a trace is
 * open and then runs the application. Until init has launched it, render does nothing; after that
 * each render call advances the clock and drives one turn of the director.
 */
#include "platform/android/AndroidGlue.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/android/TraceObservers.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/GLView.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/RecordingHttpTransport.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Director.h"

namespace engine {

bool AndroidGlue::s_launched = false;
bool AndroidGlue::s_endTraced = false;
// Sum of the frame times passed to render, in seconds; it stamps the trace and does not follow the
// wall clock.
double AndroidGlue::s_clock = 0.0;
// The size used when init refuses the surface's own; screenshot renders at this size as well.
int AndroidGlue::s_width = 1024;
int AndroidGlue::s_height = 768;

namespace {

constexpr int kMaxSurfaceSide = 8192;

enum TouchPhase { kBegan, kMoved, kEnded, kCancelled };

bool validSide(int side) { return side > 0 && side <= kMaxSurfaceSide; }

}  // namespace

void AndroidGlue::setPaths(const std::string& assetsRoot, const std::string& writablePath) {
    FileUtils* files = FileUtils::getInstance();
    if (!assetsRoot.empty()) files->setAssetsRoot(assetsRoot);
    if (!writablePath.empty()) files->setWritablePath(writablePath);
}

bool AndroidGlue::setTrace(const std::string& path) {
    // An empty path means no trace, which counts as success.
    if (path.empty()) {
        Trace::close();
        return true;
    }
    if (Trace::open(path)) return true;
    log("AndroidGlue: trace file %s could not be opened", path.c_str());
    return false;
}

void AndroidGlue::setOffline(bool offline) {
    std::shared_ptr<HttpTransport> transport;
    if (offline) transport = std::make_shared<RecordingHttpTransport>();
    HttpClient::getInstance()->setTransport(transport);  // null: the network again
}

void AndroidGlue::setSeed(uint32_t seed) { RandomEngine::seed(seed); }

void AndroidGlue::init(int width, int height) {
    if (s_launched) {
        // The surface came back (a new GL context): the application is
        // already running.
        log("AndroidGlue: surface %dx%d again; already launched", width, height);
        return;
    }
    Trace::settle();
    if (Trace::isOpen()) TraceObservers::install();
    if (validSide(width) && validSide(height)) {
        s_width = width;
        s_height = height;
    } else {
        log("AndroidGlue: surface %dx%d refused; %dx%d kept", width, height, s_width, s_height);
    }
    GLViewSettings view = GLView::getDefaultSettings();
    view.frameSize = Size(static_cast<float>(s_width), static_cast<float>(s_height));
    // Set before app->run(), so that a view made during launch finds the surface's size in the
    // defaults.
    GLView::setDefaultSettings(view);
    Application* app = Application::getInstance();
    // s_launched is still false here, so a later init can try again.
    if (!app) {
        log("AndroidGlue: no application to launch");
        return;
    }
    // Set before run(), so an init call arriving during the launch returns early instead of
    // launching twice.
    s_launched = true;
    app->run();
}

void AndroidGlue::render(float dt) {
    if (!s_launched) return;
    // Written as a negated test because NaN fails every comparison: it is caught here along with
    // negative times. The frame still runs, with no time passed.
    if (!(dt >= 0.f) || std::isinf(dt)) dt = 0.f;  // as the director counts a broken frame time
    s_clock += dt;
    // Ahead of mainLoop, so that what this frame traces carries its own time.
    Trace::setTime(s_clock);
    Director* director = Director::getInstance();
    director->mainLoop(dt);
    if (director->isEnded() && !s_endTraced) {
        // render may go on being called after the end; the flag keeps the exit entry to one.
        s_endTraced = true;
        Trace::exit();
    }
}

void AndroidGlue::touch(int phase, int id, float x, float y) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    const intptr_t ids[1] = {id};
    const float xs[1] = {x};
    const float ys[1] = {y};
    switch (phase) {
        case kBegan: view->handleTouchesBegin(1, ids, xs, ys); break;
        case kMoved: view->handleTouchesMove(1, ids, xs, ys); break;
        case kEnded: view->handleTouchesEnd(1, ids, xs, ys); break;
        // An unknown phase is handled as a cancel, so it cannot start or complete a press.
        default: view->handleTouchesCancel(1, ids, xs, ys); break;
    }
}

void AndroidGlue::touchBegan(int id, float x, float y) { touch(kBegan, id, x, y); }
void AndroidGlue::touchMoved(int id, float x, float y) { touch(kMoved, id, x, y); }
void AndroidGlue::touchEnded(int id, float x, float y) { touch(kEnded, id, x, y); }
void AndroidGlue::touchCancelled(int id, float x, float y) { touch(kCancelled, id, x, y); }

void AndroidGlue::keyEvent(int androidKeyCode, bool pressed) {
    EventKeyboard::KeyCode code;
    switch (androidKeyCode) {
        case kAndroidKeyBack: code = EventKeyboard::KeyCode::KEY_BACK; break;
        case kAndroidKeyMenu: code = EventKeyboard::KeyCode::KEY_MENU; break;
        // Other keys are dropped here and do not reach the scenes.
        default: return;
    }
    Director* director = Director::getInstance();
    if (pressed) director->queueKeyPressed(code);
    else director->queueKeyReleased(code);
}

void AndroidGlue::onPause() {
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void AndroidGlue::onResume() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

bool AndroidGlue::screenshot(const std::string& path) {
    // Draws the director's current state into a renderer of its own, without mainLoop, so taking a
    // picture does not advance the game.
    Renderer renderer(s_width, s_height);
    renderer.render(Director::getInstance());
    if (renderer.writePng(path)) return true;
    log("AndroidGlue: screenshot %s could not be written", path.c_str());
    return false;
}

bool AndroidGlue::isEnded() { return Director::getInstance()->isEnded(); }

}  // namespace engine
