#pragma once
// The screens the main menu hands over to. A target that is not in the build
// is null: its button does what it does up to the hand-over, the menu logs
// one line and stays.
namespace engine {
class Scene;
}

class SceneMenuTargets {
public:
    using Factory = engine::Scene* (*)();
    SceneMenuTargets() = delete;

    static Factory story(int page);  // 0..7
    static Factory game(int game);   // 0..2
    static Factory parents();
    static Factory more();
    static Factory bye();
};
