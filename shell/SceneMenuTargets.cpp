#include "shell/SceneMenuTargets.h"

#include "shell/SceneBye.h"
#include "shell/SceneMore.h"
#include "story/SceneRead1.h"

namespace {

const SceneMenuTargets::Factory kStories[] = {&SceneRead1::scene, nullptr, nullptr, nullptr,
                                              nullptr,            nullptr, nullptr, nullptr};
const SceneMenuTargets::Factory kGames[] = {nullptr, nullptr, nullptr};

}  // namespace

SceneMenuTargets::Factory SceneMenuTargets::story(int page) {
    return page >= 0 && page < 8 ? kStories[page] : nullptr;
}

SceneMenuTargets::Factory SceneMenuTargets::game(int game) {
    return game >= 0 && game < 3 ? kGames[game] : nullptr;
}

SceneMenuTargets::Factory SceneMenuTargets::parents() { return nullptr; }
SceneMenuTargets::Factory SceneMenuTargets::more() { return &SceneMore::scene; }
SceneMenuTargets::Factory SceneMenuTargets::bye() { return &SceneBye::scene; }
