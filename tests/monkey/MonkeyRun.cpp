/*
 * Plays random input against the running app, frame by frame, and stops at the first fault. A
 * queue of planned steps, ordered by frame, is refilled when it runs empty; due steps are carried
 * out, one frame is rendered, and then the screens, the log and the timelines are checked.
 * Delivered input is also written to a log from which the run can be replayed. Choices are drawn
 * from one generator seeded with the seed and the run number, so the order of the draws is part of
 * what makes a run repeatable. Unless the app has ended or failed, a run closes with an escape by
 * the back key.
 */
#include "tests/monkey/MonkeyRun.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "platform/android/SceneName.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/host/HostRun.h"
#include "platform/engine/ui/WebViewBackend.h"
#include "tests/monkey/MonkeyGlue.h"
#include "tests/monkey/PageSide.h"
#include "tests/monkey/SceneWatch.h"
#include "tests/monkey/SettingsCheck.h"
#include "tests/monkey/SoundLedger.h"
#include "tests/monkey/TapTargets.h"

using namespace engine;

namespace {

constexpr int kFps = HostRun::kFramesPerSecond;
constexpr float kWidth = 1024.f;
constexpr float kHeight = 768.f;
// The escape: this many back presses, each followed by this wait.
constexpr int kEscapePresses = 12;
// Twelve presses with two seconds each make 24 seconds, the longest that an escape waits before it
// is called stuck.
constexpr int kEscapeWaitFrames = 2 * kFps;
// The screens' own timelines, in director seconds from their hand-over.
constexpr double kSplashLeavesBy = 10.0 + 1.5;
constexpr double kByeEndsBy = 2.0 + 1.0;
// Director seconds on one screen after which the app run ends.
constexpr double kRestlessAfter = 150.0;

// rfind with position 0 can match only at the start, so the rest of the string is not searched.
bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// What a screen stops when it is left for `to`: its effects, and its music.
struct Stops {
    bool effects = false;
    bool music = false;
};

// Gives the sounds that must be silent once `from` has been left. Leaving SceneSetting asks for
// its effects only, while SceneMenu to SceneBye asks for effects and music. Other pairs, such as
// SceneMenu to SceneSetting, ask for nothing, and so does an empty `from`.
Stops stopsOnLeaving(const std::string& from, const std::string& to) {
    if (startsWith(from, "SceneRead") || startsWith(from, "SceneBermain")) return {true, true};
    if (from == "SceneTamat" || from == "ScenePersetujuan" || from == "SceneSetting") return {true, false};
    if (from == "SceneMenu" && (startsWith(to, "SceneRead") || startsWith(to, "SceneBermain") || to == "SceneBye"))
        return {true, true};
    return {};
}

std::string screenName() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? SceneName::of(scene) : "";
}

// Holds the state of one app run and is used for a single call of go(). It steers engine objects
// that are shared by the whole process, so two of them must not run side by side.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : _o(options) {
        // Both numbers go in, so runs of one seed differ from each other, while the same pair
        // draws the same sequence again.
        std::seed_seq seeds{options.seed, static_cast<uint32_t>(options.run), 0x6d6b79u};
        _random.seed(seeds);
    }

    MonkeyRunResult go();

