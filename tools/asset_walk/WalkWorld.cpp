/*
 * Puts the engine and service singletons into a known state, drives a scene on a fixed clock and
 * gathers the assets it failed to find. Findings come by two ways: a file lookup observer fills
 * _missing, and a log capture is filtered on request by missingLogLines. Since the state is shared
 * by the whole process, only one world should exist at a time. Call run first; tap and back merely
 * queue input, so a step has to follow them.
 */
#include "tools/asset_walk/WalkWorld.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"

using namespace engine;

namespace {

// A fixed tick makes a run independent of the machine's speed.
constexpr float kTick = 1.f / 60.f;

// What the log says when an asset is not there: a picture the resource
// service or a screen could not find, a sound found nowhere, a sound file
// the audio engine could not read or play.
const char* const kMissingMarks[] = {"HILANG ", "path/format SALAH!", "cannot read sound",
                                     "is not a playable Ogg Vorbis file", "SpriteFrameCache: cannot read",
                                     "no texture", "ParticleSystem: cannot read"};

// These statics outlive a world, and the screens of an earlier run may have changed them.
void resetStatics(const WalkVariant& variant) {
    TavioRes::respath.clear();
    TavioRes::mode = 0;
    TavioRes::USING_DOUBLE_RESOURCES = false;
    GlobalVar::resultsGame = variant.resultsGame;
    GlobalVar::resultsStar = variant.resultsStar;
    GlobalVar::language = 0;
    CustomVar::autoPlay = variant.autoPlay;
    CustomVar::playVoice = true;
    CustomVar::numScene = 8;
    CustomVar::dyNextPrev = 0.0f;
}

}  // namespace

// The trailing slash is added so that cutting this prefix off a path leaves no leading slash:
// "data" becomes "data/". Everything in `writable` is deleted, so it must be a folder used for
// nothing else.
WalkWorld::WalkWorld(const std::string& assets, const std::string& writable, const WalkVariant& variant)
    : _assets(assets.empty() || assets.back() == '/' ? assets : assets + "/") {
    // With an error code these calls do not throw; a folder that does not exist yet is no error.
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    std::filesystem::create_directories(writable, ignored);
    FileUtils* files = FileUtils::getInstance();
    files->resetForTests();
    files->setAssetsRoot(_assets);
    files->setWritablePath(writable);
    UserDefault::getInstance()->resetForTests();
    Director::resetForTests();
    TextureCache::getInstance()->resetForTests();
    SpriteFrameCache::getInstance()->resetForTests();
    resetStatics(variant);
    TavioAudio::resetForTests();
    TavioUserData::resetForTests();
    // Comes after the settings and the user data were reset and the writable path set, so it
    // starts from this run's empty state.
    TavioUserData::init();
    SimpleAudioEngine::end();
    SimpleAudioEngine::getInstance()->setBackend(std::make_shared<RecordingAudioBackend>());
    // Both generators are seeded, the C library's and the engine's, so that a variant repeats its
    // random choices.
    std::srand(variant.seed);
    RandomEngine::seed(variant.seed);
    // Only what the screens look for counts: the start-up above is done.
    files->setLookupObserver([this](const std::string& path, bool found) {
        // With the root "data/", a failed lookup of "data/gfx/Title.png" is kept as
        // "gfx/Title.png"; found files and paths outside the root are dropped.
        if (found || path.compare(0, _assets.size(), _assets) != 0) return;
        std::lock_guard<std::mutex> lock(_mutex);
        _missing.insert(path.substr(_assets.size()));
    });
    // Capturing starts last, which keeps start-up messages out of the findings.
    _logs = std::make_unique<LogCapture>();
}

// The director goes first, so the scene is let go before the pools are drained and the caches
// emptied. Members are destroyed only after this body, so the observer's set and mutex still exist
// while it runs.
WalkWorld::~WalkWorld() {
    Director::resetForTests();
    PoolManager::drain();
    SimpleAudioEngine::end();
    TextureCache::getInstance()->resetForTests();
    SpriteFrameCache::getInstance()->resetForTests();
    TavioAudio::resetForTests();
    TavioUserData::resetForTests();
    UserDefault::getInstance()->resetForTests();
    FileUtils::getInstance()->resetForTests();
}

// The first tick is made here so that callers can ask for the running scene straight afterwards.
void WalkWorld::run(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(kTick);
}

void WalkWorld::step(double seconds) {
    Director* director = Director::getInstance();
    // The loop stops within half a tick of this time, so rounding in the sum cannot add a tick:
    // 0.25 s is 15 ticks. It also stops early when the director ends.
    const double until = now() + seconds;
    while (now() + kTick / 2 < until && !director->isEnded()) director->mainLoop(kTick);
}

// Both events carry touch id 0 and the same point, which makes them one touch without movement.
void WalkWorld::tap(const Vec2& point) {
    Director::getInstance()->queueTouchBegan(0, point);
    Director::getInstance()->queueTouchEnded(0, point);
}

void WalkWorld::back() {
    Director::getInstance()->queueKeyPressed(EventKeyboard::KeyCode::KEY_BACK);
    Director::getInstance()->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
}

double WalkWorld::now() const { return Director::getInstance()->getTotalTime(); }

bool WalkWorld::ended() const { return Director::getInstance()->isEnded(); }

Scene* WalkWorld::runningScene() const { return Director::getInstance()->getRunningScene(); }

// Returns a copy taken under the lock, so the caller can go through it while lookups continue.
std::set<std::string> WalkWorld::missing() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _missing;
}

// The break lists a line once even if it holds several marks; a message logged twice is still
// listed twice.
std::vector<std::string> WalkWorld::missingLogLines() const {
    std::vector<std::string> out;
    for (const std::string& line : _logs->texts()) {
        for (const char* mark : kMissingMarks) {
            if (line.find(mark) != std::string::npos) {
                out.push_back(line);
                break;
            }
        }
    }
    return out;
}
