/*
 * Mixes one music voice and a fixed set of effect voices into interleaved stereo floats. Calls on
 * the main thread become commands in a queue, and mix() applies the waiting ones before it adds
 * the voices. Commands carry raw buffer pointers: the main thread keeps an owning reference in
 * _leases until the mixing thread sends the pointer back through _released and collect() drops it.
 * Samples therefore stay alive while a voice reads them, and the mixing thread gives up no
 * reference itself.
 */
#include "platform/desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

MixerSettings sane(MixerSettings s) {
    s.sampleRate = std::max(1, s.sampleRate);
    // freeEffectSlot() takes _effects.front(), so there must be at least one slot.
    s.effectChannels = std::max(1, s.effectChannels);
    s.commandCapacity = std::max(8, s.commandCapacity);
    return s;
}

// Needed before std::clamp, which lets NaN through because both its comparisons are false.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

Mixer::Mixer(MixerSettings settings)
    : _settings(sane(settings)),
      _commands(static_cast<size_t>(_settings.commandCapacity)),
      // Every lease comes back at most once, and no more buffers are leased
      // than this, so the return queue never overflows.
      _released(static_cast<size_t>(_settings.commandCapacity + _settings.effectChannels + 1)),
      _effects(static_cast<size_t>(_settings.effectChannels)) {
    _leases.reserve(_released.capacity());
}

// --- main thread -------------------------------------------------------------------

Mixer::Command Mixer::command(Op op, unsigned id) {
    Command c;
    c.op = op;
    c.id = id;
    return c;
}

bool Mixer::send(const Command& c) { return _commands.push(c); }

bool Mixer::sendPlay(Command command, const PcmPtr& buffer) {
    if (!buffer || buffer->frames() == 0) return false;
    // collect() runs first so that buffers already handed back do not count; the play is refused
    // while as many leases are out as the return queue can hold.
    if (collect() >= _released.capacity()) return false;
    command.buffer = buffer.get();
    if (!send(command)) return false;
    // Recorded only once the command is queued, so a refused play leaves no lease that nothing
    // would return. collect() runs on this same thread and so cannot meet the returned pointer
    // before its lease is here.
    _leases.push_back(buffer);
    return true;
}

bool Mixer::playMusic(const PcmPtr& buffer, bool loop) {
    Command c = command(Op::PlayMusic);
    c.voice.loop = loop;
    return sendPlay(c, buffer);
}

bool Mixer::stopMusic() { return send(command(Op::StopMusic)); }
bool Mixer::pauseMusic() { return send(command(Op::PauseMusic)); }
bool Mixer::resumeMusic() { return send(command(Op::ResumeMusic)); }

bool Mixer::setMusicVolume(float volume) {
    Command c = command(Op::MusicVolume);
    c.voice.gain = std::clamp(finiteOr(volume, 1.f), 0.f, 1.f);
    return send(c);
}

bool Mixer::playEffect(unsigned id, const PcmPtr& buffer, const EffectVoice& voice) {
    Command c = command(Op::PlayEffect, id);
    c.voice = voice;
    return sendPlay(c, buffer);
}

bool Mixer::stopEffect(unsigned id) { return send(command(Op::StopEffect, id)); }
bool Mixer::pauseEffect(unsigned id) { return send(command(Op::PauseEffect, id)); }
bool Mixer::resumeEffect(unsigned id) { return send(command(Op::ResumeEffect, id)); }
bool Mixer::stopAll() { return send(command(Op::StopAll)); }

size_t Mixer::collect() {
    const PcmBuffer* buffer = nullptr;
    while (_released.pop(buffer)) {
        // One return removes one entry: a buffer playing twice has two leases and stays alive
        // until both are back.
        auto it = std::find_if(_leases.begin(), _leases.end(), [&](const PcmPtr& p) { return p.get() == buffer; });
        if (it == _leases.end()) continue;
        std::swap(*it, _leases.back());
        _leases.pop_back();
    }
    return _leases.size();
}

// --- mixing thread -----------------------------------------------------------------

void Mixer::release(Voice& voice) {
    if (!voice.buffer) return;
    _released.push(voice.buffer);
    voice = Voice();
}

