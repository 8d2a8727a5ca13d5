// Background music, the themes, the timed fade and the stored switches.
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/scene/ActionComposite.h"
#include "platform/engine/scene/ActionInstant.h"
#include "platform/engine/scene/ActionInterval.h"
#include "platform/engine/scene/Layer.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace engine;

namespace {

// These names are the stored form of the switches. Under a changed name an earlier choice is no
// longer found, and the switch reads as on.
const char* const kMusicKey = "MUSIC";
const char* const kEffectKey = "EFFECT";
const float kFadeStepSeconds = 0.06f;

// Truncated; a duration under one step gives one step straight to the target
// (and so do a negative one and NaN). A duration too long for an int step
// count is held at the largest one rather than overflowing the conversion.
int fadeSteps(float duration) {
    // For one second this gives 16.67, cut to 16 steps, so the fade runs about 0.96 s.
    float steps = duration / kFadeStepSeconds;
    // Written as a negated comparison because any comparison with NaN is false; "steps < 1.0f"
    // would let NaN through to the int conversion.
    if (!(steps >= 1.0f)) return 1;
    // As a float the largest int rounds up to 2^31, which no int can hold, so the test must be >=
    // and not >.
    if (steps >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(steps);
}

}  // namespace

// Does not look at the music switch; the theme methods test it before they come here. The path is
// always the root plus the name with its extension, with no search in the voice folder.
void TavioAudio::playBackgroundMusic(std::string name, bool loop) {
    std::string path = TavioRes::getResourcesPath() + getFullPath(name);
    if (SimpleAudioEngine* audio = _audio()) audio->playBackgroundMusic(path.c_str(), loop);
}

void TavioAudio::stopBackgroundMusic() {
    if (SimpleAudioEngine* audio = _audio()) audio->stopBackgroundMusic(false);
}

// With no audio engine the answer is false, the same as for silence.
bool TavioAudio::isBackgroundMusicPlaying() {
    SimpleAudioEngine* audio = _audio();
    return audio && audio->isBackgroundMusicPlaying();
}

void TavioAudio::pauseBackgroundMusic() {
    if (SimpleAudioEngine* audio = _audio()) audio->pauseBackgroundMusic();
}

void TavioAudio::resumeBackgroundMusic() {
    if (SimpleAudioEngine* audio = _audio()) audio->resumeBackgroundMusic();
}

void TavioAudio::playMainTheme() {
    // Whatever already plays is left playing, even another piece.
    if (!isBackgroundMusicPlaying() && isMusicEnabled()) playBackgroundMusic("sfx/theme", true);
}

// Unlike the main theme, this replaces whatever is playing and starts again even when the same
// piece is on. With music switched off it returns before the stop, so nothing changes.
void TavioAudio::_playTheme(const std::string& name) {
    if (!isMusicEnabled()) return;
    stopBackgroundMusic();
    playBackgroundMusic(name, true);
}

void TavioAudio::playGameTheme() { _playTheme("sfx/gameplay"); }

void TavioAudio::playGameTheme(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "sfx/gameplay%d", n);
    _playTheme(name);
}

void TavioAudio::playGameTheme(int from, int to) { playGameTheme(RandomEngine::randomInt(from, to)); }

// Prepares the static fade state that _fadeStep reads, then lets the layer's actions drive it. The
// state is shared, so a new call also changes the target and step size for fade steps still
// running.
void TavioAudio::setVolume(Layer* layer, float duration, float target) {
    targetVolume = target;
    totalUpdate = fadeSteps(duration);
    SimpleAudioEngine* audio = _audio();
    if (!audio) return;
    volumeNow = audio->getBackgroundMusicVolume();
    // Only the size of a step; _fadeStep picks the direction. From 1.0 to 0.2 over one second it
    // is 0.8 / 16 = 0.05. The step count is at least 1, so the division is always defined.
    difPerUpdate = std::fabs(volumeNow - targetVolume) / static_cast<float>(totalUpdate);
    if (!layer) return;
    // The delay comes first, so the volume first changes 0.06 s after the call.
    auto* step = Sequence::create(DelayTime::create(kFadeStepSeconds), CallFunc::create(&TavioAudio::_fadeStep));
    layer->runAction(Repeat::create(step, static_cast<unsigned>(totalUpdate)));
}

void TavioAudio::_fadeStep() {
    if (targetVolume < volumeNow) volumeNow -= difPerUpdate;
    if (targetVolume > volumeNow) volumeNow += difPerUpdate;
    // Keeps the volume within 0 to 1 whatever target was asked for: a target of 1.5 ends at 1.0.
    volumeNow = std::clamp(volumeNow, 0.0f, 1.0f);
    if (SimpleAudioEngine* audio = _audio()) audio->setBackgroundMusicVolume(volumeNow);
}

// On until something else has been stored.
bool TavioAudio::isMusicEnabled() { return UserDefault::getInstance()->getBoolForKey(kMusicKey, true); }

// Stores the choice only. Music that is already playing goes on until a caller stops or pauses it.
void TavioAudio::setMusicEnabled(bool enabled) {
    UserDefault::getInstance()->setBoolForKey(kMusicKey, enabled);
}

bool TavioAudio::isEffectEnabled() { return UserDefault::getInstance()->getBoolForKey(kEffectKey, true); }

void TavioAudio::setEffectEnabled(bool enabled) {
    UserDefault::getInstance()->setBoolForKey(kEffectKey, enabled);
}
