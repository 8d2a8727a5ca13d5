/*
 * Builds and clears the state a resource test runs in: a private folder on disk, and the
 * process-wide singletons and statics that outlive a single test. Set-up makes the folder, resets
 * the file utilities before pointing them at it, clears the rest and initialises the user data
 * last. Tear-down resets the same state and deletes the folder, so the next test starts clean. The
 * write helpers put their files below the assets root and so need a finished set-up.
 */
#include "tests/services/ResTestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/SkeletonRecorder.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"

namespace restest {
namespace {

// mkdtemp fills in the six X's in place, hence the mutable string. The result ends in '/' so that
// callers can append names directly; a failure gives an empty string, which SetUp asserts against.
std::string makeTempDir() {
    const char* base = std::getenv("LK_TEST_TMP");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/res-XXXXXX";
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string();
}

void makeParents(const std::string& path) {
    size_t cut = path.find_last_of('/');
    if (cut != std::string::npos) engine::FileUtils::getInstance()->createDirectory(path.substr(0, cut));
}

engine::Image solid(int width, int height) {
    engine::Image image(width, height);
    uint8_t* p = image.getData();
    // The bound admits only whole four-byte pixels, so a trailing partial pixel would be left
    // alone.
    for (size_t i = 0; i + 3 < image.getDataLen(); i += 4) {
        p[i] = 200; p[i + 1] = 100; p[i + 2] = 50; p[i + 3] = 255;
    }
    return image;
}

// Run on both sides of a test, so statics changed by code outside this fixture do not leak in
// either.
void resetStatics() {
    TavioRes::respath.clear();
    TavioRes::mode = 0;
    TavioRes::USING_DOUBLE_RESOURCES = false;
    TavioRes::unloadAllSkeletonData();
    GlobalVar::resultsGame = 0;
    GlobalVar::resultsStar = 0;
    GlobalVar::language = 0;
    CustomVar::autoPlay = false;
    CustomVar::playVoice = false;
    CustomVar::numScene = 8;
    CustomVar::dyNextPrev = 0.0f;
}

}  // namespace

void ResTestEnv::SetUp() {
    _dir = makeTempDir();
    ASSERT_FALSE(_dir.empty());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->resetForTests();
    files->setAssetsRoot(_dir + "assets/");
    files->setWritablePath(_dir + "writable/");
    files->createDirectory(_dir + "assets");
    engine::UserDefault::getInstance()->resetForTests();
    engine::Director::resetForTests();
    engine::TextureCache::getInstance()->resetForTests();
    engine::SpriteFrameCache::getInstance()->resetForTests();
    engine::SkeletonFiles::setReader(nullptr);
    engine::SkeletonRecorder::clear();
    resetStatics();
    TavioUserData::resetForTests();
    TavioUserData::init();
}

void ResTestEnv::TearDown() {
    resetStatics();
    engine::Director::resetForTests();
    engine::PoolManager::drain();
    engine::TextureCache::getInstance()->resetForTests();
    engine::SpriteFrameCache::getInstance()->resetForTests();
    TavioUserData::resetForTests();
    engine::UserDefault::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->resetForTests();
    std::error_code ignored;
    // TearDown runs even when the assertion in SetUp failed, so the folder name can still be
    // empty. The error_code overload keeps a failed removal from throwing.
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ignored);
}

void ResTestEnv::writePng(const std::string& name, int width, int height) {
    const std::string path = _dir + "assets/" + name;
    makeParents(path);
    // A fatal assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(solid(width, height).saveToPng(path)) << path;
}

void ResTestEnv::writeJpeg(const std::string& name, int width, int height) {
    const std::string path = _dir + "assets/" + name;
    makeParents(path);
    ASSERT_TRUE(solid(width, height).saveToJpeg(path)) << path;
}

void ResTestEnv::writeText(const std::string& name, const std::string& text) {
    const std::string path = _dir + "assets/" + name;
    makeParents(path);
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace restest
