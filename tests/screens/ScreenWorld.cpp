/*
 * Resets the process-wide state that screens depend on, feeds them fixture files and drives them
 * frame by frame. setUp points file access at folders below the temp dir and installs a recording
 * audio backend; tearDown takes the director's scene down before it empties the caches. Input is
 * only queued, so a test has to step the director before it can see an effect. Questions about
 * sound are answered by replaying the backend's records from the start.
 */
#include "tests/screens/ScreenWorld.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"

using namespace engine;

namespace screentest {
namespace {

void makeParents(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

// Statics outlive a test within one process. Both setUp and tearDown call this, so changed values
// neither reach a screen test nor leak out of one.
void resetStatics() {
    TavioRes::respath.clear();
    TavioRes::mode = 0;
    TavioRes::USING_DOUBLE_RESOURCES = false;
    GlobalVar::resultsGame = 0;
    GlobalVar::resultsStar = 0;
    GlobalVar::language = 0;
    CustomVar::autoPlay = false;
    CustomVar::playVoice = true;
    CustomVar::numScene = 8;
    CustomVar::dyNextPrev = 0.0f;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length check comes first because the unsigned subtraction would wrap for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<Played> startsOf(const RecordingAudioBackend& audio, AudioEvent kind, const std::string& name) {
    std::vector<Played> out;
    for (const AudioRecord& r : audio.records()) {
        if (r.event != kind) continue;
        // The slash makes the whole file name count: "pop" matches "sfx/pop.ogg" but not
        // "sfx/bigpop.ogg". The last comparison covers a path without a folder.
        if (name.empty() || endsWith(r.path, "/" + name + ".ogg") || r.path == name + ".ogg")
            out.push_back({r.path, r.at});
    }
    return out;
}

}  // namespace

void ScreenWorld::setUp() {
    std::error_code ignored;
    std::filesystem::remove_all(dir.path() + "assets", ignored);
    std::filesystem::remove_all(dir.path() + "writable", ignored);
    FileUtils* files = FileUtils::getInstance();
    // The reset precedes the two path calls so that it cannot undo them.
    files->resetForTests();
    files->setAssetsRoot(dir.path() + "assets/");
    files->setWritablePath(dir.path() + "writable/");
    files->createDirectory(dir.path() + "assets");
    UserDefault::getInstance()->resetForTests();
    Director::resetForTests();
    TextureCache::getInstance()->resetForTests();
    SpriteFrameCache::getInstance()->resetForTests();
    resetStatics();
    TavioAudio::resetForTests();
    TavioUserData::resetForTests();
    // The store is initialised only after the settings are cleared and the writable path is set,
    // so it finds nothing from an earlier test.
    TavioUserData::init();
    SimpleAudioEngine::end();
    audio = std::make_shared<RecordingAudioBackend>();
    SimpleAudioEngine::getInstance()->setBackend(audio);
    logs = std::make_unique<LogCapture>();
}

void ScreenWorld::tearDown() {
    // The order matters: the director lets go of its scene, draining the pool releases what was
    // waiting there, and only then are the texture and frame caches emptied.
    Director::resetForTests();
    PoolManager::drain();
    SimpleAudioEngine::end();
    TextureCache::getInstance()->resetForTests();
    SpriteFrameCache::getInstance()->resetForTests();
    resetStatics();
    TavioAudio::resetForTests();
    TavioUserData::resetForTests();
    UserDefault::getInstance()->resetForTests();
    FileUtils::getInstance()->resetForTests();
    logs.reset();
}

std::string ScreenWorld::assets() const { return dir.path() + "assets/"; }

void ScreenWorld::rawPicture(const std::string& path, int width, int height) const {
    const std::string full = assets() + path;
    makeParents(full);
    Image image(width, height);
    uint8_t* p = image.getData();
    // One step is one four-byte pixel, filled with a single opaque colour. Writing the bound as i
    // + 3 also holds for an empty buffer, where subtracting 3 from the unsigned length would wrap.
    for (size_t i = 0; i + 3 < image.getDataLen(); i += 4) {
        p[i] = 90; p[i + 1] = 160; p[i + 2] = 220; p[i + 3] = 255;
    }
    // The extension alone picks the format, and any name not ending in ".jpg" is written as PNG.
    const bool jpeg = endsWith(path, ".jpg");
    ASSERT_TRUE(jpeg ? image.saveToJpeg(full) : image.saveToPng(full)) << full;
}

void ScreenWorld::picture(const std::string& name, int width, int height) const {
    rawPicture("gfx/" + name, width, height);
}

void ScreenWorld::pictures(const std::vector<PictureSize>& list) const {
    for (const PictureSize& p : list) picture(p.name, p.width, p.height);
}

void ScreenWorld::sound(const std::string& name, double seconds) const {
    // makeParents needs the full path, while the writer below takes one relative to the temp dir.
    makeParents(assets() + name);
    dir.writeOgg("assets/" + name + ".ogg", seconds);
}

void ScreenWorld::sounds(const std::vector<std::string>& names, double seconds) const {
    for (const std::string& n : names) sound(n, seconds);
}

void ScreenWorld::text(const std::string& path, const std::string& content) const {
    makeParents(assets() + path);
    dir.writeText("assets/" + path, content);
}

void ScreenWorld::run(Scene* scene) const {
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(kTick);
}

void ScreenWorld::step(double seconds) const {
    // Rounding to the nearest tick absorbs float error, where truncation could lose a tick. 0.01 s
    // is 0.6 ticks and runs one; 0.004 s is 0.24 ticks and runs none.
    const long ticks = std::lround(seconds / kTick);
    for (long i = 0; i < ticks; ++i) Director::getInstance()->mainLoop(kTick);
}

// Half a tick of slack makes up for rounding in the summed clock. For a target of 0.05 it steps at
// 0.033, since 0.042 is still below, and stops at about 0.05. A time already past runs no tick.
void ScreenWorld::stepTo(double time) const {
    while (now() + kTick / 2 < time) Director::getInstance()->mainLoop(kTick);
}

double ScreenWorld::now() const { return Director::getInstance()->getTotalTime(); }

void ScreenWorld::tap(float x, float y, int id) const {
    // Press and release are queued with no tick between them, so a screen gets no frame while the
    // finger is down. Use down, step and up for a held touch.
    down(x, y, id);
    up(x, y, id);
}
void ScreenWorld::down(float x, float y, int id) const { Director::getInstance()->queueTouchBegan(id, Vec2(x, y)); }
void ScreenWorld::move(float x, float y, int id) const { Director::getInstance()->queueTouchMoved(id, Vec2(x, y)); }
void ScreenWorld::up(float x, float y, int id) const { Director::getInstance()->queueTouchEnded(id, Vec2(x, y)); }
void ScreenWorld::back() const {
    Director::getInstance()->queueKeyPressed(EventKeyboard::KeyCode::KEY_BACK);
    Director::getInstance()->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
}

Scene* ScreenWorld::runningScene() const { return Director::getInstance()->getRunningScene(); }

Layer* ScreenWorld::screen() const {
    Scene* scene = runningScene();
    // The result is also null when the child with that tag is not a Layer.
    return scene ? dynamic_cast<Layer*>(scene->getChildByTag(1)) : nullptr;
}

std::vector<Played> ScreenWorld::effects(const std::string& name) const {
    return startsOf(*audio, AudioEvent::EffectStart, name);
}

std::vector<Played> ScreenWorld::music(const std::string& name) const {
    return startsOf(*audio, AudioEvent::MusicStart, name);
}

size_t ScreenWorld::effectsStillPlaying() const {
    // Ids are added on start and removed on stop or end: starts of 4 and 5 followed by a stop of 4
    // leave one. Shutting the engine down silences whatever is left.
    std::set<unsigned> playing;
    for (const AudioRecord& r : audio->records()) {
        if (r.event == AudioEvent::EffectStart) playing.insert(r.id);
        if (r.event == AudioEvent::EffectStop || r.event == AudioEvent::EffectEnd) playing.erase(r.id);
        if (r.event == AudioEvent::End) playing.clear();
    }
    return playing.size();
}

bool ScreenWorld::musicPlaying() const {
    // The last relevant record decides, so paused music counts as not playing until it is resumed
    // or started again.
    bool playing = false;
    for (const AudioRecord& r : audio->records()) {
        if (r.event == AudioEvent::MusicStart || r.event == AudioEvent::MusicResume) playing = true;
        if (r.event == AudioEvent::MusicStop || r.event == AudioEvent::MusicEnd ||
            r.event == AudioEvent::MusicPause || r.event == AudioEvent::End)
            playing = false;
    }
    return playing;
}

}  // namespace screentest
