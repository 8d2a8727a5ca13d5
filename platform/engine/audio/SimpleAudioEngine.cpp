/*
 * Drives one music channel and a set of effect channels, reporting to a backend what happens to
 * them. Playback calls begin with retire(), which ends sounds that have run out, so that the call
 * then acts on current state; next they fetch a clip from the library if they need one and pass
 * the channel the time and the backend. A shared engine is created on demand and also updated from
 * the director's tick. The backend and clock are replaceable but never empty, so they are used
 * without checks.
 */
#include "platform/engine/audio/SimpleAudioEngine.h"

#include <algorithm>
#include <string>

#include "platform/engine/audio/AudioDefaults.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"

namespace engine {

namespace {

// Held in a function so that the tick hook, getInstance() and end() all see the same slot; it is
// null before the first getInstance() and after end().
std::unique_ptr<SimpleAudioEngine>& sharedEngine() {
    static std::unique_ptr<SimpleAudioEngine> engine;
    return engine;
}

// Kept apart from the engine so that the chosen backend survives end() and is given to the next
// shared engine.
std::shared_ptr<AudioBackend>& sharedBackend() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}

// Building a std::string from a null pointer is undefined, so null becomes an empty path, which
// the library refuses like an unreadable file.
std::string pathOf(const char* path) { return path ? std::string(path) : std::string(); }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    auto& engine = sharedEngine();
    if (!engine) {
        AudioEngineSettings settings;
        settings.backend = sharedBackend();
        engine = std::make_unique<SimpleAudioEngine>(settings);
        // Sounds that run out are told to the backend at every tick, not
        // only at the next call (the director outlives every engine).
        static const bool hooked = [] {
            // Hooked once per process, even when engines come and go: the hook captures no engine
            // but looks up the shared slot at each tick, and does nothing while it is empty.
            Director::getInstance()->addTickHook([](float) {
                if (sharedEngine()) sharedEngine()->update();
            });
            return true;
        }();
        (void)hooked;
    }
    return engine.get();
}

void SimpleAudioEngine::end() { sharedEngine().reset(); }

void SimpleAudioEngine::setSharedBackend(std::shared_ptr<AudioBackend> backend) {
    // Copied here, not moved, because the running engine below needs the pointer too. With null,
    // the running engine keeps its present backend and only later engines are affected.
    sharedBackend() = backend;
    if (backend && sharedEngine()) sharedEngine()->setBackend(std::move(backend));
}

// Empty settings are replaced by defaults here, and the stream limit is raised to at least 1, so a
// limit of 0 or -3 becomes 1.
SimpleAudioEngine::SimpleAudioEngine(AudioEngineSettings settings)
    : _backend(settings.backend ? settings.backend : std::make_shared<RecordingAudioBackend>()),
      _clock(settings.clock ? settings.clock : AudioDefaults::clock()),
      _library(settings.reader ? settings.reader : AudioDefaults::reader()),
      _maxStreams(std::max(1, settings.maxStreams)) {}

SimpleAudioEngine::~SimpleAudioEngine() {
    // Sounds that have already run out are ended first, so their ends reach the backend before the
    // engine's own end.
    retire();
    _backend->engineEnded(now());
}

void SimpleAudioEngine::setBackend(std::shared_ptr<AudioBackend> backend) {
    if (backend) _backend = std::move(backend);
}

void SimpleAudioEngine::setClock(std::function<double()> clock) {
    if (clock) _clock = std::move(clock);
}

void SimpleAudioEngine::setReader(SoundReader reader) {
    if (!reader) return;
    // A new library starts with no clips, so sounds cached through the old reader are read again
    // on their next load.
    _library = SoundLibrary(std::move(reader));
}

double SimpleAudioEngine::now() const { return _clock(); }

void SimpleAudioEngine::retire() {
    // The clock is read once so that music and effects are judged against the same instant.
    double t = now();
    _music.retire(t, *_backend);
    _effects.retire(t, *_backend);
}

