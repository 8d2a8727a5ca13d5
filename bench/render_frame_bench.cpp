// One software-rendered frame of a page-like scene: a full-screen
// background, 30 overlapping pictures (some turned and scaled), 5 labels and
// one particle system, drawn at 1024 x 768. Beside it, a plain memory copy
// of as many pixels as the frame's draws cover, for the cost per pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"

using namespace engine;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Texture2D* texture(int w, int h, uint8_t seed, bool opaque) {
    // Built as a decoder would hand it over (so its opacity is known).
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    uint8_t* p = pixels.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(x * 3 + seed);
            p[1] = static_cast<uint8_t>(y * 2 + seed * 7);
            p[2] = static_cast<uint8_t>((x ^ y) + seed);
            // Cut-out pictures: a transparent margin like real character parts.
            const bool inside = opaque || (x > w / 8 && x < w - w / 8 && y > h / 8 && y < h - h / 8);
            p[3] = inside ? 255 : 0;
        }
    Image img;
    img.initWithRawData(pixels.data(), w, h);
    return Texture2D::createWithImage(std::move(img));
}

Scene* buildPage() {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    Sprite* background = Sprite::createWithTexture(texture(1024, 768, 1, true));
    background->setPosition(512, 384);
    scene->addChild(background);
    for (int i = 0; i < 30; ++i) {
        Sprite* part = Sprite::createWithTexture(texture(120 + (i % 5) * 30, 140 + (i % 3) * 40, uint8_t(i), false));
        part->setPosition(120.f + (i % 10) * 85.f, 150.f + (i / 10) * 180.f);
        if (i % 3 == 1) part->setRotation(7.f * (i % 4 + 1));
        if (i % 4 == 2) part->setScale(0.9f);
        scene->addChild(part);
    }
    for (int i = 0; i < 5; ++i) {
        Label* l = Label::createWithTTF("Tito bermain layang-layang bersama Kakak di lapangan.", kFont, 18);
        l->setTextColor(Color4B(0, 0, 0, 255));
        l->setPosition(518, 747.f - 22.f * i);
        scene->addChild(l);
    }
    ParticleSun* sun = ParticleSun::create();
    sun->setPosition(484, 304);
    sun->setLife(0.3f);
    sun->setSpeed(80);
    sun->setScale(0.9f);
    scene->addChild(sun);
    return scene;
}

// The director showing the page, its particles grown to a full cloud.
Director* showPage() {
    Director::resetForTests();
    Director* director = Director::getInstance();
    director->runWithScene(buildPage());
    for (int i = 0; i < 60; ++i) director->mainLoop(1.f / 60.f);
    return director;
}

void reportPerPixel(benchmark::State& state, uint64_t pixels) {
    state.counters["px"] = static_cast<double>(pixels);
    state.counters["ns/px"] = benchmark::Counter(static_cast<double>(state.iterations()) * pixels,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RenderPageFrame(benchmark::State& state) {
    Director* director = showPage();
    Renderer renderer(1024, 768);
    for (auto _ : state) {
        renderer.render(director);
        benchmark::DoNotOptimize(renderer.frame().data());
    }
    reportPerPixel(state, renderer.getFrameStats().pixels);
    Director::resetForTests();
}
BENCHMARK(BM_RenderPageFrame)->Unit(benchmark::kMillisecond);

// memcpy of the pixels the page's draws cover (overdraw included), frame
// by frame from one buffer of the frame's size into another.
void BM_CopyDrawnPixels(benchmark::State& state) {
    Director* director = showPage();
    Renderer renderer(1024, 768);
    renderer.render(director);
    const uint64_t pixels = renderer.getFrameStats().pixels;
    Director::resetForTests();
    const size_t frameBytes = renderer.frame().size();
    std::vector<uint8_t> from(renderer.frame()), to(frameBytes);
    for (auto _ : state) {
        for (uint64_t left = pixels * 4; left > 0;) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, frameBytes));
            std::memcpy(to.data(), from.data(), n);
            benchmark::DoNotOptimize(to.data());
            left -= n;
        }
    }
    reportPerPixel(state, pixels);
}
BENCHMARK(BM_CopyDrawnPixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
