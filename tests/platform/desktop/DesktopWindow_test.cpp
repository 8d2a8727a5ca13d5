// The desktop window under a real display (Xvfb in CI): what it shows is the
// software renderer's frame, pixel for pixel, and under show-all the frame
// sits in the view's viewport between black bands. Skipped where SDL has no
// video device.
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/app/GLView.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"

using namespace engine;
using desktop::DesktopWindow;

namespace {

// A picture with detail in every channel: gradients, a checker and a
// transparent margin, turned so the frame has filtered edges too.
Texture2D* pattern() {
    const int w = 300, h = 200;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / w);
            p[1] = static_cast<uint8_t>(y * 255 / h);
            p[2] = ((x / 10 + y / 10) % 2) ? 220 : 30;
            p[3] = (x < 20 || y < 20) ? 0 : 255;
        }
    Image img;
    img.initWithRawData(px.data(), w, h);
    return Texture2D::createWithImage(std::move(img));
}

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// SDL's video drivers and the GL drivers below them keep memory of their own
// to the end of the process and unload before the leak check could name
// them: what they allocate on this thread is not counted.
struct DriverAllocations {
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
};
#else
struct DriverAllocations {};
#endif

// Each test runs on the graphics card's renderer and on SDL's software one.
class DesktopWindowTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const bool accelerated = GetParam();
        desktop::WindowSettings settings;
        settings.accelerated = accelerated;
        std::string why;
        window = DesktopWindow::open(settings, &why);
        if (!window) GTEST_SKIP() << "no display: " << why;
        const Uint32 format = SDL_GetWindowPixelFormat(window->sdlWindow());
        if (SDL_BITSPERPIXEL(format) < 24) GTEST_SKIP() << "the display has fewer than 24 bits a pixel";
        Director::resetForTests();
    }
    void TearDown() override {
        window.reset();
        Director::resetForTests();
    }

    // The window's pixels, RGB only (what a screen shows).
    std::vector<uint8_t> shown(int* w, int* h) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(window->readPixels(&rgba, w, h)) << SDL_GetError();
        return rgba;
    }

    DriverAllocations driverAllocations;  // made first, ended last
    std::unique_ptr<DesktopWindow> window;
};

size_t differingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

}  // namespace

TEST_P(DesktopWindowTest, TheWindowShowsTheRenderersFrame) {
    EXPECT_EQ(window->size(), Size(1024, 768));
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255)));
    Sprite* picture = Sprite::createWithTexture(pattern());
    picture->setPosition(400, 380);
    picture->setRotation(12.f);
    scene->addChild(picture);
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(1.f / 60.f);
    Renderer renderer(1024, 768);
    renderer.render(director);

    ASSERT_TRUE(window->present(renderer)) << SDL_GetError();
    int w = 0, h = 0;
    const std::vector<uint8_t> screen = shown(&w, &h);
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    if (const char* keep = std::getenv("LK_WINDOW_SHOT")) {  // for a person to look at
        Image shot;
        shot.initWithRawData(screen.data(), w, h);
        shot.saveToPng(keep);
    }
    EXPECT_EQ(differingPixels(screen, renderer.frame()), 0u) << "renderer " << window->rendererName();
}

TEST_P(DesktopWindowTest, ShowAllPutsTheFrameBetweenBlackBands) {
    // A square design on the 4:3 window: bands of 128 pixels left and right.
    RefPtr<GLView> view(GLView::createWithFrameSize("Lumakisa", window->size()));
    view->setDesignResolutionSize(768, 768, ResolutionPolicy::SHOW_ALL);
    const Rect& viewport = view->getViewPortRect();
    ASSERT_EQ(viewport.origin.x, 128.f);
    std::vector<uint8_t> frame(768 * 768 * 4);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x) {
            uint8_t* p = &frame[(static_cast<size_t>(y) * 768 + x) * 4];
            p[0] = y < 384 ? 250 : 10;  // top half red
            p[1] = x < 384 ? 200 : 20;  // left half green
            p[2] = 120;
            p[3] = 255;
        }
    ASSERT_TRUE(window->present(frame.data(), 768, 768, viewport));
    int w = 0, h = 0;
    const std::vector<uint8_t> screen = shown(&w, &h);
    ASSERT_EQ(w, 1024);
    auto at = [&](int x, int y) {
        const uint8_t* p = &screen[(static_cast<size_t>(y) * w + x) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    };
    struct Probe {
        const char* what;
        int x, y;
        uint32_t rgb;
    };
    const Probe probes[] = {
        {"left band", 5, 300, 0x000000}, {"right band", 1020, 700, 0x000000},
        {"band's inner edge", 127, 10, 0x000000}, {"frame's first column", 128, 10, 0xFAC878},
        {"top left", 300, 100, 0xFAC878}, {"top right", 700, 100, 0xFA1478},
        {"bottom left", 300, 700, 0x0AC878}, {"bottom right", 895, 767, 0x0A1478},
        {"right band's first column", 896, 400, 0x000000},
    };
    for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.rgb) << p.what;
}

INSTANTIATE_TEST_SUITE_P(Renderers, DesktopWindowTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Accelerated" : "Software";
                         });