private:
    // A step planned for a frame: input, or one of the monkey's own moves.
    struct Planned {
        // `step` is read only for Input. The other kinds are the monkey's own business and do not
        // go through deliver() when they are executed.
        enum class Kind { Input, Snapshot, EscapeCheck, Kill, Page } kind = Kind::Input;
        uint64_t frame = 0;
        ScriptStep step;
    };

    std::string start();
    void frameLoop(uint64_t frames);
    void afterFrame();
    void fault(const std::string& text);
    bool failed() const { return !_r.faults.empty(); }

    // --- planning ------------------------------------------------------------
    void plan();
    void at(uint64_t frame, ScriptStep::Kind kind, int id = 0, float x = 0.f, float y = 0.f);
    void special(uint64_t frame, Planned::Kind kind);
    void push(const Planned& p);
    void planTap(uint64_t frame, const engine::Rect* target);
    void planDrag(uint64_t frame);
    void planTwoFingers(uint64_t frame);
    void planBurst(uint64_t frame);
    void planPause(uint64_t frame);
    void planEscape(uint64_t frame);
    // The queue is kept in frame order, so its back is the latest step.
    uint64_t lastPlannedFrame() const { return _queue.empty() ? _frame : _queue.back().frame; }
    bool pickTarget(engine::Rect& target);
    engine::Vec2 pointIn(const engine::Rect& r);
    engine::Vec2 anywhere();
    int frames(double minSeconds, double maxSeconds);
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(_random); }
    // Each call uses up a draw, even when the answer is no. An added, removed or moved call shifts
    // the choices that follow it for the same seed.
    bool chance(double p) { return uniform(0.0, 1.0) < p; }

    // --- carrying out ----------------------------------------------------------
    void execute(const Planned& p);
    void deliver(const ScriptStep& step);
    void escapeCheck();
    void kill();

    // --- checks ----------------------------------------------------------------
    void handedOver(const std::string& to, const std::string& from);
    void checkLogs();
    void checkTimelines();

    MonkeyOptions _o;
    std::mt19937 _random;
    MonkeyRunResult _r;
    std::unique_ptr<GlueDriver> _glue;
    // Shared, because the engine is handed the same ledger as its audio backend.
    std::shared_ptr<SoundLedger> _sound = std::make_shared<SoundLedger>();
    std::shared_ptr<PageSide> _page = std::make_shared<PageSide>();
    SceneWatch _watch;
    std::unique_ptr<LogCapture> _logs;
    std::FILE* _input = nullptr;

    std::deque<Planned> _queue;
    uint64_t _frame = 0;
    bool _paused = false;
    std::set<int> _fingers;  // touch ids down
    bool _escaping = false;
    // Tells frameLoop to stop as soon as the escape is over, instead of planning more input.
    bool _finalEscape = false;
    int _escapePresses = 0;
    uint64_t _nextEscape = 0;
    std::string _screen;        // the screen last handed over
    double _screenSince = 0.0;  // director time of that hand-over
};

// Returns an empty string on success, else the text that becomes the run's only fault. The ledger,
// the page and the watch are put in place before init, which brings up the first scene, so that
// nothing from that scene escapes them.
std::string Monkey::start() {
    _input = std::fopen((_o.scratch + "/input.script").c_str(), "w");
    if (!_input) return "cannot write " + _o.scratch + "/input.script";
    // The seed in the replay command is the one handed to setSeed below, not the monkey's own:
    // seed 7 in app run 2 gives 9. The two expressions must stay equal, or a replay would run the
    // app with other random numbers.
    std::fprintf(_input,
                 "# monkey seed %u, app run %d, %s; replay: build/lumakisa --headless --fast%s --assets %s --data "
                 "<a copy of the data folder as this run found it> --seed %u --script <this file>\n",
                 _o.seed, _o.run, _o.java ? "with Java" : "without Java", _o.java ? "" : " --no-java",
                 _o.assets.c_str(), _o.seed + static_cast<uint32_t>(_o.run));
    // Written out at once, so that the header is there even if loading the system brings the
    // process down.
    std::fflush(_input);
    if (_o.java) _glue = std::make_unique<LinkedJavaGlue>(_o.jvm, _o.jar);
    else _glue = std::make_unique<LinkedGlue>();
    const std::string error = _glue->load("");
    if (!error.empty()) return error;
    _logs = std::make_unique<LogCapture>();
    // The recording backend the host's trace would put in place, kept small.
    SimpleAudioEngine::setSharedBackend(_sound);
    // The browser behind the more-apps page, played by the monkey.
    WebViewBackend::setCurrent(_page);
    // The callback holds `this`, so the watch has to be uninstalled before this object goes away.
    _watch.onHandOver = [this](const std::string& to, const std::string& from) { handedOver(to, from); };
    _watch.install();
    // As HostRun does.
    _glue->setPaths(_o.assets, _o.data);
    _glue->setOffline(true);
    _glue->setSeed(_o.seed + static_cast<uint32_t>(_o.run));
    _glue->init(HostRun::kSurfaceWidth, HostRun::kSurfaceHeight);
    // init returns nothing; a running scene is the sign that it worked.
    if (!Director::getInstance()->getRunningScene()) return "the application did not start";
    const std::string damaged = SettingsCheck::damagedFileFound();
    if (!damaged.empty()) return damaged;
    _nextEscape = static_cast<uint64_t>(frames(60.0, 240.0));
    return "";
}

