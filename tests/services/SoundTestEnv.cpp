/*
 * Prepares the shared services for a sound test and gives the test a recording audio backend to
 * read back. The temp folder belongs to the object and outlives a set-up, so its contents are
 * emptied on each call. Sounds are then played through the service, time advances through the
 * director's loop, and the path queries read what reached the backend.
 */
#include "tests/services/SoundTestEnv.h"

#include <filesystem>

#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"

using namespace engine;

namespace soundtest {

void SoundWorld::setUp() {
    // A table's rows call SetUp again: each starts with no assets.
    std::error_code ignored;
    std::filesystem::remove_all(dir.path() + "assets", ignored);
    std::filesystem::remove_all(dir.path() + "writable", ignored);
    FileUtils* files = FileUtils::getInstance();
    files->resetForTests();
    files->setAssetsRoot(dir.path() + "assets/");
    files->setWritablePath(dir.path() + "writable/");
    files->createDirectory(dir.path() + "assets");
    UserDefault::getInstance()->resetForTests();
    Director::resetForTests();
    TavioRes::respath.clear();
    GlobalVar::language = 0;
    CustomVar::dyNextPrev = 0.0f;
    TavioAudio::resetForTests();
    TavioUserData::resetForTests();
    TavioUserData::init();
    // Ending the shared engine first makes the next getInstance() start afresh, so the new backend
    // holds no records from an earlier world.
    SimpleAudioEngine::end();
    audio = std::make_shared<RecordingAudioBackend>();
    SimpleAudioEngine::getInstance()->setBackend(audio);
}

void SoundWorld::tearDown() {
    SimpleAudioEngine::end();
    Director::resetForTests();
    PoolManager::drain();
    TavioAudio::resetForTests();
    TavioUserData::resetForTests();
    UserDefault::getInstance()->resetForTests();
    FileUtils::getInstance()->resetForTests();
}

void SoundWorld::writeOgg(const std::string& asset, double seconds) const {
    dir.writeOgg("assets/" + asset, seconds);
}

void SoundWorld::writeText(const std::string& asset, const std::string& text) const {
    dir.writeText("assets/" + asset, text);
}

void SoundWorld::step(float dt, int ticks) const {
    // Each tick is a full main loop of dt seconds: step(0.25f, 3) is three updates, not one of
    // 0.75.
    for (int i = 0; i < ticks; ++i) Director::getInstance()->mainLoop(dt);
}

std::vector<std::string> SoundWorld::musicPaths() const {
    std::vector<std::string> paths;
    // Records come in the order of the calls, so a piece started twice appears twice.
    for (const auto& r : audio->recordsOf(AudioEvent::MusicStart)) paths.push_back(r.path);
    return paths;
}

}  // namespace soundtest
