// The button-melody document ({"song": [notes]}) on any bytes, read from a
// file as the sound service does, then a few button presses that index it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/UserDefault.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"

using namespace engine;

namespace {

constexpr int kPresses = 4;

std::shared_ptr<RecordingAudioBackend>& backend() {
    static std::shared_ptr<RecordingAudioBackend> recording = std::make_shared<RecordingAudioBackend>();
    return recording;
}

bool setUp() {
    FileUtils* files = FileUtils::getInstance();
    const std::string root = lkfuzz::scratch() + "res/";
    files->setAssetsRoot(root);
    files->setWritablePath(lkfuzz::scratch() + "writable/");
    files->createDirectory(root + "sfx/melodi/");
    // Notes 0 to 2 are present (in a format the engine does not play), so
    // presses move through the melody; the others fall back to the touch.
    for (int note = 0; note < 3; ++note) lkfuzz::writeFile(root + "sfx/melodi/" + std::to_string(note) + ".mp3", "");
    lkfuzz::writeFile(root + "sfx/touch.ogg", "");
    UserDefault::getInstance()->resetForTests();
    TavioUserData::init();
    TavioRes::respath = root;
    SimpleAudioEngine::getInstance()->setBackend(backend());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    static const std::string path = lkfuzz::scratch() + "melody.json";
    lkfuzz::writeFile(path, data, size);
    TavioAudio::resetForTests();
    TavioAudio::setButtonMelodyData(path);
    for (int i = 0; i < kPresses; ++i) TavioAudio::playButtonEffect();
    backend()->clear();
    return 0;
}