void SimpleAudioEngine::update() { retire(); }

void SimpleAudioEngine::preloadBackgroundMusic(const char* path) {
    retire();
    // The clip is not kept: this only reads and probes the file, and open() logs a failure.
    _library.open(pathOf(path));
}

void SimpleAudioEngine::playBackgroundMusic(const char* path, bool loop) {
    retire();
    // One time serves both the stop and the start, so the new piece begins at the very moment the
    // old one goes.
    double t = now();
    // The channel holds one piece: the old one goes even when the new one
    // cannot be played.
    _music.stop(true, t, *_backend);
    std::optional<SoundClip> clip = _library.open(pathOf(path));
    if (clip) _music.play(*clip, loop, t, *_backend);
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    retire();
    _music.stop(releaseData, now(), *_backend);
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    retire();
    _music.pause(now(), *_backend);
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    retire();
    _music.resume(now(), *_backend);
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    retire();
    _music.rewind(now(), *_backend);
}

bool SimpleAudioEngine::willPlayBackgroundMusic() {
    retire();
    // Tells whether the channel holds data, which is a different question from whether it is
    // playing.
    return _music.hasData();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
    retire();
    return _music.isPlaying();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    retire();
    // Out-of-range values are pulled to the nearest end: 1.5 becomes 1 and -0.2 becomes 0. The
    // backend is told even when the volume is unchanged.
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    _backend->musicVolumeChanged(_musicVolume, now());
}

unsigned SimpleAudioEngine::playEffect(const char* path, bool loop, float pitch, float pan,
                                       float gain) {
    retire();
    // load() caches the clip, so playing the same path again needs no second read until it is
    // unloaded.
    std::optional<SoundClip> clip = _library.load(pathOf(path));
    if (!clip) return kNoEffect;
    EffectParams params{loop, pitch, pan, gain};
    return _effects.start(*clip, params, static_cast<size_t>(_maxStreams), now(), *_backend);
}

void SimpleAudioEngine::pauseEffect(unsigned soundId) {
    retire();
    _effects.pause(soundId, now(), *_backend);
}

void SimpleAudioEngine::pauseAllEffects() {
    retire();
    _effects.pauseAll(now(), *_backend);
}

void SimpleAudioEngine::resumeEffect(unsigned soundId) {
    retire();
    _effects.resume(soundId, now(), *_backend);
}

void SimpleAudioEngine::resumeAllEffects() {
    retire();
    _effects.resumeAll(now(), *_backend);
}

void SimpleAudioEngine::stopEffect(unsigned soundId) {
    retire();
    _effects.stop(soundId, now(), *_backend);
}

void SimpleAudioEngine::stopAllEffects() {
    retire();
    _effects.stopAll(now(), *_backend);
}

void SimpleAudioEngine::preloadEffect(const char* path) {
    retire();
    bool added = false;
    std::optional<SoundClip> clip = _library.load(pathOf(path), &added);
    // The backend hears of a preload only when the clip is new to the library, not when it was
    // already cached.
    if (clip && added) _backend->effectPreloaded(*clip, now());
}

void SimpleAudioEngine::unloadEffect(const char* path) {
    retire();
    // The key is the path exactly as given; two spellings of one file are separate entries.
    std::string key = pathOf(path);
    double t = now();
    // Stop the effects first so that no channel outlives the data it plays.
    _effects.stopPath(key, t, *_backend);
    if (_library.unload(key)) _backend->effectUnloaded(key, t);
}

bool SimpleAudioEngine::isEffectPlaying(unsigned soundId) {
    retire();
    return _effects.isPlaying(soundId);
}

size_t SimpleAudioEngine::getActiveEffectCount() {
    retire();
    return _effects.activeCount();
}

// Only stores the limit, which playEffect() passes on at its next start; effects already playing
// are not stopped here.
void SimpleAudioEngine::setMaxStream(int maxStreams) { _maxStreams = std::max(1, maxStreams); }

}  // namespace engine
