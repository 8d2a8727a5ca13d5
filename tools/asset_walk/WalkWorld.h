#pragma once
// One fresh run of the system over an assets folder, as the screen tests
// make it (empty stored settings and caches, an initialised user-data store,
// a recording audio engine, the shared statics at their defaults), that
// remembers every file the screens looked for and did not find, and every
// log line that tells of a missing asset.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Types.h"

namespace engine {
class Scene;
}

// The hand-over statics a run starts with.
struct WalkVariant {
    bool autoPlay = false;
    int resultsGame = 1;
    int resultsStar = 1;
    unsigned seed = 1;
};

class WalkWorld {
public:
    // `assets` and `writable` are folders; the writable one is emptied.
    WalkWorld(const std::string& assets, const std::string& writable, const WalkVariant& variant);
    ~WalkWorld();
    WalkWorld(const WalkWorld&) = delete;
    WalkWorld& operator=(const WalkWorld&) = delete;

    void run(engine::Scene* scene);
    void step(double seconds);
    void tap(const engine::Vec2& point);
    void back();
    double now() const;
    bool ended() const;
    engine::Scene* runningScene() const;

    // Paths below the assets folder, relative to it, that were looked for
    // and not found.
    std::set<std::string> missing() const;
    // Log lines that tell of a missing picture or sound.
    std::vector<std::string> missingLogLines() const;

private:
    std::string _assets;
    mutable std::mutex _mutex;
    std::set<std::string> _missing;
    std::unique_ptr<engine::LogCapture> _logs;
};
