// The speaker backend carries the audio engine's decisions to the mixer:
// what it mixes is what the engine plays, decoded once; without a device the
// factory falls back to a recording backend and says so once.
#include "platform/desktop/SpeakerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/desktop/PcmDecoder.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/Log.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace desktop {

// Builds a backend with no SDL device behind it, so no audio thread runs and the test itself pulls
// frames from the mixer. It also opens up the mixer and the effect cache for checking.
struct SpeakerAudioBackendTestAccess {
    static std::shared_ptr<SpeakerAudioBackend> withoutDevice(int rate) {
        MixerSettings s;
        s.sampleRate = rate;
        // Plain `new` inside this struct, because make_shared would call the constructor from
        // library code, which may not have the access this struct has.
        return std::shared_ptr<SpeakerAudioBackend>(new SpeakerAudioBackend(s));
    }
    static Mixer& mixer(SpeakerAudioBackend& b) { return b._mixer; }
    static size_t cachedEffects(const SpeakerAudioBackend& b) { return b._effects.size(); }
};

}  // namespace desktop

using namespace desktop;
using Access = SpeakerAudioBackendTestAccess;

namespace {

constexpr int kRate = 8000;

class SpeakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        speaker = Access::withoutDevice(kRate);
        engine::AudioEngineSettings settings;
        // The backend is shared with the engine, and the fixture's own pointer lets a test go on
        // mixing after the engine is destroyed.
        settings.backend = speaker;
        // Engine time is the fixture's `now`, which stays at 0, so nothing here depends on the
        // real clock.
        settings.clock = [this] { return now; };
        audio = std::make_unique<engine::SimpleAudioEngine>(settings);
        tick = dir.write("tick.ogg", lktest::makeOgg(0.25, 660.0));
        tune = dir.write("tune.ogg", lktest::makeOgg(0.5, 220.0, 2));
    }

    // Decodes the same generated tone that SetUp wrote to disk, at the mixer's rate, to give the
    // samples the mixer should be playing.
    PcmPtr decodedFile(double seconds, double frequency, int channels = 1) {
        return PcmDecoder::decode(lktest::makeOgg(seconds, frequency, channels), kRate, "fixture");
    }

    std::vector<float> mix(int frames) {
        std::vector<float> out(2 * static_cast<size_t>(frames));
        Access::mixer(*speaker).mix(out.data(), frames);
        return out;
    }

    // Members are destroyed in reverse order: the engine goes first, while the backend, the `now`
    // its clock reads and the directory with its files still exist.
    lktest::TempDir dir;
    double now = 0.0;
    std::shared_ptr<SpeakerAudioBackend> speaker;
    std::unique_ptr<engine::SimpleAudioEngine> audio;
    std::string tick, tune;
};

}  // namespace

TEST_F(SpeakerTest, WhatTheEngineStartsIsWhatIsMixed) {
    const PcmPtr tickPcm = decodedFile(0.25, 660.0), tunePcm = decodedFile(0.5, 220.0, 2);
    ASSERT_TRUE(tickPcm && tunePcm);
    audio->playBackgroundMusic(tune.c_str(), true);
    // Set after the music has started, so this also covers a volume change reaching a piece that
    // is already playing.
    audio->setBackgroundMusicVolume(0.5f);
    const unsigned id = audio->playEffect(tick.c_str(), false, 1.f, 1.f, 0.8f);  // panned right
    ASSERT_NE(id, engine::SimpleAudioEngine::kNoEffect);
    std::vector<float> out = mix(1000);
    for (int i = 0; i < 1000; ++i) {
        // With the effect fully to the right, the left side has to be the music alone, at half
        // volume.
        ASSERT_NEAR(out[2 * i], 0.5f * tunePcm->at(i, 0), 1e-6f) << i;
        ASSERT_NEAR(out[2 * i + 1], 0.5f * tunePcm->at(i, 1) + 0.8f * tickPcm->at(i, 0), 1e-6f) << i;
    }
    // Pausing everything (the application going to the background) is silence.
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    for (float v : mix(100)) ASSERT_EQ(v, 0.f);
    audio->resumeBackgroundMusic();
    // The paused effect is stopped and not resumed, so only the music is left in the next mix.
    audio->stopAllEffects();
    std::vector<float> resumed = mix(10);
    // 1000 frames were mixed before the pause. The 100 silent ones do not move the music on, so it
    // continues at frame 1000 and not 1100.
    EXPECT_NEAR(resumed[0], 0.5f * tunePcm->at(1000, 0), 1e-6f) << "the music goes on where it was paused";
}

TEST_F(SpeakerTest, EffectsAreDecodedOnceAndForgottenWhenUnloaded) {
    // Preloading already decodes the clip into the cache; the two plays that follow use that entry
    // and add none.
    audio->preloadEffect(tick.c_str());
    EXPECT_EQ(Access::cachedEffects(*speaker), 1u);
    const unsigned a = audio->playEffect(tick.c_str());
    const unsigned b = audio->playEffect(tick.c_str());
    EXPECT_NE(a, b);
    EXPECT_EQ(Access::cachedEffects(*speaker), 1u);
    // Lets both effects start, so that unloading meets sounds that are really playing.
    mix(10);
    audio->unloadEffect(tick.c_str());  // stops both first
    EXPECT_EQ(Access::cachedEffects(*speaker), 0u);
    for (float v : mix(10)) ASSERT_EQ(v, 0.f);
    // The mix above carried out the stops. Collecting comes after it, since before that the mixer
    // still holds both buffers.
    speaker->collect();
    EXPECT_EQ(Access::mixer(*speaker).collect(), 0u) << "no buffer is held after unloading";
}

