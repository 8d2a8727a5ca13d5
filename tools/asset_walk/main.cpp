// asset_walk: runs every screen of the system headless over an assets folder
// and lists every asset a screen looked for and did not find, and every
// picture whose size disagrees with the screens' tables.
//
//   asset_walk --assets DIR [--writable DIR] [--screen NAME]... [--list] [--verbose] [--jobs N]
//
// The runs' writable folders (stored settings) live in a fresh folder made
// below --writable (default $TMPDIR or /tmp) and removed at the end.
//
// Each screen (all classes with a static scene() factory in story/, shell/
// and games/, found by the build) is run from a fresh start:
//  - through its timeline for 130 s in five variants (read by myself and
//    auto-play, stars 1 to 5, games 1 to 3, five random seeds), following it
//    into whatever screens it leads to;
//  - once for every picture it shows 3 s after it opens (and for the back
//    key), in both modes: that picture is tapped, and 3 s later every
//    picture of the screen then running is tapped in turn, 1 s apart.
// A missing asset is any file below DIR that was looked for and not there
// (from the file utilities), or a log line of a missing picture or sound.
// Prints "MISSING <path>", "LOG <line>" and "SIZE <problem>" lines and a
// summary; exits 1 when it found any, 2 when a walk could not finish. The
// engine's own log goes to stderr only with --verbose. With --jobs N the
// screens are walked N at a time in child processes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "tools/asset_walk/SizeChecks.h"
#include "tools/asset_walk/WalkWorld.h"
#include "tools/asset_walk/WalkScreenIncludes.inc"

using namespace engine;

namespace {

struct WalkScreen {
    const char* name;
    Scene* (*scene)();
    std::vector<Rect> (*hotspots)(Node* page);
};

// A page with a StoryFrame tells its hotspots; other screens have none.
template <class T>
auto hotspotsOf(Node* page, int) -> decltype(static_cast<T*>(page)->frame.hotspotRect) {
    auto* p = dynamic_cast<T*>(page);
    return p ? p->frame.hotspotRect : std::vector<Rect>{};
}
template <class T>
std::vector<Rect> hotspotsOf(Node*, long) {
    return {};
}

#define LK_WALK_SCREEN(Class) {#Class, &Class::scene, [](Node* page) { return hotspotsOf<Class>(page, 0); }},
const WalkScreen kScreens[] = {
#include "tools/asset_walk/WalkScreenList.inc"
};
#undef LK_WALK_SCREEN

constexpr double kTimeline = 130.0;
constexpr double kChunk = 0.25;
constexpr double kSettle = 3.0;
constexpr float kDesignWidth = 1024.f, kDesignHeight = 768.f;

WalkVariant variant(int v) {
    WalkVariant out;
    out.autoPlay = v % 2 == 1;
    out.resultsStar = v % 5 + 1;
    out.resultsGame = v % 3 + 1;
    out.seed = static_cast<unsigned>(v + 1);
    return out;
}

bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The centres of the pictures on screen, top to bottom, left to right.
void collectTargets(const Node* node, std::vector<Vec2>& out) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        const Size size = sprite->getContentSize();
        if (size.width > 0.f && size.height > 0.f && shown(sprite)) {
            const Vec2 centre = sprite->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
            if (centre.x >= 0.f && centre.x <= kDesignWidth && centre.y >= 0.f && centre.y <= kDesignHeight)
                out.push_back(Vec2(std::round(centre.x), std::round(centre.y)));
        }
    }
    for (const Node* child : node->getChildren()) collectTargets(child, out);
}

