#pragma once
// The games the results screen can start again. A game that is not in the
// build is null: the caller logs one line and stays.
namespace engine {
class Scene;
}

class GameTargets {
public:
    using Factory = engine::Scene* (*)();
    GameTargets() = delete;

    // 1 the obstacle run, 2 the card game, 3 the picture quiz; null otherwise.
    static Factory game(int game);
    // The game's class name, for log lines ("" for no game).
    static const char* name(int game);
};
