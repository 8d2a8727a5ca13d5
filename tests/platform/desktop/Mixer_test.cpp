// The speaker's mixer: what it writes is the sum of the decoded sounds it
// was told to play, with gain, pan, pitch, pauses, stops and loops, and the
// mixing path never touches the heap.
#include "platform/desktop/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/desktop/PcmDecoder.h"
#include "tests/platform/desktop/AllocationCounter.h"
#include "tests/platform/engine/audio/OggFixture.h"

using namespace desktop;

namespace {

constexpr int kRate = 8000;  // the fixtures' own rate: no resampling

// ADD_FAILURE marks the test failed without ending it, so a clip that does not decode still comes
// back as null.
PcmPtr sound(double seconds, double frequency, int channels = 1) {
    PcmPtr pcm = PcmDecoder::decode(lktest::makeOgg(seconds, frequency, channels, kRate), kRate, "fixture");
    if (!pcm) ADD_FAILURE() << "fixture did not decode";
    return pcm;
}

// A sound's contribution: `frame` of `pcm` (0 past the end) on one side.
float sample(const PcmPtr& pcm, size_t frame, int side) {
    if (frame >= pcm->frames()) return 0.f;
    // A mono sound gives the same sample for both sides; a stereo one gives its own channel for
    // each.
    return pcm->at(frame, pcm->channels() == 2 ? side : 0);
}

MixerSettings settings(int effects = 8) {
    MixerSettings s;
    s.sampleRate = kRate;
    s.effectChannels = effects;
    return s;
}

std::vector<float> mix(Mixer& mixer, int frames) {
    // Interleaved stereo: frame i is at 2 * i (left) and 2 * i + 1 (right). The 99 fill makes an
    // unwritten sample fail the comparisons, so mix() has to overwrite the buffer and not add to
    // it.
    std::vector<float> out(2 * static_cast<size_t>(frames), 99.f);
    mixer.mix(out.data(), frames);
    return out;
}

EffectVoice voice(float gain, float pan = 0.f, bool loop = false, float pitch = 1.f) {
    EffectVoice v;
    v.gain = gain;
    v.pan = pan;
    v.loop = loop;
    v.pitch = pitch;
    return v;
}

// At 8000 Hz the lengths are nominally 8000, 4000 and 2000 frames; the mix lengths in the tests
// are chosen against these.
class MixerTest : public ::testing::Test {
protected:
    PcmPtr music = sound(1.0, 220.0, 2);
    PcmPtr first = sound(0.5, 440.0);
    PcmPtr second = sound(0.25, 660.0);
};

}  // namespace

TEST_F(MixerTest, OutputIsTheSumOfTheDecodedSamples) {
    ASSERT_TRUE(music && first && second);
    ASSERT_EQ(music->channels(), 2);
    Mixer mixer(settings());
    ASSERT_TRUE(mixer.playMusic(music, false));
    ASSERT_TRUE(mixer.setMusicVolume(0.8f));
    ASSERT_TRUE(mixer.playEffect(1, first, voice(0.5f)));
    std::vector<float> head = mix(mixer, 300);
    // The second effect joins 300 frames later, panned hard left.
    ASSERT_TRUE(mixer.playEffect(2, second, voice(1.f, -1.f)));
    // With the head this makes 5300 frames: the second effect runs out near frame 2300 and the
    // first at 4000, while the music still plays, so both ends fall inside the comparison.
    std::vector<float> tail = mix(mixer, 5000);
    head.insert(head.end(), tail.begin(), tail.end());
    for (size_t i = 0; i < head.size() / 2; ++i) {
        // Before frame 300 the second effect has not started, so its index is set to its own
        // length, where sample() returns 0. Frame 299 expects silence from it, frame 300 its first
        // sample.
        const size_t late = i >= 300 ? i - 300 : second->frames();
        // A centred sound keeps its full gain on both sides, so 0.5 is not split between them.
        // Hard left leaves the second effect at full gain here and absent from the right sum.
        const float left = 0.8f * sample(music, i, 0) + 0.5f * sample(first, i, 0) + sample(second, late, 0);
        const float right = 0.8f * sample(music, i, 1) + 0.5f * sample(first, i, 0);
        ASSERT_NEAR(head[2 * i], left, 1e-6f) << "left, frame " << i;
        ASSERT_NEAR(head[2 * i + 1], right, 1e-6f) << "right, frame " << i;
    }
}

