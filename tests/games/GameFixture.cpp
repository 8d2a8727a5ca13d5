/*
 * Builds fresh worlds for the obstacle run and the results screen and measures what happens in
 * them. openRun and openResult replace the current world, write the assets, run the scene and
 * return the time it opened, so that tests can state moments relative to the opening.
 * stepCountingScenes then drives the engine and counts scene changes. Asset sizes matter here,
 * because tests compute collisions from them and recognise pictures by their widths.
 */
#include "tests/games/GameFixture.h"

#include <cstdlib>

#include "games/SceneBermain1.h"
#include "games/SceneResult.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/GlobalVar.h"

using namespace screentest;

// The same seed gives the same sequence of std::rand values, which lets a test replay the draws
// beforehand.
void seedRows(unsigned seed) { std::srand(seed); }

void GameTest::writeRunAssets(bool obstacles) const {
    // Benda9 is the kite; its 88 x 131 size is what the crash geometry test's numbers are based
    // on.
    pictures({{"SceneBermain1/HalangBG.jpg", 16, 768},      {"SceneBermain2/Benda9.png", 88, 131},
              {"SceneBermain2/panelNilai.png", 200, 80},    {"SceneBermain2/PanelWaktu.png", 200, 80},
              {"SceneBermain1/ButtonNext.png", 100, 100},   {"SceneBermain1/ButtonPrevious.png", 100, 100},
              {"ButtonHome.png", 90, 90},                   {"ButtonReplay.png", 90, 90},
              {"SceneBermain1/HalangBintang.png", 50, 50},  {"SceneBermain2/ResultGlow.png", 20, 20},
              {"SceneBermain2/NiloResult.png", 20, 20}});
    if (obstacles) {
        picture("SceneBermain1/HalangRintangan1.png", kObstacleWidths[0], kObstacleHeight);
        picture("SceneBermain2/Benda10.png", kObstacleWidths[1], kObstacleHeight);
        picture("SceneBermain1/HalangRintangan3.png", kObstacleWidths[2], kObstacleHeight);
    }
    sounds({"sfx/touch", "sfx/title_bermain1", "sfx/Nubruk", "sfx/star", "sfx/Applause",
            "sfx/quest_bermain_halang_rintang", "sfx/timetick", "sfx/timering"});
    sound("sfx/gameplay", 5.0);
}

void GameTest::writeResultAssets() const {
    pictures({{"BackgroundNotif.jpg", 16, 16},
              {"SceneResult/GlowResult1.png", 300, 300},
              {"SceneResult/GlowResult2.png", 300, 300},
              {"SceneResult/ResultPanelBintang.png", 600, 400},
              {"ButtonHome.png", 90, 90},
              {"ButtonReplay.png", 90, 90}});
    for (int k = 1; k <= 5; ++k) picture("SceneResult/ResultBintang" + std::to_string(k) + ".png", 80, 80);
    // Word pictures of different widths, so the test can tell which one loaded.
    const char* const words[] = {"Result1Semangat", "Result2Bagus", "Result3Hebat", "Result4LuarBiasa",
                                 "Result5Istimewa"};
    // Word k is 100 + k wide, so a loaded picture 103 wide can only be the third word.
    for (int k = 1; k <= 5; ++k) rawPicture(std::string("gfx/SceneResult/") + words[k - 1] + ".png", 100 + k, 50);
    sounds({"sfx/touch", "sfx/applause", "sfx/star", "sfx/starall", "sfx/result1", "sfx/result2", "sfx/result3",
            "sfx/result4", "sfx/result5"});
}

double GameTest::openRun(double settle, bool obstacles) {
    // The test framework has already set up a world, and loops call this again for each row, so
    // the old world goes first.
    tearDown();
    setUp();
    writeRunAssets(obstacles);
    run(SceneBermain1::scene());
    // Running the scene uses up one tick, so the opening lies one tick before now.
    const double start = now() - kTick;
    if (settle > 0) stepTo(start + settle);
    return start;
}

double GameTest::openResult(int stars, int game, double settle) {
    tearDown();
    setUp();
    writeResultAssets();
    // The globals are set before the scene is created, so the values are in place while it is
    // being built.
    GlobalVar::resultsStar = stars;
    GlobalVar::resultsGame = game;
    run(SceneResult::scene());
    const double start = now() - kTick;
    if (settle > 0) stepTo(start + settle);
    return start;
}

SceneBermain1* GameTest::run1() const { return screenAs<SceneBermain1>(); }
SceneResult* GameTest::result() const { return screenAs<SceneResult>(); }

int GameTest::stepCountingScenes(double seconds) const {
    int changes = 0;
    engine::Scene* last = runningScene();
    const double end = now() + seconds;
    // The half-tick margin keeps rounding in the summed clock from adding a tick. A zero or
    // negative duration steps nothing and returns 0.
    while (now() + kTick / 2 < end) {
        engine::Director::getInstance()->mainLoop(kTick);
        // The scene is compared once per tick, so two swaps inside one tick would count as one.
        if (runningScene() != last) ++changes;
        last = runningScene();
    }
    return changes;
}
