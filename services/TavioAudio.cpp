// Sound names, the voice-folder fallback and the effects.
#include "services/TavioAudio.h"

#include <algorithm>

#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"
#include "services/GlobalVar.h"
#include "services/TavioRes.h"

using namespace engine;

// Turns a sound name without extension into a file path and passes it to the engine's
// SimpleAudioEngine. Playing, preloading and unloading share one route: getFullPath() adds the
// extension, then _resolveEffect() tries the resources root and after it the voice folder of
// GlobalVar::language. An empty path means there is nothing to do. Calls that take a sound id skip
// this route and go straight to the engine.
bool TavioAudio::_autoLanguage = true;
float TavioAudio::targetVolume = 1.0f;
float TavioAudio::volumeNow = 1.0f;
float TavioAudio::difPerUpdate = 0.0f;
int TavioAudio::totalUpdate = 0;
std::vector<int> TavioAudio::_arrMelody;
int TavioAudio::_idxArrMelody = 0;
std::vector<int> TavioAudio::_EffectsID;

namespace {

const char* voiceFolder(int language) {
    switch (language) {
        case 0: return "sfx/voices_id";
        case 1: return "sfx/voices_en";
        default: return "";
    }
}

}  // namespace

// Repeats the start values of the definitions above; the two must be kept in step.
void TavioAudio::resetForTests() {
    _autoLanguage = true;
    targetVolume = 1.0f;
    volumeNow = 1.0f;
    difPerUpdate = 0.0f;
    totalUpdate = 0;
    _arrMelody.clear();
    _idxArrMelody = 0;
    _EffectsID.clear();
}

// Null once the director has ended, so callers test the result before use.
SimpleAudioEngine* TavioAudio::_audio() {
    if (Director::getInstance()->isEnded()) return nullptr;
    return SimpleAudioEngine::getInstance();
}

std::string TavioAudio::getFullPath(std::string name) { return name + ".ogg"; }

// With language 1, "sfx/animal/cat.ogg" loses "sfx" and ".ogg" and becomes the resources root plus
// "sfx/voices_en/animal/cat.ogg". The first three characters are cut without a look at what they
// are. The language comes from the static, not from storage, so it must have been loaded before.
std::string TavioAudio::getNewPath(std::string name) {
    // The leading "sfx" gives way to the voice folder.
    std::string rest = name.size() > 3 ? name.substr(3) : std::string();
    if (_autoLanguage && rest.size() > 4 && rest[rest.size() - 4] == '.') {
        rest.resize(rest.size() - 4);
    }
    return TavioRes::getResourcesPath() + voiceFolder(GlobalVar::language) + rest + ".ogg";
}

// Answers 1 for a file under the resources root, 2 for one in the voice folder and 0 for neither.
// The root wins when both exist. With automatic language off it answers 1 without looking at the
// disk.
int TavioAudio::isSFXExist(std::string name) {
    if (!_autoLanguage) return 1;
    FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist(TavioRes::getResourcesPath() + name)) return 1;
    if (files->isFileExist(getNewPath(name))) return 2;
    log("path/format SALAH!");
    return 0;
}

std::string TavioAudio::_resolveEffect(const std::string& nameWithOgg, bool skipCheck) {
    // The name is used as it stands: no resources root is put in front, and neither the existence
    // test nor the effects switch applies. The caller must pass a path the engine can open.
    if (skipCheck) return nameWithOgg;
    // The existence test comes first, so a missing file is logged even with
    // effects switched off.
    int where = isSFXExist(nameWithOgg);
    if (where == 0 || !isEffectEnabled()) return std::string();
    return where == 1 ? TavioRes::getResourcesPath() + nameWithOgg : getNewPath(nameWithOgg);
}

unsigned int TavioAudio::playEffect(std::string name, float gain, bool loop, bool skipCheck) {
    std::string path = _resolveEffect(getFullPath(name), skipCheck);
    SimpleAudioEngine* audio = _audio();
    if (path.empty() || !audio) return kNoSound;
    // The fixed 1.0 and 0.0 are pitch and pan; only loop and gain vary.
    unsigned id = audio->playEffect(path.c_str(), loop, 1.0f, 0.0f, gain);
    // A file that exists but cannot be played is "nothing played" too.
    return id == SimpleAudioEngine::kNoEffect ? kNoSound : id;
}

unsigned int TavioAudio::playEffectLoop(std::string name, bool skipCheck) {
    return playEffect(name, 1.0f, true, skipCheck);
}

// Plays as an ordinary one-shot effect; the spoken language is settled by the path lookup alone.
unsigned int TavioAudio::playVoice(std::string name, bool skipCheck) {
    return playEffect(name, 1.0f, false, skipCheck);
}

void TavioAudio::preloadEffect(std::string name, bool skipCheck) {
    std::string path = _resolveEffect(getFullPath(name), skipCheck);
    SimpleAudioEngine* audio = _audio();
    if (!path.empty() && audio) audio->preloadEffect(path.c_str());
}

// The path is worked out afresh, so the name, flag and language must be those used for preloading
// to reach the same file.
void TavioAudio::unloadEffect(std::string name, bool skipCheck) {
    std::string path = _resolveEffect(getFullPath(name), skipCheck);
    SimpleAudioEngine* audio = _audio();
    if (!path.empty() && audio) audio->unloadEffect(path.c_str());
}

void TavioAudio::stop(int soundId) {
    // playEffect() hands out unsigned ids; the cast turns an id held as int back into the engine's
    // type.
    if (SimpleAudioEngine* audio = _audio()) audio->stopEffect(static_cast<unsigned>(soundId));
}

void TavioAudio::pause(int soundId) {
    if (SimpleAudioEngine* audio = _audio()) audio->pauseEffect(static_cast<unsigned>(soundId));
}

void TavioAudio::resume(int soundId) {
    if (SimpleAudioEngine* audio = _audio()) audio->resumeEffect(static_cast<unsigned>(soundId));
}

void TavioAudio::stopAllEffects() {
    if (SimpleAudioEngine* audio = _audio()) audio->stopAllEffects();
}
void TavioAudio::pauseAllEffects() {
    if (SimpleAudioEngine* audio = _audio()) audio->pauseAllEffects();
}
void TavioAudio::resumeAllEffects() {
    if (SimpleAudioEngine* audio = _audio()) audio->resumeAllEffects();
}

// Only takes the first matching id off the list; the sound itself is not stopped. An unknown id
// changes nothing.
void TavioAudio::removeEffect(int soundId) {
    auto it = std::find(_EffectsID.begin(), _EffectsID.end(), soundId);
    if (it != _EffectsID.end()) _EffectsID.erase(it);
}

void TavioAudio::setMaxStream(int maxStreams) {
    if (SimpleAudioEngine* audio = _audio()) audio->setMaxStream(maxStreams);
}

// Goes past _audio(), so it also reaches the engine after the director has ended.
void TavioAudio::end() { SimpleAudioEngine::end(); }

// Switching this off also ends the fallback to the voice folder and the logging of missing files.
void TavioAudio::setAutoLanguage(bool autoLanguage) { _autoLanguage = autoLanguage; }
