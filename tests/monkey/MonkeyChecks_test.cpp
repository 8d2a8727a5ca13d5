// The monkey's own checks catch what they are there for: a screen that hands
// over twice, a scene handed over again, a left scene kept alive, and a
// settings file that is damaged or differs from the store.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "tests/monkey/SceneWatch.h"
#include "tests/monkey/SettingsCheck.h"
#include "tests/platform/engine/audio/OggFixture.h"

using namespace engine;

namespace {

constexpr float kTick = 1.f / 60.f;

// Each call makes a new scene, so two calls never hand the same one over twice by accident.
Scene* screen() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setTag(1);
    scene->addChild(layer);
    return scene;
}

// The watch must be told after every single frame, or its scene ages would fall behind the
// director. A part of a frame is dropped; 0.1 s makes six frames.
void step(double seconds, SceneWatch& watch) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        Director::getInstance()->mainLoop(kTick);
        watch.afterFrame();
    }
}

bool anyFault(const SceneWatch& watch, const std::string& part) {
    for (const std::string& f : watch.faults())
        if (f.find(part) != std::string::npos) return true;
    return false;
}

// The watch is installed before the first scene runs, so it knows that scene too. It is
// uninstalled before the director is reset, which keeps the clean-up from being judged, and the
// pool is drained last to let go of what is still waiting there.
class SceneWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        watch.install();
        Director::getInstance()->runWithScene(screen());
        step(0.1, watch);
    }
    void TearDown() override {
        watch.uninstall();
        Director::resetForTests();
        PoolManager::drain();
    }
    SceneWatch watch;
};

// The wait runs one second past the allowed lifetime, so a left scene that was still alive would
// have become a fault by then. Only the running scene may remain.
TEST_F(SceneWatchTest, AScreenLeavingOnceWithAndWithoutTransitionsIsSound) {
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, screen()));
    step(1.0, watch);
    Director::getInstance()->replaceScene(screen());
    step(SceneWatch::kLeftSceneLifetime + 1.0, watch);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(watch.faults().empty()) << watch.faults().front();
    EXPECT_EQ(watch.liveScenes(), 1u);
}

TEST_F(SceneWatchTest, TwoHandOversFromOneScreenAreAFault) {
    // Within one tick, and once more while the first one's transition runs.
    Director::getInstance()->replaceScene(screen());
    // No tick runs between the two calls, so the watch has to notice each hand-over itself and
    // cannot rely on seeing the running scene change.
    Director::getInstance()->replaceScene(screen());
    EXPECT_TRUE(anyFault(watch, "handed over 2 times"));

    // A new watch starts with no faults, so the second case cannot pass on the message from the
    // first. The old one is uninstalled first, and TearDown does so again, so uninstall() must
    // bear being called twice.
    SceneWatch later;
    watch.uninstall();
    later.install();
    step(0.1, later);
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, screen()));
    // 0.3 s into a fade of 1.0 s the first hand-over is still under way when the second one comes.
    step(0.3, later);
    Director::getInstance()->replaceScene(screen());
    EXPECT_TRUE(anyFault(later, "handed over 2 times"));
    later.uninstall();
}

TEST_F(SceneWatchTest, ASceneHandedOverAgainIsAFault) {
    Scene* again = screen();
    // Keeps the scene alive after it is replaced; without this reference `again` could point at a
    // destroyed scene when it is handed over the second time.
    RefPtr<Scene> keep(again);
    Director::getInstance()->replaceScene(again);
    step(0.1, watch);
    Director::getInstance()->replaceScene(screen());
    step(0.1, watch);
    Director::getInstance()->replaceScene(again);
    EXPECT_TRUE(anyFault(watch, "handed to the director again"));
}

// The extra reference stops the left scene from being destroyed. The two checks lie one second
// before and one second after the allowed lifetime, so a fault reported too early fails the test
// as well.
TEST_F(SceneWatchTest, ALeftSceneKeptAliveIsAFault) {
    RefPtr<Scene> leaked(Director::getInstance()->getRunningScene());
    Director::getInstance()->replaceScene(screen());
    step(SceneWatch::kLeftSceneLifetime - 1.0, watch);
    EXPECT_TRUE(watch.faults().empty());
    step(2.0, watch);
    EXPECT_TRUE(anyFault(watch, "still not destroyed"));
}

class SettingsCheckTest : public ::testing::Test {
protected:
    // The writable path is set after FileUtils is reset and before the store is used, so the
    // settings land in this test's own temporary folder.
    void SetUp() override {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(dir.path() + "data/");
        UserDefault::getInstance()->resetForTests();
        UserDefault::getInstance()->setBoolForKey("MUSIC", false);
        UserDefault::getInstance()->setIntegerForKey("USER_LANG", 1);
    }
    void TearDown() override {
        UserDefault::getInstance()->resetForTests();
        FileUtils::getInstance()->resetForTests();
    }
    lktest::TempDir dir;
};

// An empty answer means no fault; any other text describes one.
TEST_F(SettingsCheckTest, AWholeFileMatchingTheStoreIsSound) {
    EXPECT_EQ(SettingsCheck::snapshot(dir.path()), "");
    EXPECT_EQ(SettingsCheck::damagedFileFound(), "");
}

TEST_F(SettingsCheckTest, ADamagedOrForeignFileIsAFault) {
    const std::string file = UserDefault::getInstance()->filePath();
    const std::string whole = FileUtils::getInstance()->getStringFromFile(file);
    // Cut short, as a torn write would leave it.
    FileUtils::getInstance()->writeStringToFile(whole.substr(0, whole.size() / 2), file);
    EXPECT_NE(SettingsCheck::snapshot(dir.path()).find("damaged"), std::string::npos);
    // Whole, but not what the store holds.
    UserDefault::getInstance()->setBoolForKey("EFFECT", false);
    FileUtils::getInstance()->writeStringToFile(whole, file);
    EXPECT_NE(SettingsCheck::snapshot(dir.path()).find("differs"), std::string::npos);
    // The store itself finds the damage on its next start.
    FileUtils::getInstance()->writeStringToFile("not a settings file", file);
    UserDefault::getInstance()->reloadForTests();
    // The value itself is dropped; what counts is that damagedFileFound() has something to report
    // after the reloaded store was read.
    UserDefault::getInstance()->getBoolForKey("MUSIC", true);
    EXPECT_NE(SettingsCheck::damagedFileFound(), "");
}

}  // namespace