TEST_F(SpeakerTest, UndecodableClipsAreLoggedAndSilent) {
    engine::LogCapture capture;
    engine::SoundClip broken;
    broken.path = "broken.ogg";
    // Three bytes cannot be an Ogg stream, so decoding fails while the clip itself is not empty;
    // the other clip below has no bytes set at all.
    broken.bytes = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3});
    speaker->effectStarted(5, broken, engine::EffectParams{}, 0.0);
    speaker->musicStarted(broken, true, 0.0);
    engine::SoundClip empty;
    empty.path = "empty.ogg";
    speaker->effectStarted(6, empty, engine::EffectParams{}, 0.0);
    for (float v : mix(50)) ASSERT_EQ(v, 0.f);
    // Once for the effect and once for the music: each failed start is logged by itself.
    EXPECT_EQ(capture.count("broken.ogg"), 2u);
    EXPECT_TRUE(capture.contains("empty.ogg"));
    // Stops and pauses for sounds that never started change nothing.
    speaker->effectStopped(5, 0.0);
    speaker->effectPaused(6, 0.0);
    speaker->musicPaused(0.0);
    speaker->musicStopped(0.0);
    for (float v : mix(10)) ASSERT_EQ(v, 0.f);
}

TEST_F(SpeakerTest, TheEngineEndingStopsEverything) {
    // Both sounds loop, so the silence checked below cannot come from their having run out.
    audio->playBackgroundMusic(tune.c_str(), true);
    audio->playEffect(tick.c_str(), true);
    mix(10);
    audio.reset();  // the engine's end
    for (float v : mix(100)) ASSERT_EQ(v, 0.f);
    // The engine's end empties both places that hold decoded sound: the mixer's voices, once a mix
    // has run, and the effect cache.
    EXPECT_EQ(Access::mixer(*speaker).collect(), 0u);
    EXPECT_EQ(Access::cachedEffects(*speaker), 0u);
}

TEST(SpeakerFactory, WithoutADeviceItRecordsAndSaysSoOnce) {
    // No such driver: SDL opens no device, as on a machine without sound.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Capturing starts before the first call, because that is the one that writes the message.
    engine::LogCapture capture;
    std::shared_ptr<engine::AudioBackend> first = makeSpeakerOrRecordingBackend();
    std::shared_ptr<engine::AudioBackend> second = makeSpeakerOrRecordingBackend();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::RecordingAudioBackend>(first));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::RecordingAudioBackend>(second));
    EXPECT_EQ(capture.count("no audio device"), 1u);
}

TEST(SpeakerFactory, ADeviceThatOpensGetsTheSpeaker) {
    // SDL's silent driver is a device that always opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    std::shared_ptr<SpeakerAudioBackend> speaker = SpeakerAudioBackend::open({}, &why);
    // Cleared before the fatal check below, which would leave the function and let the setting
    // leak into later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(speaker) << why;
    engine::SoundClip clip;
    clip.path = "tone.ogg";
    clip.bytes = std::make_shared<const std::vector<uint8_t>>(lktest::makeOgg(0.1));
    speaker->effectStarted(1, clip, engine::EffectParams{}, 0.0);
    // Sent by hand, as no SimpleAudioEngine is attached here to report its end.
    speaker->engineEnded(0.0);
    speaker.reset();  // closes the device while its thread may be mixing
}

TEST(PcmDecoderTest, DecodesWholeStreamsAtTheMixersRate) {
    const std::vector<uint8_t> bytes = lktest::makeOgg(1.0, 440.0, 2, 8000);
    PcmPtr same = PcmDecoder::decode(bytes, 8000, "same rate");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->channels(), 2);
    EXPECT_EQ(same->frames(), 8000u);
    PcmPtr up = PcmDecoder::decode(bytes, 44100, "resampled");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->frames(), 44100u);
    // Linear resampling: every output frame lies between its two neighbours.
    for (size_t i = 0; i + 1 < 8000; i += 97) {
        // The integer division rounds down: i = 97 gives 534, which lies at source position 96.87.
        // The output is thus slightly early, by less than 0.19 of a source frame, and the
        // tolerance allows for that.
        const size_t j = i * 44100 / 8000;
        EXPECT_NEAR(up->at(j, 0), same->at(i, 0), 0.05f) << i;
    }
    // One channel from rate 1 to rate 2: three frames become six, read at positions 0, 0.5, 1 and
    // so on. The last, at 2.5, has no right neighbour and repeats the final sample.
    const std::vector<float> twice = PcmDecoder::resample({0.f, 1.f, 2.f}, 1, 1, 2);
    EXPECT_EQ(twice, (std::vector<float>{0.f, 0.5f, 1.f, 1.5f, 2.f, 2.f}));
    EXPECT_TRUE(PcmDecoder::resample({}, 1, 8000, 44100).empty());
    engine::LogCapture capture;
    EXPECT_FALSE(PcmDecoder::decode({}, 8000, "nothing"));
    // The first 40 bytes of a real stream: a cut one is refused and logged under its name, just
    // like an empty one.
    EXPECT_FALSE(PcmDecoder::decode(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40), 8000, "cut"));
    EXPECT_TRUE(capture.contains("nothing"));
    EXPECT_TRUE(capture.contains("cut"));
}
