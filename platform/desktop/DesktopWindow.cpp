#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Renderer.h"

namespace desktop {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowSettings& settings, std::string* why) {
    auto fail = [&](const char* step) {
        if (why) *why = std::string(step) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
    // From here on the destructor undoes whatever was made.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width > 0 ? settings.width : 1024,
                                  settings.height > 0 ? settings.height : 768, flags);
    if (!w->_window) return fail("window");
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (settings.accelerated) w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // No accelerated renderer (a plain X server, say): SDL's own software one.
    if (!w->_renderer) w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->_renderer) return fail("renderer");
    // A frame scaled to another window size is filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return w;
}

DesktopWindow::~DesktopWindow() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size DesktopWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

std::string DesktopWindow::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name) return std::string();
    return info.name;
}

bool DesktopWindow::upload(const uint8_t* rgba, int frameWidth, int frameHeight) {
    if (!_texture || frameWidth != _textureWidth || frameHeight != _textureHeight) {
        if (_texture) SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth,
                                     frameHeight);
        _textureWidth = _texture ? frameWidth : 0;
        _textureHeight = _texture ? frameHeight : 0;
        if (!_texture) return false;
        // The frame is opaque; its alpha is not the window's business.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    }
    return SDL_UpdateTexture(_texture, nullptr, rgba, frameWidth * 4) == 0;
}

// The last frame into the viewport, bands black; not yet shown.
bool DesktopWindow::compose() {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(_renderer, &outW, &outH) != 0) return false;
    const engine::Size win = size();
    // Window coordinates to output pixels (they differ on high-density screens).
    const float sx = win.width > 0.f ? outW / win.width : 1.f;
    const float sy = win.height > 0.f ? outH / win.height : 1.f;
    SDL_Rect dst;
    dst.x = static_cast<int>(std::lround(_viewport.origin.x * sx));
    dst.w = static_cast<int>(std::lround(_viewport.size.width * sx));
    dst.h = static_cast<int>(std::lround(_viewport.size.height * sy));
    // The viewport counts from the bottom, SDL from the top.
    dst.y = outH - static_cast<int>(std::lround(_viewport.origin.y * sy)) - dst.h;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    return SDL_RenderClear(_renderer) == 0 && SDL_RenderCopy(_renderer, _texture, nullptr, &dst) == 0;
}

bool DesktopWindow::present(const uint8_t* rgba, int frameWidth, int frameHeight, const engine::Rect& viewport) {
    if (!rgba || frameWidth <= 0 || frameHeight <= 0) return false;
    if (!upload(rgba, frameWidth, frameHeight)) {
        engine::log("DesktopWindow: frame %dx%d not uploaded: %s", frameWidth, frameHeight, SDL_GetError());
        return false;
    }
    _viewport = viewport;
    if (!compose()) {
        engine::log("DesktopWindow: frame not drawn: %s", SDL_GetError());
        return false;
    }
    SDL_RenderPresent(_renderer);
    _presented = true;
    return true;
}

bool DesktopWindow::present(const engine::Renderer& renderer, const engine::Rect& viewport) {
    return present(renderer.frame().data(), renderer.getWidth(), renderer.getHeight(), viewport);
}

bool DesktopWindow::present(const engine::Renderer& renderer) {
    const engine::Size win = size();
    return present(renderer, engine::Rect(0.f, 0.f, win.width, win.height));
}

// After a present the back buffer's contents are undefined, so the last
// frame is composed again and read before anything is shown.
bool DesktopWindow::readPixels(std::vector<uint8_t>* rgba, int* width, int* height) {
    if (!_presented || !rgba || !compose()) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    rgba->assign(static_cast<size_t>(w) * h * 4, 0);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba->data(), w * 4) != 0) return false;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

}  // namespace desktop
