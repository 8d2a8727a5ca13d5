#pragma once
// The sound service: the one way the system makes sound. It adds to the
// engine's simple audio engine the stored switches "MUSIC" and "EFFECT",
// asset names resolved below the resources root with a fallback to the
// language voice folder, the menu and game themes, a timed music fade, a
// button melody and a sound-length query to the Java part.
// Static members only; never instantiated. Main thread only.
#include <string>
#include <vector>

namespace engine {
class Layer;
class SimpleAudioEngine;
}

class TavioAudio {
public:
    TavioAudio() = delete;

    // What playEffect answers when nothing was played.
    static constexpr unsigned int kNoSound = 0xFFFFFFFFu;

    // --- Resolution (names without extension, such as "sfx/touch") -------
    static std::string getFullPath(std::string name);  // name + ".ogg"
    // The voice-folder path of a name that already ends in ".ogg".
    static std::string getNewPath(std::string name);
    // 1 found at the root (or no test made), 2 found in the voice folder,
    // 0 found nowhere (logged "path/format SALAH!").
    static int isSFXExist(std::string name);

    // --- Effects ------------------------------------------------------------
    static unsigned int playEffect(std::string name, float gain, bool loop, bool skipCheck);
    static unsigned int playEffectLoop(std::string name, bool skipCheck);
    static unsigned int playVoice(std::string name, bool skipCheck);
    static void preloadEffect(std::string name, bool skipCheck);
    static void unloadEffect(std::string name, bool skipCheck);
    static void stop(int soundId);
    static void pause(int soundId);
    static void resume(int soundId);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void removeEffect(int soundId);
    static void setMaxStream(int maxStreams);
    static void end();

    // --- Music --------------------------------------------------------------
    static void playBackgroundMusic(std::string name, bool loop);
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void playMainTheme();
    static void playGameTheme();
    static void playGameTheme(int n);
    static void playGameTheme(int from, int to);
    // Fades the music volume to `target` over `duration`, in steps of 0.06 s
    // run as actions of `layer`.
    static void setVolume(engine::Layer* layer, float duration, float target);

    // --- Switches -----------------------------------------------------------
    static bool isMusicEnabled();
    static void setMusicEnabled(bool enabled);
    static bool isEffectEnabled();
    static void setEffectEnabled(bool enabled);
    static void setAutoLanguage(bool autoLanguage);

    // --- Length of a sound, asked of the Java part ----------------------------
    static float getDuration(std::string name, float unused);

    // --- Button melody --------------------------------------------------------
    static void setButtonMelodyData(std::string file);
    static void playButtonEffect();

    static float targetVolume;
    static float volumeNow;
    static float difPerUpdate;
    static int totalUpdate;

    // Back to the values at load (tests).
    static void resetForTests();

private:
    friend struct TavioAudioTestAccess;

    // The audio engine, or null once the application has ended (its
    // director asked to end): a later call must not start a fresh engine.
    static engine::SimpleAudioEngine* _audio();
    // The path to play for a name with ".ogg", or "" when it must not play.
    static std::string _resolveEffect(const std::string& nameWithOgg, bool skipCheck);
    static void _playTheme(const std::string& name);
    static void _fadeStep();

    static bool _autoLanguage;
    static std::vector<int> _arrMelody;
    static int _idxArrMelody;
    static std::vector<int> _EffectsID;
};
