#pragma once
// A fresh world for the sound-service and life-cycle tests: a temp folder as
// assets root and writable folder, empty stored settings, an initialised
// user-data store, the director and the sound statics at their defaults, and
// a new shared audio engine that records into `audio`. Time moves only by
// stepping the director.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/RecordingAudioBackend.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace soundtest {

// The world itself, for fixtures that derive from another base.
class SoundWorld {
public:
    void setUp();
    void tearDown();

    // Real Ogg Vorbis files and texts among the assets (names relative to it).
    void writeOgg(const std::string& asset, double seconds = 1.0) const;
    void writeText(const std::string& asset, const std::string& text) const;
    // Steps the director `ticks` times by `dt` seconds.
    void step(float dt, int ticks = 1) const;

    // Paths handed to the audio engine for effects and music, in order.
    std::vector<std::string> effectPaths() const { return audio->startedEffectPaths(); }
    std::vector<std::string> musicPaths() const;

    lktest::TempDir dir;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
};

class SoundTestEnv : public ::testing::Test, public SoundWorld {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

}  // namespace soundtest