// Runs the random part, then the closing escape. After a failed start it returns early with
// `simulated` still 0, and the farm's child turns that into its own exit code.
MonkeyRunResult Monkey::go() {
    const std::string error = start();
    if (!error.empty()) {
        _r.faults.push_back(error);
        return _r;
    }
    const uint64_t budget = static_cast<uint64_t>(_o.seconds * kFps);
    frameLoop(budget);
    // The end of the run is a moment like any other: the way out must be there.
    if (!failed() && !_r.ended) {
        // Steps still planned would otherwise mix with the escape, for instance a tap that leads
        // away from the menu again.
        _queue.clear();
        planEscape(_frame);
        _finalEscape = true;
        // Room for all presses and their waits, 24 seconds, plus ten more, so that a stuck escape
        // is reported by escapeCheck before this loop runs out.
        frameLoop(_frame + kEscapePresses * kEscapeWaitFrames + 10 * kFps);
        if (!failed() && _escaping) fault("the escape by the back key did not finish");
    }
    // Counted in rendered frames, not by the clock, so the figure does not depend on how fast the
    // machine is.
    _r.simulated = static_cast<double>(_frame) / kFps;
    _r.handOvers = _watch.handOvers();
    _watch.uninstall();
    if (_input) std::fclose(_input);
    return _r;
}

// Renders up to, but not including, `endFrame`, continuing from the current frame, so go() can
// call it twice in one run. Every frame has the same length in simulated time.
void Monkey::frameLoop(uint64_t endFrame) {
    const float dt = 1.0f / kFps;
    for (; _frame < endFrame && !failed(); ++_frame) {
        if (_finalEscape && !_escaping) break;
        // A screen that keeps the monkey this long without a hand-over (a
        // button that leads nowhere yet): the app is closed and started anew.
        if (!_finalEscape && Director::getInstance()->getTotalTime() - _screenSince > kRestlessAfter) break;
        // Planning waits for an empty queue. The snapshot that closes a round of plan() keeps the
        // queue filled until the gap after the move has passed.
        if (_queue.empty()) plan();
        // The front is looked at anew each time, so a step that another one adds for this same
        // frame is still carried out before rendering.
        while (!_queue.empty() && _queue.front().frame <= _frame && !failed()) {
            // Taken out as a copy before it runs, because carrying it out may put new steps into
            // the queue, which would make a reference to the front invalid.
            const Planned p = _queue.front();
            _queue.pop_front();
            execute(p);
        }
        if (failed()) break;
        // Set before rendering, so that sounds started during this frame are recorded under its
        // number; handedOver compares against it.
        _sound->setFrame(_frame);
        _glue->render(dt);
        afterFrame();
        if (_glue->isEnded()) {
            _r.ended = true;
            // The break skips the loop's own increment, and this last frame was rendered and has
            // to count.
            ++_frame;
            break;
        }
    }
}

void Monkey::afterFrame() {
    _watch.afterFrame();
    for (const std::string& f : _watch.faults()) fault(f);
    checkLogs();
    checkTimelines();
}

// Keeps the first fault and drops later ones, so the report names the moment things went wrong.
// From then on failed() is true and the loops stop.
void Monkey::fault(const std::string& text) {
    if (_r.faults.empty()) {
        _r.faults.push_back(text + " [frame " + std::to_string(_frame) + ", screen " + screenName() + "]");
    }
}

// --- planning -----------------------------------------------------------------

void Monkey::at(uint64_t frame, ScriptStep::Kind kind, int id, float x, float y) {
    Planned p;
    p.frame = frame;
    p.step.kind = kind;
    p.step.id = id;
    p.step.x = x;
    p.step.y = y;
    push(p);
}

