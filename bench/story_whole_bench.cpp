// The whole story in auto-play, drawing off: page 1 through the ending page
// back to the menu, stepped at 60 ticks per engine second. Reports the
// story's engine seconds per wall second.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/TavioUserData.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead1.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace {
using namespace engine;

// Story page 1 also sits under tag 1 of its scene, so the tag alone proves nothing; the cast to
// SceneMenu tells the menu apart. No running scene, or no such child, counts as not there yet.
bool atMenu() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene && dynamic_cast<SceneMenu*>(scene->getChildByTag(1));
}

void BM_WholeStoryAutoPlay(benchmark::State& state) {
    lktest::TempDir dir;
    // Makes 8 x 6 x 2 = 96 short sounds, from sfx/vid01a.ogg to sfx/vid08fadd.ogg, before the
    // assets root is pointed at them.
    for (int page = 1; page <= 8; ++page)
        for (char letter = 'a'; letter <= 'f'; ++letter)
            for (const char* tail : {"", "add"})
                dir.writeOgg(std::string("sfx/vid0") + std::to_string(page) + letter + tail + ".ogg", 0.2);
    FileUtils::getInstance()->setAssetsRoot(dir.path());
    FileUtils::getInstance()->setWritablePath(dir.path());
    UserDefault::getInstance()->resetForTests();
    TavioUserData::init();
    double storySeconds = 0;
    for (auto _ : state) {
        Director::resetForTests();
        // Nothing here taps the screen, so auto-play has to turn the pages; the loop below has no
        // exit other than reaching the menu.
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
        Director* director = Director::getInstance();
        director->runWithScene(SceneRead1::scene());
        const double start = director->getTotalTime();
        while (!atMenu()) director->mainLoop(1.f / 60.f);
        storySeconds += director->getTotalTime() - start;
    }
    // The sum covers all iterations: kIsRate divides it by the benchmark's measured time, while
    // story_s below is the mean length of one run.
    state.counters["story_s_per_wall_s"] = benchmark::Counter(storySeconds, benchmark::Counter::kIsRate);
    state.counters["story_s"] = storySeconds / static_cast<double>(state.iterations());
    Director::resetForTests();
}
BENCHMARK(BM_WholeStoryAutoPlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