TEST_F(MixerTest, PauseHoldsThePlaceAndStopEndsTheSound) {
    Mixer mixer(settings());
    mixer.playEffect(1, first, voice(1.f));
    std::vector<float> a = mix(mixer, 100);
    mixer.pauseEffect(1);
    std::vector<float> paused = mix(mixer, 100);
    mixer.resumeEffect(1);
    std::vector<float> b = mix(mixer, 100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(paused[2 * i], 0.f) << "a paused effect sounds at " << i;
        // Resumed where it stopped, not from the start.
        ASSERT_FLOAT_EQ(b[2 * i], sample(first, 100 + i, 0)) << i;
    }
    // The result is the number of buffers the mixer still holds; the resumed effect has one.
    EXPECT_EQ(mixer.collect(), 1u);
    mixer.stopEffect(1);
    // The stop is a queued command that this mix carries out. Only then can collect() take the
    // buffer back and report zero.
    std::vector<float> stopped = mix(mixer, 100);
    for (float v : stopped) ASSERT_EQ(v, 0.f);
    EXPECT_EQ(mixer.collect(), 0u) << "the stopped effect's buffer came back";
    // Unknown ids change nothing.
    mixer.pauseEffect(42);
    mixer.stopEffect(42);
    mixer.pauseMusic();
    mixer.resumeMusic();
    mixer.stopMusic();
    for (float v : mix(mixer, 10)) ASSERT_EQ(v, 0.f);
}

TEST_F(MixerTest, LoopsWrapAndSinglePlaysEndAtTheirLastFrame) {
    Mixer mixer(settings());
    const size_t n = second->frames();
    mixer.playEffect(7, second, voice(1.f, 0.f, true));
    mixer.playMusic(first, false);
    // With n at 2000 and the music at 4000 frames this is 9000: the loop wraps four times and is
    // halfway through its fifth pass, and the music ends on the way.
    const int frames = static_cast<int>(first->frames() + 2 * n + n / 2);
    std::vector<float> out;
    // Odd chunk sizes, so the boundaries fall inside a mix call.
    for (int done = 0; done < frames; done += 333) {
        // 9000 frames make 27 chunks of 333 and a last one of 9. The first wrap, at frame 2000,
        // falls two frames into the seventh chunk.
        std::vector<float> part = mix(mixer, std::min(333, frames - done));
        out.insert(out.end(), part.begin(), part.end());
    }
    for (size_t i = 0; i < out.size() / 2; ++i)
        ASSERT_NEAR(out[2 * i], sample(second, i % n, 0) + sample(first, i, 0), 1e-6f) << "frame " << i;
    EXPECT_EQ(mixer.collect(), 1u) << "the music ran out and was let go; the loop still plays";
    mixer.playMusic(second, true);  // a looping piece beside the looping effect
    std::vector<float> again = mix(mixer, static_cast<int>(3 * n));
    // The looping effect keeps its place between mix calls: 9000 % 2000 is 1000, so it enters this
    // stretch at frame 1000 while the new music starts at 0.
    const size_t effectAt = static_cast<size_t>(frames) % n;
    for (size_t i = 0; i < 3 * n; ++i)
        ASSERT_NEAR(again[2 * i], sample(second, i % n, 0) + sample(second, (effectAt + i) % n, 0), 1e-6f)
            << "frame " << i;
}

TEST_F(MixerTest, PitchStepsThroughTheSamplesAndTheOldestEffectMakesRoom) {
    Mixer mixer(settings(2));
    mixer.playEffect(1, first, voice(1.f, 0.f, false, 2.f));
    std::vector<float> fast = mix(mixer, 200);
    // At pitch 2 output frame i reads source frame 2 * i, so 200 frames of output use up 400 of
    // the sound.
    for (int i = 0; i < 200; ++i) ASSERT_FLOAT_EQ(fast[2 * i], sample(first, 2 * i, 0)) << i;
    mixer.stopAll();
    // One frame of mixing carries out the queued stop, so the pitched effect is gone before the
    // next three start.
    mix(mixer, 1);
    // Three effects on two channels: the first one started gives way.
    mixer.playEffect(1, first, voice(1.f));
    mixer.playEffect(2, second, voice(1.f));
    mixer.playEffect(3, second, voice(0.5f));
    std::vector<float> out = mix(mixer, 100);
    // Only effects 2 and 3 remain, the same sound at gains 1 and 0.5, hence 1.5. The comparison
    // needs samples within 2/3, because the output is limited to 1.
    for (int i = 0; i < 100; ++i) ASSERT_NEAR(out[2 * i], 1.5f * sample(second, i, 0), 1e-6f) << i;
    // Leases are counted per voice, not per distinct buffer: both remaining effects share `second`
    // and still count as two.
    EXPECT_EQ(mixer.collect(), 2u);
}