// With frames 5, 9 and 9 queued, a step for 7 goes between 5 and the first 9, and another 9 goes
// to the end. The strict comparison matters where a press and its release fall on one frame: the
// release was planned second and has to stay second.
void Monkey::push(const Planned& p) {
    // In frame order; steps of one frame in the order planned.
    auto it = _queue.end();
    while (it != _queue.begin() && (it - 1)->frame > p.frame) --it;
    _queue.insert(it, p);
}

void Monkey::special(uint64_t frame, Planned::Kind kind) {
    Planned p;
    p.kind = kind;
    p.frame = frame;
    push(p);
}

// Cut down to whole frames, so a short span can give 0 and the step then falls on the starting
// frame itself.
int Monkey::frames(double minSeconds, double maxSeconds) {
    return static_cast<int>(uniform(minSeconds, maxSeconds) * kFps);
}

Vec2 Monkey::anywhere() { return Vec2(static_cast<float>(uniform(0.0, kWidth)), static_cast<float>(uniform(0.0, kHeight))); }

// For a target from x 100 with width 200, the usual margin gives 130 to 270, and one time in ten
// the full 100 to 300.
Vec2 Monkey::pointIn(const Rect& r) {
    // Mostly well inside, sometimes on the very edge.
    const double margin = chance(0.1) ? 0.0 : 0.15;
    return Vec2(static_cast<float>(r.origin.x + r.size.width * uniform(margin, 1.0 - margin)),
                static_cast<float>(r.origin.y + r.size.height * uniform(margin, 1.0 - margin)));
}

// Picks among the targets that are there at planning time. The step may be carried out many frames
// later, when another screen is up, and then simply lands on whatever is there. Without targets it
// returns false and leaves `target` as it was.
bool Monkey::pickTarget(Rect& target) {
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* screen = scene ? scene->getChildByTag(1) : nullptr;
    if (!screen && scene && !scene->getChildren().empty()) screen = scene->getChildren().front();
    const std::vector<Rect> targets = TapTargets::of(screen);
    if (targets.empty()) return false;
    // Both bounds are inclusive, and size() - 1 would wrap around for an empty list, so the test
    // above has to come first.
    target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(_random)];
    if (std::getenv("LK_MONKEY_DEBUG")) {
        std::fprintf(stderr, "monkey: %s has %zu targets:", screenName().c_str(), targets.size());
        for (const Rect& r : targets)
            std::fprintf(stderr, " (%.0f,%.0f %.0fx%.0f)", r.origin.x, r.origin.y, r.size.width, r.size.height);
        std::fprintf(stderr, "\n");
    }
    return true;
}

// A null target means a point anywhere on the screen. Three in ten are single tap steps; the rest
// are a press and a release at the same point, held for up to 0.4 seconds.
void Monkey::planTap(uint64_t frame, const Rect* target) {
    const Vec2 p = target ? pointIn(*target) : anywhere();
    if (chance(0.3)) {
        at(frame, ScriptStep::Kind::Tap, 0, p.x, p.y);
        return;
    }
    at(frame, ScriptStep::Kind::Down, 0, p.x, p.y);
    at(frame + static_cast<uint64_t>(frames(0.02, 0.4)), ScriptStep::Kind::Up, 0, p.x, p.y);
}

void Monkey::planDrag(uint64_t frame) {
    Rect target;
    Vec2 p = pickTarget(target) ? pointIn(target) : anywhere();
    at(frame, ScriptStep::Kind::Down, 0, p.x, p.y);
    const Vec2 to = anywhere();
    const int moves = static_cast<int>(uniform(2, 20));
    for (int i = 1; i <= moves; ++i) {
        // Moves fall on every second frame, evenly along a line. With 4 moves from x 100 to 300
        // they are 150, 200, 250 and 300 at frames 2, 4, 6 and 8 after the press, and the finger
        // lifts at frame 9.
        const float f = static_cast<float>(i) / moves;
        at(frame + static_cast<uint64_t>(i * 2), ScriptStep::Kind::Move, 0, p.x + (to.x - p.x) * f,
           p.y + (to.y - p.y) * f);
    }
    at(frame + static_cast<uint64_t>(moves * 2 + 1), ScriptStep::Kind::Up, 0, to.x, to.y);
}

