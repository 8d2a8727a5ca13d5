#pragma once
// The memory card game's pictures and sounds at plausible sizes, and ways to
// reach its cards.
#include <vector>

#include "tests/games/SceneChangesFixture.h"
#include "tests/screens/ScreenWorld.h"

class SceneBermain2;
namespace engine {
class Node;
}

// The deal draws from the C library's generator, which the app never seeds.
struct SceneBermain2TestAccess {
    static void seedDeal(unsigned seed);
};

class CardGameTest : public screentest::ScreenTest {
protected:
    // Opening ends at 3.5 s, the first deal comes at 4.5 s and its preview
    // lets touches in 3.0 s later.
    static constexpr double kFirstDeal = 4.5, kPreview = 3.0;
    static constexpr double kHomeX = 61, kHomeY = 705;
    static constexpr double kReplayX = 650, kReplayY = 150;

    // Writes the pictures and sounds and runs the game (the engine clock
    // starts at one tick).
    SceneBermain2* openCards(unsigned seed = 7);
    SceneBermain2* game() const;
    engine::Node* cardNode(int k) const;
    // Touches card k where it stands.
    void tapCard(int k) const;
    // The other card with the same picture.
    int twinOf(int k) const;
    // A card whose picture differs from card k's.
    int strangerOf(int k) const;
    // Deals `level` now (its preview starts) and answers the engine time.
    double dealLevel(int level) const;
    // Steps until the preview that started at `start` lets touches in.
    void waitForTouches(double start) const;
    // Steps until that preview's last card has turned back (3.8 s).
    void waitForRest(double start) const;
    // Once the previews have ended, every pair of the level turned, each
    // judged before the next.
    void solveLevel() const;
    bool hasFace(int k) const;
};