TEST_F(MixerTest, LoudSumsAreClippedAndBadValuesAreTamed) {
    Mixer mixer(settings());
    mixer.playEffect(1, first, voice(100.f));
    mixer.playEffect(2, second, voice(NAN, NAN, false, NAN));  // plays as gain 1, centre, pitch 1
    std::vector<float> out = mix(mixer, 400);
    bool clipped = false;
    for (int i = 0; i < 400; ++i) {
        // This also catches a NaN that reaches the output, since a comparison with NaN is false.
        ASSERT_LE(std::fabs(out[2 * i]), 1.f);
        clipped = clipped || std::fabs(out[2 * i]) == 1.f;
    }
    EXPECT_TRUE(clipped);
    EXPECT_FALSE(mixer.playEffect(3, nullptr, voice(1.f)));
    // A buffer with no frames is refused like a null one, at the call itself.
    EXPECT_FALSE(mixer.playEffect(3, std::make_shared<const PcmBuffer>(std::vector<float>{}, 1), voice(1.f)));
}

TEST_F(MixerTest, AFullQueueRefusesCommandsUntilTheNextMix) {
    MixerSettings s = settings();
    s.commandCapacity = 8;
    Mixer mixer(s);
    int accepted = 0;
    // No mix runs between the starts, so nothing drains the queue: the first eight fill it and the
    // other twelve return false, adding 0.
    for (int i = 0; i < 20; ++i) accepted += mixer.playEffect(static_cast<unsigned>(i + 1), first, voice(1.f));
    EXPECT_EQ(accepted, 8);
    // The accepted starts are still queued here, so a lease is held from the moment playEffect()
    // accepts, before any mixing.
    EXPECT_EQ(mixer.collect(), 8u) << "refused starts keep no lease";
    mix(mixer, 10);
    // The mix before this emptied the queue, which is why the command now finds a place.
    EXPECT_TRUE(mixer.stopAll());
    mix(mixer, 10);
    EXPECT_EQ(mixer.collect(), 0u);
}

TEST_F(MixerTest, MixingNeverAllocatesOrFrees) {
    {
        lktest::AllocationCounter counter;  // the counting itself works
        // The volatile pointer keeps the optimiser from dropping the allocation and its release as
        // a useless pair.
        void* volatile probe = ::operator new(16);
        ::operator delete(probe);
        ASSERT_EQ(counter.allocations(), 1u);
        ASSERT_EQ(counter.frees(), 1u);
    }
    Mixer mixer(settings(4));
    std::vector<float> out(2 * 512);
    size_t allocations = 0, frees = 0;
    // The counter lives only around mix(), so what playEffect() and the other calls allocate on
    // the main thread is not counted.
    auto countedMix = [&](int frames) {
        lktest::AllocationCounter counter;
        mixer.mix(out.data(), frames);
        allocations += counter.allocations();
        frees += counter.frees();
    };
    mixer.playMusic(music, true);
    mixer.playEffect(1, first, voice(1.f, 0.3f, false, 1.5f));
    mixer.playEffect(2, second, voice(0.5f, 0.f, true));
    // 10240 frames in all: the music wraps at 8000, the loop wraps five times, and the first
    // effect, at pitch 1.5, ends after about 2667 frames, in the sixth call.
    for (int i = 0; i < 20; ++i) countedMix(512);  // starts, loops and an end
    // Six starts for four channels, so channels are taken over inside the counted mix, where the
    // replaced buffers must not be freed.
    for (unsigned id = 3; id < 9; ++id) mixer.playEffect(id, first, voice(1.f));  // more than the channels
    mixer.pauseMusic();
    mixer.stopEffect(2);
    countedMix(512);
    mixer.stopAll();
    countedMix(512);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(frees, 0u);
    // The main thread took the buffers back.
    EXPECT_EQ(mixer.collect(), 0u);
}
