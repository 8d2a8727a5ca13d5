// One director tick of story page 1 with every object's animation running at
// once (each is started again as soon as it is idle, as a child tapping
// everything would), the narration and the bird's wings going. (In auto-play
// one animation runs at a time, so this is the heavier case.) Drawing is off: this is the
// page's own cost per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/TavioUserData.h"
#include "story/SceneRead1.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace {
using namespace engine;

void restartIdle(SceneRead1* page) {
    void (SceneRead1::*const animations[])() = {
        &SceneRead1::playAnimTito,   &SceneRead1::playAnimBotak, &SceneRead1::playAnimDika,
        &SceneRead1::playAnimBurung, &SceneRead1::playAnimMangga, &SceneRead1::playAnimAyam,
        &SceneRead1::playAnimCacing, &SceneRead1::playAnimLayang};
    for (size_t i = 0; i < page->frame.animReady.size(); ++i)
        if (page->frame.animReady[i]) (page->*animations[i])();
}

void BM_StoryPageTick(benchmark::State& state) {
    // The page's sounds exist, as in the application (a missing one is
    // logged at every play).
    lktest::TempDir dir;
    const std::string root = dir.path();
    for (const char* name : {"sfx/vid01a", "sfx/vid01b", "sfx/vid01badd", "sfx/vid01c", "sfx/vid01d",
                             "sfx/Shared/BS01", "sfx/Shared/01Tito", "sfx/Shared/01Bolin", "sfx/Shared/01Dika",
                             "sfx/Shared/01Burung1", "sfx/Shared/01Burung2", "sfx/Shared/01Mangga1",
                             "sfx/Shared/01Mangga2", "sfx/Shared/01Ayam", "sfx/Shared/01Cacing1",
                             "sfx/Shared/01Cacing2", "sfx/Shared/01Layangan"})
        dir.writeOgg(std::string(name) + ".ogg", 0.5);
    FileUtils::getInstance()->setAssetsRoot(root);
    FileUtils::getInstance()->setWritablePath(root);
    UserDefault::getInstance()->resetForTests();
    TavioUserData::init();
    Director::resetForTests();
    CustomVar::autoPlay = false;
    CustomVar::playVoice = true;
    Scene* scene = SceneRead1::scene();
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    auto* page = dynamic_cast<SceneRead1*>(scene->getChildByTag(1));
    director->mainLoop(1.f / 60.f);
    int frames = 0;
    for (auto _ : state) {
        restartIdle(page);
        director->mainLoop(1.f / 60.f);
        // Stay inside the narration: a page turn would leave the page.
        if (++frames == 60 * 20) {
            state.PauseTiming();
            page->stopAllActions();
            page->sVoice();
            frames = 0;
            state.ResumeTiming();
        }
    }
    Director::resetForTests();
}
BENCHMARK(BM_StoryPageTick);

}  // namespace

BENCHMARK_MAIN();