void Monkey::planTwoFingers(uint64_t frame) {
    Rect a, b;
    const Vec2 p = pickTarget(a) ? pointIn(a) : anywhere();
    const Vec2 q = pickTarget(b) ? pointIn(b) : anywhere();
    const uint64_t second = frame + static_cast<uint64_t>(frames(0.0, 0.3));
    at(frame, ScriptStep::Kind::Down, 0, p.x, p.y);
    at(second, ScriptStep::Kind::Down, 1, q.x, q.y);
    at(second + 3, ScriptStep::Kind::Move, 1, q.x + 20.f, q.y - 10.f);
    // Either finger may lift first.
    const uint64_t up1 = second + static_cast<uint64_t>(frames(0.05, 0.5));
    // up1 belongs to finger 0 and up2 to finger 1. If they are 30 and 20, finger 1 lifts at 20 and
    // finger 0 at 30; on a tie finger 0 goes first. Finger 1 lifts where its move took it, not
    // where it went down.
    const uint64_t up2 = second + static_cast<uint64_t>(frames(0.05, 0.5));
    at(std::min(up1, up2), ScriptStep::Kind::Up, up1 <= up2 ? 0 : 1, up1 <= up2 ? p.x : q.x + 20.f,
       up1 <= up2 ? p.y : q.y - 10.f);
    at(std::max(up1, up2), ScriptStep::Kind::Up, up1 <= up2 ? 1 : 0, up1 <= up2 ? q.x + 20.f : p.x,
       up1 <= up2 ? q.y - 10.f : p.y);
}

void Monkey::planBurst(uint64_t frame) {
    const int presses = static_cast<int>(uniform(2, 6));
    Rect target;
    // Half the time the presses share one target, if there is one. Otherwise each picks its own,
    // with the whole screen as fallback. All of them fall on one frame, so the app gets several
    // taps with no rendering in between.
    const bool same = chance(0.5) && pickTarget(target);
    for (int i = 0; i < presses; ++i) {
        Rect t;
        if (same) t = target;
        else if (!pickTarget(t)) t = Rect(0, 0, kWidth, kHeight);
        const Vec2 p = pointIn(t);
        at(frame, ScriptStep::Kind::Tap, 0, p.x, p.y);
        if (chance(0.2)) at(frame, ScriptStep::Kind::KeyBack);
    }
}

void Monkey::planPause(uint64_t frame) {
    at(frame, ScriptStep::Kind::Pause);
    at(frame + static_cast<uint64_t>(frames(0.0, chance(0.2) ? 20.0 : 2.0)), ScriptStep::Kind::Resume);
}

// Starts the way out. The first check comes one frame later, so the resume and the lifted fingers
// are delivered before the first back press, which deliver() would drop while the app is paused.
void Monkey::planEscape(uint64_t frame) {
    _escaping = true;
    _escapePresses = 0;
    // From any state: back in the foreground, no finger left on the glass.
    if (_paused) at(frame, ScriptStep::Kind::Resume);
    for (int id : _fingers) at(frame, ScriptStep::Kind::Up, id, 512.f, 384.f);
    special(frame + 1, Planned::Kind::EscapeCheck);
}

// Plans one round: an escape if one is due, else perhaps a snapshot, a kill or an act on the web
// page, then one move, then a closing snapshot after a gap. The move is chosen by share of 100: 50
// tap a target, 4 tap anywhere, 4 drag, 6 use two fingers, 8 press back, 5 are bursts, 3 pause, 2
// wait long and the remaining 18 do nothing.
void Monkey::plan() {
    const uint64_t now = _frame;
    if (now >= _nextEscape) {
        planEscape(now);
        _nextEscape = now + static_cast<uint64_t>(frames(60.0, 240.0));
        return;
    }
    if (chance(0.1)) special(now, Planned::Kind::Snapshot);
    // With mayKill off the draw is not made at all, so the same seed gives other input with the
    // switch on than with it off.
    if (_o.mayKill && chance(0.0005)) {
        special(now, Planned::Kind::Kill);
        return;
    }
    if (_page->hasView() && chance(0.3)) special(now + static_cast<uint64_t>(frames(0.0, 1.0)), Planned::Kind::Page);
    Rect target;
    const double pick = uniform(0.0, 100.0);
    if (pick < 50) planTap(now, pickTarget(target) ? &target : nullptr);
    else if (pick < 54) planTap(now, nullptr);
    else if (pick < 58) planDrag(now);
    else if (pick < 64) planTwoFingers(now);
    else if (pick < 72) at(now, ScriptStep::Kind::KeyBack);
    else if (pick < 77) planBurst(now);
    else if (pick < 80) planPause(now);
    else if (pick < 82) special(now + static_cast<uint64_t>(frames(20.0, 120.0)), Planned::Kind::Snapshot);
    // else: a short wait only
    // The next move comes after a short gap (a long idle wait was planned above).
    special(lastPlannedFrame() + static_cast<uint64_t>(frames(0.0, 1.5)), Planned::Kind::Snapshot);
}

