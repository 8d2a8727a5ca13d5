#pragma once
// The screens' scene factory: a new scene holding the screen's layer once its
// set-up step has answered true.
namespace engine {
class Layer;
class Scene;
}  // namespace engine

class ScreenScene {
public:
    ScreenScene() = delete;

    // Runs the set-up step of `layer` (a new, unowned layer); on success the
    // layer gets `tag` and is added to the new scene. A layer whose set-up
    // failed is deleted and logged, and the scene comes back empty.
    static engine::Scene* wrap(engine::Layer* layer, const char* screen, int tag = 1);
};
