#pragma once
// A fresh world for the screen tests: a temp folder as assets root and
// writable folder, empty stored settings and caches, an initialised
// user-data store, the shared statics at their defaults, and an audio engine
// that records into `audio`. Screens run in the director, which moves only
// when the test steps it. Fixture pictures and sounds are written by the
// tests themselves (tiny PNGs, short OGGs).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Types.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

namespace screentest {

constexpr float kTick = 1.f / 60.f;

struct PictureSize {
    const char* name;  // below "gfx/"
    int width;
    int height;
};

// An effect or music start as the audio engine saw it.
struct Played {
    std::string path;
    double at;
};

class ScreenWorld {
public:
    void setUp();
    void tearDown();

    // --- fixtures ------------------------------------------------------------
    void picture(const std::string& name, int width, int height) const;  // gfx/<name>
    void pictures(const std::vector<PictureSize>& list) const;
    void rawPicture(const std::string& path, int width, int height) const;  // <path>
    void sound(const std::string& name, double seconds = 0.3) const;       // <name>.ogg
    void sounds(const std::vector<std::string>& names, double seconds = 0.3) const;
    void text(const std::string& path, const std::string& content) const;
    std::string assets() const;

    // --- running -------------------------------------------------------------
    // Runs the scene as the first one and lets it enter (one tick).
    void run(engine::Scene* scene) const;
    // Steps the director in ticks of 1/60 s for about `seconds`.
    void step(double seconds) const;
    // Steps until the engine clock reaches `time` (seconds since the start).
    void stepTo(double time) const;
    double now() const;
    // Input, handled at the next tick.
    void tap(float x, float y, int id = 0) const;
    void down(float x, float y, int id = 0) const;
    void move(float x, float y, int id = 0) const;
    void up(float x, float y, int id = 0) const;
    void back() const;

    // --- looking -------------------------------------------------------------
    engine::Scene* runningScene() const;
    // The running scene's layer with tag 1 (the screen), or null.
    engine::Layer* screen() const;
    template <class T>
    T* screenAs() const {
        return dynamic_cast<T*>(screen());
    }
    // Effect starts whose path ends in `name` + ".ogg" (all when empty).
    std::vector<Played> effects(const std::string& name = "") const;
    std::vector<Played> music(const std::string& name = "") const;
    size_t effectCount(const std::string& name) const { return effects(name).size(); }
    // Effects started and not stopped or ended.
    size_t effectsStillPlaying() const;
    bool musicPlaying() const;

    lktest::TempDir dir;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    std::unique_ptr<engine::LogCapture> logs;
};

class ScreenTest : public ::testing::Test, public ScreenWorld {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

}  // namespace screentest