// --- carrying out ---------------------------------------------------------------

void Monkey::execute(const Planned& p) {
    switch (p.kind) {
        case Planned::Kind::Input: deliver(p.step); break;
        case Planned::Kind::Snapshot: {
            // A copy as a kill at this moment would leave the file.
            const std::string problem = SettingsCheck::snapshot(_o.scratch);
            if (!problem.empty()) fault(problem);
            break;
        }
        case Planned::Kind::EscapeCheck: escapeCheck(); break;
        case Planned::Kind::Kill: kill(); break;
        case Planned::Kind::Page: {
            // The page draws from the same generator, so its acts repeat with the seed. They are
            // not counted as steps.
            const std::string what = _page->act(_random);
            // Not a step of the host's script: a comment in the log.
            if (!what.empty()) std::fprintf(_input, "# %.6f web page: %s\n", static_cast<double>(_frame) / kFps, what.c_str());
            break;
        }
    }
}

// Drops what makes no sense in the present state, records the rest and passes it on. Steps are
// planned ahead, so a release or move can come due for a finger that is no longer down, or a tap
// in the middle of a pause. Dropped steps are neither counted nor logged.
void Monkey::deliver(const ScriptStep& step) {
    // No input reaches a paused application but its resume.
    if (_paused && step.kind != ScriptStep::Kind::Resume) return;
    if (!_paused && step.kind == ScriptStep::Kind::Resume) return;
    if (step.kind == ScriptStep::Kind::Down) _fingers.insert(step.id);
    if (step.kind == ScriptStep::Kind::Up) {
        if (!_fingers.count(step.id)) return;
        _fingers.erase(step.id);
    }
    if (step.kind == ScriptStep::Kind::Move && !_fingers.count(step.id)) return;
    if (step.kind == ScriptStep::Kind::Pause) _paused = true;
    if (step.kind == ScriptStep::Kind::Resume) _paused = false;
    ++_r.steps;
    const double t = static_cast<double>(_frame) / kFps;
    switch (step.kind) {
        case ScriptStep::Kind::Tap: std::fprintf(_input, "%.6f tap %.2f %.2f\n", t, step.x, step.y); break;
        case ScriptStep::Kind::Down: std::fprintf(_input, "%.6f down %d %.2f %.2f\n", t, step.id, step.x, step.y); break;
        case ScriptStep::Kind::Move: std::fprintf(_input, "%.6f move %d %.2f %.2f\n", t, step.id, step.x, step.y); break;
        case ScriptStep::Kind::Up: std::fprintf(_input, "%.6f up %d %.2f %.2f\n", t, step.id, step.x, step.y); break;
        case ScriptStep::Kind::KeyBack: std::fprintf(_input, "%.6f key back\n", t); break;
        case ScriptStep::Kind::Pause: std::fprintf(_input, "%.6f pause\n", t); break;
        case ScriptStep::Kind::Resume: std::fprintf(_input, "%.6f resume\n", t); break;
    }
    // Flushed before the app sees the step, so that if the step crashes it, the log already ends
    // with that step.
    std::fflush(_input);
    // The positions as written, so that a replay of the log is this run.
    ScriptStep written = step;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f %.2f", step.x, step.y);
    // Rounded by way of the text: 512.3456 is logged as 512.35, and 512.35 is also what the app
    // gets.
    std::sscanf(buffer, "%f %f", &written.x, &written.y);
    HostRun::deliver(written, *_glue);
}

