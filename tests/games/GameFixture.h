#pragma once
// The obstacle run's and the results screen's pictures and sounds at
// plausible sizes, the places to touch, and a way to count hand-overs.
#include <string>

#include "tests/screens/ScreenWorld.h"

class SceneBermain1;
class SceneResult;

class GameTest : public screentest::ScreenTest {
protected:
    // Without obstacle pictures the obstacles are stand-ins that never hit.
    void writeRunAssets(bool obstacles = true) const;
    void writeResultAssets() const;

    // A fresh world with the run's assets, the run as its first scene, and
    // `settle` seconds stepped. Answers the opening's engine time.
    double openRun(double settle = 0.0, bool obstacles = true);
    // The same for the results screen, with the stars and game given.
    double openResult(int stars, int game, double settle = 0.0);
    SceneBermain1* run1() const;
    SceneResult* result() const;

    // Steps tick by tick; answers how often the running scene changed.
    int stepCountingScenes(double seconds) const;

    // The kite at rest and the buttons.
    static constexpr float kKiteX = 418, kKiteY = 187;
    static constexpr float kRightX = 960, kLeftX = 65, kButtonsY = 384;
    static constexpr float kHomeX = 61, kHomeY = 705;
    // Results screen buttons.
    static constexpr float kResultHomeX = 440, kResultReplayX = 570, kResultButtonsY = 229;
    // Obstacle pictures by type, told apart by their widths.
    static constexpr int kObstacleWidths[3] = {60, 70, 80};
    static constexpr int kObstacleHeight = 40;
};

// Test seam: the C library generator the rows draw from.
void seedRows(unsigned seed);
