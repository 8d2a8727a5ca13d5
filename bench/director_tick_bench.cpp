// One director tick of a busy screen: 500 nodes, each running a repeat-forever
// sequence of three eased actions, and 50 touch listeners. Heap allocations
// are counted through a replaced global operator new; a steady tick should
// make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// GCC cannot see that these frees pair with the mallocs above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace engine;

constexpr int kNodes = 500;
constexpr int kListeners = 50;
constexpr float kFrame = 1.f / 60.f;

void buildScreen() {
    Director::resetForTests();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 40));
        n->setPosition(static_cast<float>(i % 25) * 40.f, static_cast<float>(i / 25) * 38.f);
        layer->addChild(n, i % 3);
        n->runAction(RepeatForever::create(Sequence::create(
            EaseSineInOut::create(MoveBy::create(0.4f, Vec2(12, 0))),
            EaseIn::create(ScaleTo::create(0.3f, 1.2f), 2.f),
            EaseBackOut::create(RotateBy::create(0.5f, 15.f)))));
        if (i % (kNodes / kListeners) == 0) {
            auto* l = EventListenerTouchOneByOne::create();
            l->setSwallowTouches(true);
            l->onTouchBegan = [n](Touch* t, Event*) { return n->getBoundingBox().containsPoint(t->getLocation()); };
            director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        }
    }
    director->runWithScene(scene);
    // Warm up: every action has started and every scratch buffer has grown.
    for (int i = 0; i < 120; ++i) director->mainLoop(kFrame);
}

void reportAllocations(benchmark::State& state, long allocations) {
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_DirectorTick(benchmark::State& state) {
    buildScreen();
    Director* director = Director::getInstance();
    const long before = g_allocations.load();
    for (auto _ : state) director->mainLoop(kFrame);
    const long allocations = g_allocations.load() - before;
    reportAllocations(state, allocations);
    if (allocations != 0) std::fprintf(stderr, "steady tick allocated %ld times\n", allocations);
    Director::resetForTests();
}
BENCHMARK(BM_DirectorTick)->Unit(benchmark::kMicrosecond);

// The same tick with a tap every tick: hit tests, claims and swallowing.
void BM_DirectorTickWithTap(benchmark::State& state) {
    buildScreen();
    Director* director = Director::getInstance();
    const long before = g_allocations.load();
    for (auto _ : state) {
        director->queueTouchBegan(0, Vec2(500, 300));
        director->queueTouchEnded(0, Vec2(500, 300));
        director->mainLoop(kFrame);
    }
    reportAllocations(state, g_allocations.load() - before);
    Director::resetForTests();
}
BENCHMARK(BM_DirectorTickWithTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
