// One director tick of story page 1 in auto-play with every object's
// animation running at once (each is started again as soon as it is idle),
// the narration and the bird's wings going. Drawing is off: this is the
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
    char folder[] = "/tmp/lk-bench-XXXXXX";
    const std::string root = std::string(mkdtemp(folder)) + "/";
    FileUtils::getInstance()->setAssetsRoot(root);
    FileUtils::getInstance()->setWritablePath(root);
    UserDefault::getInstance()->resetForTests();
    TavioUserData::init();
    Director::resetForTests();
    CustomVar::autoPlay = true;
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
    state.counters["frame_budget_pct"] = benchmark::Counter(
        100.0 * 60.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Director::resetForTests();
}
BENCHMARK(BM_StoryPageTick);

}  // namespace

BENCHMARK_MAIN();
