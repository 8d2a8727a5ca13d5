// One software-rendered frame of story page 1 with its pictures, at
// 1024 x 768 on one core: the page as it stands after its opening, text panel,
// buttons and all parts of the picture. The pictures are the placeholder
// asset pack's where one is at hand (LK_BENCH_ASSETS, else the build's
// assets/ folder); otherwise stand-ins are made for every picture the page
// asks for: the road's folder, and for what it lacks, backgrounds of the
// screen's size and 240 x 200 cut-outs with a transparent margin.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/TavioUserData.h"
#include "story/SceneRead1.h"
#include "tests/platform/engine/audio/OggFixture.h"
#include "tools/road/RoadAssets.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kPageBackground = "gfx/SceneRead1/BGScene1.jpg";
constexpr int kOpeningFrames = 180;  // the page's fade and first moves are over

bool isPack(const std::string& root) { return !root.empty() && fs::exists(fs::path(root) / kPageBackground); }

Director* showPage(const std::string& root) {
    FileUtils::getInstance()->setAssetsRoot(root);
    FileUtils::getInstance()->setWritablePath(root);
    UserDefault::getInstance()->resetForTests();
    TavioUserData::init();
    Director::resetForTests();
    CustomVar::autoPlay = false;
    CustomVar::playVoice = true;
    Director* director = Director::getInstance();
    director->runWithScene(SceneRead1::scene());
    for (int i = 0; i < kOpeningFrames; ++i) director->mainLoop(1.f / 60.f);
    return director;
}

bool writeStandIn(const fs::path& file) {
    const bool background = file.extension() == ".jpg";
    const int w = background ? 1024 : 240, h = background ? 768 : 200;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    const size_t salt = std::hash<std::string>{}(file.string());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(salt + x);
            p[1] = static_cast<uint8_t>((salt >> 8) + y);
            p[2] = static_cast<uint8_t>((salt >> 16) + x + y);
            const bool inside = background || (x > w / 8 && x < w - w / 8 && y > h / 8 && y < h - h / 8);
            p[3] = inside ? 255 : 0;
        }
    Image image;
    fs::create_directories(file.parent_path());
    return image.initWithRawData(px.data(), w, h) &&
           (background ? image.saveToJpeg(file.string(), 90) : image.saveToPng(file.string()));
}

// The road's folder plus a stand-in for every picture the page reports missing.
std::string makeStandIns(const lktest::TempDir& dir) {
    const std::string root = dir.path() + "assets/";
    RoadAssets::write(root);
    std::vector<std::string> missing;
    {
        LogCapture capture;
        showPage(root);
        for (const std::string& line : capture.texts())
            if (line.rfind("HILANG ", 0) == 0) missing.push_back(line.substr(7));
        Director::resetForTests();
    }
    for (const std::string& path : missing) writeStandIn(fs::path(root) / path);
    return root;
}

void BM_StoryPageOneFrame(benchmark::State& state) {
    lktest::TempDir dir;
    std::string root;
    const char* const candidates[] = {std::getenv("LK_BENCH_ASSETS"), LK_BENCH_ASSET_PACK};
    for (const char* candidate : candidates)
        if (candidate && isPack(candidate)) {
            root = candidate;
            break;
        }
    const bool pack = !root.empty();
    if (!pack) root = makeStandIns(dir);
    state.SetLabel(pack ? "asset pack " + root : "stand-in pictures");
    Director* director = showPage(root);
    Renderer renderer(1024, 768);
    for (auto _ : state) {
        renderer.render(director);
        benchmark::DoNotOptimize(renderer.frame().data());
    }
    const Canvas::DrawStats stats = renderer.getFrameStats();
    state.counters["polygons"] = static_cast<double>(stats.polygons);
    state.counters["px"] = static_cast<double>(stats.pixels);
    Director::resetForTests();
}
BENCHMARK(BM_StoryPageOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