// One turn of the escape: done if the app has ended or rests on the menu or the goodbye page, else
// one more back press and another check two seconds later. While it goes on, its next check sits
// in the queue, so plan() adds no other input.
void Monkey::escapeCheck() {
    Director* director = Director::getInstance();
    const std::string screen = screenName();
    // A running transition counts as not there yet, even if the screen already has the right name.
    if (director->isEnded() || ((screen == "SceneMenu" || screen == "SceneBye") && !director->isTransitionRunning())) {
        _escaping = false;
        ++_r.probes;
        return;
    }
    // The limit is tested before pressing, so the twelfth press still gets its full wait and the
    // thirteenth check reports the fault.
    if (_escapePresses == kEscapePresses) {
        fault("stuck: " + std::to_string(kEscapePresses) + " back presses and waits did not reach the menu");
        return;
    }
    ++_escapePresses;
    ScriptStep back;
    back.kind = ScriptStep::Kind::KeyBack;
    deliver(back);
    special(_frame + kEscapeWaitFrames, Planned::Kind::EscapeCheck);
}

void Monkey::kill() {
    // As if the system killed the process between two moments of its life:
    // no clean-up at all. The next run opens what is left.
    std::FILE* marker = std::fopen((_o.scratch + "/killed").c_str(), "w");
    if (marker) std::fclose(marker);
    // SIGKILL cannot be caught and stdio buffers would be lost with it. The marker is written
    // first, since the farm takes a SIGKILL without it for a crash.
    std::fflush(nullptr);
    ::raise(SIGKILL);
}

// --- checks ---------------------------------------------------------------------

void Monkey::handedOver(const std::string& to, const std::string& from) {
    ++_r.screens[to];
    _screen = to;
    _screenSince = Director::getInstance()->getTotalTime();
    const Stops stops = stopsOnLeaving(from, to);
    if (stops.effects) {
        for (const SoundLedger::Playing& p : _sound->effectsStartedBefore(_frame))
            fault(from + " handed over to " + to + " with its effect " + p.path + " still playing");
    }
    SoundLedger::Playing music;
    if (stops.music && _sound->musicStartedBefore(_frame, music))
        fault(from + " handed over to " + to + " with its music " + music.path + " still playing");
}

void Monkey::checkLogs() {
    const std::vector<LogLine> lines = _logs->lines();
    if (lines.empty()) return;
    // `lines` is a copy, so the capture can be emptied before the lines are read, and the next
    // frame does not meet them again.
    _logs->clear();
    for (const LogLine& line : lines) {
        if (line.text.rfind("HILANG ", 0) != 0) continue;
        ++_r.missingLogged;
        // The prefix is seven characters with its blank: "HILANG a/b.png" gives "a/b.png". Each
        // such line is counted, while the set keeps a path once. A file that is really not there
        // is only noted; it is a fault when the file does exist.
        const std::string path = line.text.substr(7);
        _r.missingPaths.insert(path);
        // The path as the engine resolves it (below the assets root).
        if (FileUtils::getInstance()->isFileExist(path)) fault("logged as missing but there: " + path);
    }
}

void Monkey::checkTimelines() {
    Director* director = Director::getInstance();
    // The time since the last hand-over says something only about the screen that was handed over,
    // so nothing is judged during a transition or while another scene is running.
    if (director->isEnded() || director->isTransitionRunning() || screenName() != _screen) return;
    const double on = director->getTotalTime() - _screenSince;
    if (_screen == "SceneSplash" && on > kSplashLeavesBy) fault("the splash has not left after " + std::to_string(on) + " s");
    if (_screen == "SceneBye" && on > kByeEndsBy) fault("the goodbye page has not ended the application after " + std::to_string(on) + " s");
}

}  // namespace

// The object lives for just this call; what remains is the result and the files in the scratch and
// data folders.
MonkeyRunResult MonkeyRun::run(const MonkeyOptions& options) {
    Monkey monkey(options);
    return monkey.go();
}
