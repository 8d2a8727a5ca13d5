#pragma once
// The desktop window on SDL2: opens at 1024 x 768, resizable, and shows the
// software renderer's RGBA frame each frame through a streaming texture,
// scaled into the GL view's viewport with black bands around it (show-all
// letterboxing). It can also read back what the window shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Renderer;
}

namespace desktop {

struct WindowSettings {
    std::string title = "Lumakisa";
    int width = 1024;
    int height = 768;
    bool resizable = true;
    bool vsync = true;  // present waits for the screen's refresh where it can
    // The graphics card scales the frame where there is one; false (or no
    // card) takes SDL's software renderer.
    bool accelerated = true;
};

class DesktopWindow {
public:
    // Null when SDL has no video device or the window cannot be made
    // (`why` then tells SDL's reason).
    static std::unique_ptr<DesktopWindow> open(const WindowSettings& settings = {}, std::string* why = nullptr);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The window's size in its own coordinates: what mouse events use, and
    // the frame size to give the GL view.
    engine::Size size() const;

    // Shows an RGBA frame (rows top to bottom) scaled into `viewport`
    // (window pixels, origin at the lower left, as GLView::getViewPortRect
    // gives it), black elsewhere. False, logged, when SDL fails.
    bool present(const uint8_t* rgba, int frameWidth, int frameHeight, const engine::Rect& viewport);
    bool present(const engine::Renderer& renderer, const engine::Rect& viewport);
    // Over the whole window.
    bool present(const engine::Renderer& renderer);

    // What the window shows after the last present, as RGBA rows top to
    // bottom in the window's pixels. False when nothing was presented yet
    // or SDL cannot read.
    bool readPixels(std::vector<uint8_t>* rgba, int* width, int* height);

    SDL_Window* sdlWindow() const { return _window; }
    // The SDL renderer's name ("opengl", "software", ...).
    std::string rendererName() const;

private:
    DesktopWindow() = default;
    bool upload(const uint8_t* rgba, int frameWidth, int frameHeight);
    bool compose();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0, _textureHeight = 0;
    engine::Rect _viewport;  // of the last present
    bool _presented = false;
};

}  // namespace desktop
