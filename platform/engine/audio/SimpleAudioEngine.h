#pragma once
// The engine's simple audio engine: one background-music channel and many
// effect channels with numeric ids. Sound lengths come from the files, and
// time is engine time, so sounds run out as the director's clock moves on.
// Main thread only.
#include <functional>
#include <memory>

#include "platform/engine/audio/AudioBackend.h"
#include "platform/engine/audio/EffectChannels.h"
#include "platform/engine/audio/MusicChannel.h"
#include "platform/engine/audio/SoundLibrary.h"

namespace engine {

struct AudioEngineSettings {
    int maxStreams = 5;                     // the platform sound pool's own default
    std::shared_ptr<AudioBackend> backend;  // a recording backend when empty
    std::function<double()> clock;          // the director's total time when empty
    SoundReader reader;                     // the engine's file utilities when empty
};

class SimpleAudioEngine {
public:
    // An effect id that names nothing; playEffect answers it for a sound it
    // cannot play.
    static constexpr unsigned kNoEffect = 0;

    static SimpleAudioEngine* getInstance();
    // Shuts the engine down; the next getInstance starts a fresh one.
    static void end();
    // The backend of the shared engine from now on, kept across end() (a
    // host's speaker or trace); null: each new shared engine records into a
    // backend of its own.
    static void setSharedBackend(std::shared_ptr<AudioBackend> backend);

    explicit SimpleAudioEngine(AudioEngineSettings settings = {});
    ~SimpleAudioEngine();
    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

    void setBackend(std::shared_ptr<AudioBackend> backend);
    std::shared_ptr<AudioBackend> getBackend() const { return _backend; }
    void setClock(std::function<double()> clock);
    void setReader(SoundReader reader);

    // Music.
    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // Effects.
    unsigned playEffect(const char* path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void pauseEffect(unsigned soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned soundId);
    void resumeAllEffects();
    void stopEffect(unsigned soundId);
    void stopAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);
    bool isEffectPlaying(unsigned soundId);
    size_t getActiveEffectCount();

    // Most effects that play (or wait paused) at once; values below 1 count as 1.
    void setMaxStream(int maxStreams);
    int getMaxStream() const { return _maxStreams; }

    // Ends the sounds that have run out by now. Every call above does this
    // first; the frame loop may call it to hear of ends as they happen.
    void update();

private:
    double now() const;
    void retire();

    std::shared_ptr<AudioBackend> _backend;
    std::function<double()> _clock;
    SoundLibrary _library;
    MusicChannel _music;
    EffectChannels _effects;
    float _musicVolume = 1.f;
    int _maxStreams;
};

}  // namespace engine
