/*
 * Opens the memory card game on a repeatable deal and plays it through touches at the cards' own
 * positions. openCards writes the assets, seeds the generator and runs the scene; the helpers then
 * read the live board to find a card's twin or a card that differs. dealLevel returns the time its
 * preview began, which the two waiting methods take as their starting point. solveLevel comes
 * after such a wait, since touches must already be let in.
 */
#include "tests/games/CardGameFixture.h"

#include <cstdlib>
#include <string>

#include "games/SceneBermain2.h"
#include "platform/engine/scene/Node.h"

using namespace screentest;

void SceneBermain2TestAccess::seedDeal(unsigned seed) { std::srand(seed); }

SceneBermain2* CardGameTest::openCards(unsigned seed) {
    pictures({{"SceneRead3/BGScene3.jpg", 1024, 768},
              {"SceneBermain2/ResultGlow.png", 400, 400},
              {"SceneBermain2/NiloResult.png", 300, 300},
              {"SceneBermain2/TebakKartuTutup.png", 180, 240},
              {"SceneBermain2/TebakKartuBuka.png", 180, 240},
              {"SceneBermain2/PartikelResult.png", 16, 16},
              {"ButtonHome.png", 80, 80},
              {"ButtonReplay.png", 80, 80}});
    for (int i = 1; i <= 16; ++i) rawPicture("gfx/SceneBermain2/Benda" + std::to_string(i) + ".png", 150, 150);
    sounds({"sfx/title_bermain2", "sfx/quest_bermain_tebak_gambar", "sfx/kartu_open", "sfx/kartu_back",
            "sfx/kartu_wrong", "sfx/star", "sfx/true1", "sfx/true2", "sfx/true3", "sfx/true4", "sfx/applause",
            "sfx/touch"});
    sound("sfx/gameplay", 5.0);
    // Must come before the scene runs: a deal drawn earlier would not follow the seed.
    SceneBermain2TestAccess::seedDeal(seed);
    run(SceneBermain2::scene());
    return game();
}

SceneBermain2* CardGameTest::game() const { return screenAs<SceneBermain2>(); }

engine::Node* CardGameTest::cardNode(int k) const {
    return game()->getChildByTag(SceneBermain2::kCardTag + k);
}

void CardGameTest::tapCard(int k) const {
    const engine::Vec2 at = game()->cardPosition[k];
    tap(at.x, at.y);
}

// Returns the lowest other index with the same picture. solveLevel passes the result straight to
// tapCard as an index, so it relies on each card having a twin.
int CardGameTest::twinOf(int k) const {
    const SceneBermain2* g = game();
    for (int j = 0; j < g->cardCount; ++j)
        if (j != k && g->cardPicture[j] == g->cardPicture[k]) return j;
    return -1;
}

int CardGameTest::strangerOf(int k) const {
    const SceneBermain2* g = game();
    for (int j = 0; j < g->cardCount; ++j)
        if (g->cardPicture[j] != g->cardPicture[k]) return j;
    return -1;
}

double CardGameTest::dealLevel(int level) const {
    game()->level = level;
    game()->resetPlay();
    return now();
}

void CardGameTest::waitForTouches(double start) const { stepTo(start + kPreview + kTick); }

void CardGameTest::waitForRest(double start) const { stepTo(start + kPreview + 0.8 + kTick); }

void CardGameTest::solveLevel() const {
    SceneBermain2* g = game();
    step(0.9);  // the previews of a large level end 3.8 s after they start
    for (int k = 0; k < g->cardCount; ++k) {
        // Cards already turned, such as the twin of an earlier card, are skipped; touching them
        // again would upset the pairing.
        if (g->cardState[k] != 0) continue;
        const int twin = twinOf(k);
        tapCard(k);
        step(kTick);
        tapCard(twin);
        step(1.3);  // judged at 0.7 s, touches back at 1.2 s
    }
}

// A card counts as having its face only when the node exists and carries both children, tags 0 and
// 1.
bool CardGameTest::hasFace(int k) const {
    engine::Node* c = cardNode(k);
    return c && c->getChildByTag(0) && c->getChildByTag(1);
}
