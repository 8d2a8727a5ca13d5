/*
 * Translates the menu's page and game indexes, and its three fixed destinations, into functions
 * that build the matching scene. Callers receive a function pointer rather than a scene, so
 * nothing is created until they call it.
 */
#include "shell/SceneMenuTargets.h"

#include "games/SceneBermain1.h"
#include "games/SceneBermain2.h"
#include "games/SceneBermain3.h"
#include "shell/SceneBye.h"
#include "shell/SceneMore.h"
#include "shell/ScenePersetujuan.h"
#include "story/SceneRead1.h"
#include "story/SceneRead2.h"
#include "story/SceneRead3.h"
#include "story/SceneRead4.h"
#include "story/SceneRead5.h"
#include "story/SceneRead6.h"
#include "story/SceneRead7.h"
#include "story/SceneRead8.h"

namespace {

// The position in each table is the index callers pass, so page 0 is SceneRead1. Reordering
// entries changes which screen opens.
const SceneMenuTargets::Factory kStories[] = {&SceneRead1::scene, &SceneRead2::scene, &SceneRead3::scene,
                                              &SceneRead4::scene, &SceneRead5::scene, &SceneRead6::scene,
                                              &SceneRead7::scene, &SceneRead8::scene};
const SceneMenuTargets::Factory kGames[] = {&SceneBermain1::scene, &SceneBermain2::scene, &SceneBermain3::scene};

}  // namespace

// The range is tested before the table is read: page 7 gives SceneRead8, while -1 and 8 give null.
SceneMenuTargets::Factory SceneMenuTargets::story(int page) {
    return page >= 0 && page < 8 ? kStories[page] : nullptr;
}

SceneMenuTargets::Factory SceneMenuTargets::game(int game) {
    return game >= 0 && game < 3 ? kGames[game] : nullptr;
}

SceneMenuTargets::Factory SceneMenuTargets::parents() { return &ScenePersetujuan::scene; }
SceneMenuTargets::Factory SceneMenuTargets::more() { return &SceneMore::scene; }
SceneMenuTargets::Factory SceneMenuTargets::bye() { return &SceneBye::scene; }
