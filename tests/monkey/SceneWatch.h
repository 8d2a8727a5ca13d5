#pragma once
// Watches the scenes handed to the director, for the monkey: no scene is
// handed over twice, no screen hands over twice (replaces are counted per
// scene they leave: the running scene, or the outgoing one while its
// transition runs), and every scene that was left is destroyed within a few
// seconds of director time. Faults are collected as text.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

class SceneWatch {
public:
    // Seconds of director time a left scene may stay alive.
    static constexpr double kLeftSceneLifetime = 5.0;

    // Takes the director's scene observer and the scenes' destroy observer.
    void install();
    void uninstall();

    // Told of every hand-over, after the checks (the new scene's screen name
    // and the name of the screen it leaves, "" for the first).
    std::function<void(const std::string& to, const std::string& from)> onHandOver;

    // After each frame: scenes no longer shown are marked left; those left
    // too long are faults.
    void afterFrame();

    const std::vector<std::string>& faults() const { return _faults; }
    size_t handOvers() const { return _handOvers; }
    size_t liveScenes() const { return _live.size(); }

private:
    struct Live {
        std::string name;
        uint64_t serial = 0;
        bool left = false;
        double leftAt = 0.0;
        bool reported = false;
    };

    void handed(engine::Scene* scene);
    void destroyed(engine::Scene* scene);
    void fault(const std::string& text);
    bool shown(engine::Scene* scene) const;

    std::map<engine::Scene*, Live> _live;          // handed over, not yet destroyed
    std::map<engine::Scene*, int> _handedCount;    // screen scenes, by object (live ones)
    std::map<engine::Scene*, int> _replacesFrom;   // by the scene left (live ones)
    std::vector<std::string> _faults;
    uint64_t _serial = 0;
    uint64_t _lastHandOver = 0;  // first serial of the latest hand-over
    size_t _handOvers = 0;
};
