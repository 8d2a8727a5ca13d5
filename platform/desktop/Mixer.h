#pragma once
// The speaker's software mixer: one music channel and a fixed number of
// effect channels, summed into interleaved stereo floats. No SDL here.
//
// Two threads use it. The main thread sends commands (the members under
// "main thread"), which travel through a lock-free queue; the mixing thread
// (the audio device's callback) calls mix(), which applies the queued
// commands, then sums the channels. mix() never allocates, frees or locks.
//
// Buffers: a command hands the mixing thread a raw pointer, while the main
// thread keeps the shared owner (a lease). When a channel lets go of a
// buffer (stopped, replaced, ran out) the pointer comes back through a
// second queue and collect(), on the main thread, drops the lease; so the
// last owner is always released on the main thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/desktop/PcmBuffer.h"
#include "platform/desktop/SpscQueue.h"

namespace desktop {

struct MixerSettings {
    int sampleRate = 44100;    // of the output and of every buffer
    int effectChannels = 32;   // effects sounding at once; one more takes the oldest's place
    int commandCapacity = 512; // commands queued between two mixes
};

struct EffectVoice {
    bool loop = false;
    float pitch = 1.f;  // playback rate; 2 is an octave up and twice as fast
    float pan = 0.f;    // -1 left .. 1 right
    float gain = 1.f;
};

class Mixer {
public:
    explicit Mixer(MixerSettings settings = {});
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return _settings.sampleRate; }

    // --- main thread: each answers false (and changes nothing) when the
    // queue is full, which happens only while nothing mixes.
    bool playMusic(const PcmPtr& buffer, bool loop);  // replaces the playing piece
    bool stopMusic();
    bool pauseMusic();
    bool resumeMusic();
    bool setMusicVolume(float volume);
    bool playEffect(unsigned id, const PcmPtr& buffer, const EffectVoice& voice);
    bool stopEffect(unsigned id);
    bool pauseEffect(unsigned id);
    bool resumeEffect(unsigned id);
    bool stopAll();
    // Drops the leases of the buffers the mixing thread has let go of;
    // answers how many buffers are still leased.
    size_t collect();

    // --- mixing thread ---
    // Applies the queued commands, then writes `frames` stereo frames.
    void mix(float* out, int frames);

private:
    enum class Op : uint8_t {
        PlayMusic, StopMusic, PauseMusic, ResumeMusic, MusicVolume,
        PlayEffect, StopEffect, PauseEffect, ResumeEffect, StopAll,
    };
    struct Command {
        Op op = Op::StopAll;
        unsigned id = 0;
        const PcmBuffer* buffer = nullptr;
        EffectVoice voice;  // music uses loop and gain
    };
    struct Voice {
        const PcmBuffer* buffer = nullptr;  // null: silent and free
        unsigned id = 0;
        uint64_t position = 0;  // frames, 32.32 fixed point
        uint64_t step = uint64_t(1) << 32;
        float left = 1.f, right = 1.f;
        bool loop = false;
        bool paused = false;
        uint64_t started = 0;  // order of starts, to find the oldest
    };

    static Command command(Op op, unsigned id = 0);
    bool send(const Command& command);
    bool sendPlay(Command command, const PcmPtr& buffer);
    void apply(const Command& command);
    void start(Voice& voice, const Command& command);
    void release(Voice& voice);
    Voice* findEffect(unsigned id);
    Voice& freeEffectSlot();
    void addVoice(Voice& voice, float* out, int frames);

    MixerSettings _settings;
    SpscQueue<Command> _commands;
    SpscQueue<const PcmBuffer*> _released;
    std::vector<PcmPtr> _leases;  // main thread only
    // Mixing thread only:
    Voice _music;
    float _musicVolume = 1.f;
    std::vector<Voice> _effects;
    uint64_t _starts = 0;
};

}  // namespace desktop