std::vector<Vec2> targetsOf(const Scene* scene) {
    std::vector<Vec2> out;
    if (scene) collectTargets(scene, out);
    std::sort(out.begin(), out.end(), [](const Vec2& a, const Vec2& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    out.erase(std::unique(out.begin(), out.end(), [](const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }),
              out.end());
    return out;
}

struct Findings {
    explicit Findings(const std::string& assets) : sizes(assets) {}

    std::map<std::string, std::set<std::string>> missing;  // path -> screens that led to it
    std::set<std::string> logLines;
    SizeChecks sizes;
    size_t runs = 0;
    double engineSeconds = 0;

    void take(const WalkWorld& world, const char* screen) {
        for (const std::string& path : world.missing()) missing[path].insert(screen);
        for (const std::string& line : world.missingLogLines()) logLines.insert(line);
        ++runs;
        engineSeconds += world.now();
    }

    // One finding a line, for a walk in another process.
    void write(FILE* out) const {
        for (const auto& [path, from] : missing)
            for (const std::string& screen : from) std::fprintf(out, "M %s %s\n", screen.c_str(), path.c_str());
        for (const std::string& line : logLines) std::fprintf(out, "L %s\n", line.c_str());
        for (const std::string& line : sizes.records()) std::fprintf(out, "S %s\n", line.c_str());
        std::fprintf(out, "R %zu %.3f\n", runs, engineSeconds);
    }

    void read(const std::string& line) {
        if (line.size() < 2) return;
        const std::string rest = line.substr(2);
        switch (line[0]) {
            case 'M': {
                const size_t space = rest.find(' ');
                if (space != std::string::npos) missing[rest.substr(space + 1)].insert(rest.substr(0, space));
                break;
            }
            case 'L': logLines.insert(rest); break;
            case 'S': sizes.takeRecord(rest); break;
            case 'R': {
                size_t r = 0;
                double seconds = 0;
                if (std::sscanf(rest.c_str(), "%zu %lf", &r, &seconds) == 2) {
                    runs += r;
                    engineSeconds += seconds;
                }
                break;
            }
            default: break;
        }
    }
};

class Walker {
public:
    Walker(std::string assets, std::string writable) : _assets(std::move(assets)), _writable(std::move(writable)) {
        if (!_assets.empty() && _assets.back() != '/') _assets += '/';
    }
    const std::string& assetsRoot() const { return _assets; }

    void timeline(const WalkScreen& screen, int v, Findings& found) {
        WalkWorld world(_assets, _writable, variant(v));
        world.run(screen.scene());
        if (Scene* scene = world.runningScene()) {
            Node* page = scene->getChildByTag(1);
            found.sizes.checkHotspots(screen.name, page, screen.hotspots(page));
        }
        while (world.now() < kTimeline && !world.ended()) {
            world.step(kChunk);
            found.sizes.lookAt(world.runningScene());
        }
        found.take(world, screen.name);
    }

    // `first` < 0: the back key instead of a tap.
    void taps(const WalkScreen& screen, int v, int first, Findings& found) {
        WalkWorld world(_assets, _writable, variant(v));
        world.run(screen.scene());
        world.step(kSettle);
        const std::vector<Vec2> targets = targetsOf(world.runningScene());
        if (first < 0) {
            world.back();
        } else if (first < static_cast<int>(targets.size())) {
            world.tap(targets[static_cast<size_t>(first)]);
        }
        world.step(kSettle);
        found.sizes.lookAt(world.runningScene());
        for (const Vec2& point : targetsOf(world.runningScene())) {
            if (world.ended()) break;
            world.tap(point);
            world.step(1.0);
            found.sizes.lookAt(world.runningScene());
        }
        world.step(kSettle);
        found.take(world, screen.name);
    }

    size_t targetCount(const WalkScreen& screen, int v) {
        WalkWorld world(_assets, _writable, variant(v));
        world.run(screen.scene());
        world.step(kSettle);
        return targetsOf(world.runningScene()).size();
    }

private:
    std::string _assets;
    std::string _writable;
};

void walkScreen(Walker& walker, const WalkScreen& screen, Findings& found) {
    for (int v = 0; v < 5; ++v) walker.timeline(screen, v, found);
    for (int v = 0; v < 2; ++v) {
        const int count = static_cast<int>(walker.targetCount(screen, v));
        for (int first = -1; first < count; ++first) walker.taps(screen, v, first, found);
    }
}

// Screens walked in child processes, `jobs` at a time; each writes its
// findings to a file in its own writable folder, read afterwards in the
// screens' order.
bool walkInChildren(const std::vector<const WalkScreen*>& screens, const std::string& assets,
                    const std::string& writable, int jobs, Findings& found) {
    std::map<pid_t, size_t> running;
    std::vector<std::string> results(screens.size());
    bool ok = true;
    size_t next = 0;
    while (next < screens.size() || !running.empty()) {
        while (next < screens.size() && static_cast<int>(running.size()) < jobs) {
            const WalkScreen* screen = screens[next];
            const std::string folder = writable + "/" + screen->name;
            results[next] = writable + "/" + screen->name + ".findings";
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid < 0) return false;
            if (pid == 0) {
                Walker walker(assets, folder);
                Findings mine(walker.assetsRoot());
                walkScreen(walker, *screen, mine);
                FILE* out = std::fopen(results[next].c_str(), "w");
                if (!out) _exit(3);
                mine.write(out);
                _exit(std::fclose(out) == 0 ? 0 : 3);
            }
            running[pid] = next++;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) return false;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "asset_walk: the walk of %s stopped (status %d)\n", screens[it->second]->name,
                         status);
            ok = false;
        }
        running.erase(it);
    }
    for (const std::string& file : results) {
        FILE* in = std::fopen(file.c_str(), "r");
        if (!in) {
            ok = false;
            continue;
        }
        char buffer[4096];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, in)) {
            line += buffer;
            if (line.back() == '\n') {
                line.pop_back();
                found.read(line);
                line.clear();
            }
        }
        std::fclose(in);
        std::remove(file.c_str());
    }
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: asset_walk --assets DIR [--writable DIR] [--screen NAME]... [--list] [--verbose] [--jobs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, writable;
    std::set<std::string> only;
    bool list = false, verbose = false;
    int jobs = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (arg == "--writable" && i + 1 < argc) writable = argv[++i];
        else if (arg == "--screen" && i + 1 < argc) only.insert(argv[++i]);
        else if (arg == "--list") list = true;
        else if (arg == "--verbose") verbose = true;
        else if (arg == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else return usage();
    }
    if (list) {
        for (const WalkScreen& s : kScreens) std::printf("%s\n", s.name);
        return 0;
    }
    if (assets.empty()) return usage();
    if (writable.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        writable = tmp && *tmp ? tmp : "/tmp";
    }
    std::error_code made;
    std::filesystem::create_directories(writable, made);
    // Every run empties its own folder: only ever one made here.
    std::string own = writable + "/asset-walk-XXXXXX";
    if (!mkdtemp(own.data())) {
        std::fprintf(stderr, "asset_walk: cannot make a folder below %s\n", writable.c_str());
        return 2;
    }
    writable = own;
    for (const std::string& name : only) {
        if (std::none_of(std::begin(kScreens), std::end(kScreens),
                         [&](const WalkScreen& s) { return name == s.name; })) {
            std::fprintf(stderr, "asset_walk: no screen %s\n", name.c_str());
            return 2;
        }
    }

    // Thousands of runs log every missing picture; the findings say it once.
    const int savedErr = dup(2);
    if (!verbose) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 2);
            close(quiet);
        }
    }
    std::vector<const WalkScreen*> chosen;
    for (const WalkScreen& screen : kScreens)
        if (only.empty() || only.count(screen.name)) chosen.push_back(&screen);
    Walker walker(assets, writable + "/run");
    Findings found(walker.assetsRoot());
    bool complete = true;
    if (jobs > 1 && chosen.size() > 1) {
        complete = walkInChildren(chosen, assets, writable, jobs, found);
    } else {
        for (const WalkScreen* screen : chosen) walkScreen(walker, *screen, found);
    }
    const size_t screens = chosen.size();
    if (savedErr >= 0) {
        dup2(savedErr, 2);
        close(savedErr);
    }
    for (const auto& [path, from] : found.missing) {
        std::string by;
        for (const std::string& s : from) by += (by.empty() ? "" : ",") + s;
        std::printf("MISSING %s (%s)\n", path.c_str(), by.c_str());
    }
    for (const std::string& line : found.logLines) std::printf("LOG %s\n", line.c_str());
    const std::vector<std::string> problems = found.sizes.problems();
    for (const std::string& p : problems) std::printf("SIZE %s\n", p.c_str());
    std::printf("asset walk: %zu screens, %zu runs, %.0f engine seconds, %zu sheets, %zu hotspot pictures; "
                "%zu missing, %zu log lines, %zu size problems\n",
                screens, found.runs, found.engineSeconds, found.sizes.sheetsSeen(), found.sizes.hotspotPicturesSeen(),
                found.missing.size(), found.logLines.size(), problems.size());
    std::error_code ignored;
    std::filesystem::remove_all(own, ignored);
    if (!complete) return 2;
    return found.missing.empty() && found.logLines.empty() && problems.empty() ? 0 : 1;
}
