/*
 * Looks up a scene factory and a log name by game number, counted from 1.
 */
#include "games/GameTargets.h"

#include "games/SceneBermain1.h"
#include "games/SceneBermain2.h"
#include "games/SceneBermain3.h"

namespace {

// Both tables are indexed by game - 1 and must keep the same order.
const GameTargets::Factory kGames[] = {&SceneBermain1::scene, &SceneBermain2::scene, &SceneBermain3::scene};
const char* const kNames[] = {"SceneBermain1", "SceneBermain2", "SceneBermain3"};

bool known(int game) { return game >= 1 && game <= 3; }

}  // namespace

GameTargets::Factory GameTargets::game(int game) { return known(game) ? kGames[game - 1] : nullptr; }

const char* GameTargets::name(int game) { return known(game) ? kNames[game - 1] : ""; }