void Mixer::start(Voice& voice, const Command& c) {
    release(voice);
    voice.buffer = c.buffer;
    voice.id = c.id;
    voice.loop = c.voice.loop;
    const float pitch = std::clamp(finiteOr(c.voice.pitch, 1.f), 1.f / 64.f, 64.f);
    // Fixed point with 32 fraction bits: pitch 1 gives 4294967296, one whole frame, and 0.5 gives
    // 2147483648. The lower pitch limit keeps the step above zero, so a sounding voice moves on.
    voice.step = static_cast<uint64_t>(std::llround(double(pitch) * 4294967296.0));
    const float gain = std::max(0.f, finiteOr(c.voice.gain, 1.f));
    const float pan = std::clamp(finiteOr(c.voice.pan, 0.f), -1.f, 1.f);
    // Pan only turns down the far side: gain 1 with pan 0.5 gives left 0.5 and right 1.
    voice.left = gain * std::min(1.f, 1.f - pan);
    voice.right = gain * std::min(1.f, 1.f + pan);
    voice.started = ++_starts;
}

Mixer::Voice* Mixer::findEffect(unsigned id) {
    for (Voice& v : _effects)
        if (v.buffer && v.id == id) return &v;
    return nullptr;
}

Mixer::Voice& Mixer::freeEffectSlot() {
    Voice* oldest = &_effects.front();
    for (Voice& v : _effects) {
        if (!v.buffer) return v;
        if (v.started < oldest->started) oldest = &v;
    }
    return *oldest;  // all sound: the oldest makes room
}

void Mixer::apply(const Command& c) {
    switch (c.op) {
        case Op::PlayMusic:
            start(_music, c);
            // Replaces the gains start() set: the music's loudness lives in _musicVolume, which
            // outlasts the track.
            _music.left = _music.right = 1.f;
            break;
        case Op::StopMusic: release(_music); break;
        case Op::PauseMusic: _music.paused = true; break;
        case Op::ResumeMusic: _music.paused = false; break;
        case Op::MusicVolume: _musicVolume = c.voice.gain; break;
        case Op::PlayEffect: {
            // An id already sounding restarts in its own slot, so findEffect() has at most one
            // answer.
            Voice* same = findEffect(c.id);
            start(same ? *same : freeEffectSlot(), c);
            break;
        }
        case Op::StopEffect:
            if (Voice* v = findEffect(c.id)) release(*v);
            break;
        case Op::PauseEffect:
            if (Voice* v = findEffect(c.id)) v->paused = true;
            break;
        case Op::ResumeEffect:
            if (Voice* v = findEffect(c.id)) v->paused = false;
            break;
        case Op::StopAll:
            release(_music);
            for (Voice& v : _effects) release(v);
            break;
    }
}

// Adds one voice into `out`, moving it on; a voice that runs out (and does
// not loop) is released.
void Mixer::addVoice(Voice& voice, float* out, int frames) {
    if (!voice.buffer || voice.paused) return;
    const PcmBuffer& pcm = *voice.buffer;
    const uint64_t length = static_cast<uint64_t>(pcm.frames()) << 32;
    const bool stereo = pcm.channels() == 2;
    const float gainL = voice.left * (&voice == &_music ? _musicVolume : 1.f);
    const float gainR = voice.right * (&voice == &_music ? _musicVolume : 1.f);
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!voice.loop) {
                release(voice);
                return;
            }
            // Keeps the overshoot: with 4 frames and pitch 1.25 the positions run 0, 1.25, 2.5,
            // 3.75 and then 5, which wraps to 1. The length is not zero, as sendPlay() refuses
            // empty buffers.
            voice.position %= length;
        }
        const size_t f0 = static_cast<size_t>(voice.position >> 32);
        // The next frame for the in-between samples of a changed pitch; at
        // the end a loop goes back to its start, a single play holds its last.
        const size_t f1 = f0 + 1 < pcm.frames() ? f0 + 1 : (voice.loop ? 0 : f0);
        const float w = static_cast<float>(voice.position & 0xFFFFFFFFu) * (1.f / 4294967296.f);
        const float l0 = pcm.at(f0, 0), l1 = pcm.at(f1, 0);
        const float r0 = stereo ? pcm.at(f0, 1) : l0, r1 = stereo ? pcm.at(f1, 1) : l1;
        out[2 * i] += gainL * (w == 0.f ? l0 : l0 + (l1 - l0) * w);
        out[2 * i + 1] += gainR * (w == 0.f ? r0 : r0 + (r1 - r0) * w);
        voice.position += voice.step;
    }
}

void Mixer::mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    Command c;
    while (_commands.pop(c)) apply(c);
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.f);
    addVoice(_music, out, frames);
    for (Voice& v : _effects) addVoice(v, out, frames);
    // Clamped only after all voices are added: 0.8 + 0.7 - 0.6 comes out as 0.9, where limiting
    // after each voice would give 0.4.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace desktop
