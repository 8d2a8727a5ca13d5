#include "tests/games/QuizFixture.h"

#include <string>

#include "games/QuizTargets.h"
#include "games/SceneBermain3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "services/GlobalVar.h"

using namespace screentest;

namespace {

std::deque<int> scripted;
int standInsMade = 0;
// Taken during static initialisation, before a test swaps the factory, so restore can give back
// the build's own target.
const QuizTargets::Factory buildResults = QuizTargets::results();

// Scripted numbers are handed out first and are not checked against min and max. After script({2,
// 0}) the draws are 2, then 0, then random ones, so a script must itself stay in range.
int scriptedDraw(int min, int max) {
    if (scripted.empty()) return GlobalVar::getRandom(min, max);
    const int next = scripted.front();
    scripted.pop_front();
    return next;
}

engine::Scene* standInResults() {
    // Counting here lets resultsMade show how often the quiz asked for its results, even if the
    // scene is never displayed.
    ++standInsMade;
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(1);
    scene->addChild(layer);
    return scene;
}

}  // namespace

void SceneBermain3TestAccess::script(const std::deque<int>& draws) {
    scripted = draws;
    SceneBermain3::_draw = &scriptedDraw;
}

void SceneBermain3TestAccess::reset() {
    scripted.clear();
    SceneBermain3::_draw = &GlobalVar::getRandom;
}

size_t SceneBermain3TestAccess::scriptLeft() { return scripted.size(); }

void QuizTargetsTestAccess::useStandInResults() {
    standInsMade = 0;
    QuizTargets::_results = &standInResults;
}

void QuizTargetsTestAccess::useNoResults() { QuizTargets::_results = nullptr; }

// Puts back the saved factory, whichever of the two replacements was in use.
void QuizTargetsTestAccess::restore() { QuizTargets::_results = buildResults; }

int QuizTargetsTestAccess::resultsMade() { return standInsMade; }

void QuizTest::SetUp() {
    ScreenTest::SetUp();
    SceneBermain3TestAccess::reset();
    QuizTargetsTestAccess::useStandInResults();
}

void QuizTest::TearDown() {
    // The seams are undone before the base class takes the world down, the reverse of the order in
    // SetUp.
    SceneBermain3TestAccess::reset();
    QuizTargetsTestAccess::restore();
    ScreenTest::TearDown();
}

SceneBermain3* QuizTest::openQuiz() {
    pictures({{"SceneRead3/BGScene3.jpg", 1024, 768},
              {"SceneBermain3/TepatPanelgambar.png", 300, 300},
              {"SceneBermain3/TepatPanelSoal.png", 860, 120},
              {"SceneBermain2/panelNilai.png", 200, 80},
              {"SceneBermain2/PanelWaktu.png", 200, 80},
              {"SceneBermain2/ResultGlow.png", 400, 400},
              {"SceneBermain2/NiloResult.png", 300, 300},
              {"ButtonHome.png", 80, 80},
              {"ButtonReplay.png", 80, 80}});
    for (int i = 1; i <= 16; ++i) rawPicture("gfx/SceneBermain2/Benda" + std::to_string(i) + ".png", 200, 200);
    sounds({"sfx/title_bermain3", "sfx/yang_manakah_gambar", "sfx/true1", "sfx/true2", "sfx/true3", "sfx/true4",
            "sfx/wrong", "sfx/timetick", "sfx/timering", "sfx/touch"});
    for (const char* voice :
         {"sfx/benda_boneka", "sfx/benda_tempat_sampah", "sfx/benda_bola_basket", "sfx/benda_mainan_dino",
          "sfx/benda_bambu", "sfx/benda_pisau", "sfx/benda_gunting", "sfx/benda_kertas_koran",
          "sfx/benda_layang_layang", "sfx/benda_burung", "sfx/benda_bebek", "sfx/benda_lem_kayu",
          "sfx/benda_benang", "sfx/benda_ayam", "sfx/benda_mangga", "sfx/benda_pisang"})
        sound(voice);
    sound("sfx/gameplay", 5.0);
    run(SceneBermain3::scene());
    return quiz();
}

SceneBermain3* QuizTest::quiz() const { return screenAs<SceneBermain3>(); }

void QuizTest::tapPicture(int k) const {
    const engine::Vec2 at = quiz()->panelPos[k];
    tap(at.x, at.y);
}

// The right picture is the one whose tag equals the quiz's answer; -1 means none of the three
// matches.
int QuizTest::rightPicture() const {
    for (int k = 0; k < 3; ++k)
        if (quiz()->picture[k]->getTag() == quiz()->answer) return k;
    return -1;
}

// Picks a fixed wrong picture: 1 when picture 0 is right, otherwise 0.
int QuizTest::wrongPicture() const { return rightPicture() == 0 ? 1 : 0; }

void QuizTest::answer(bool right) {
    // Waits at most 600 ticks, so a quiz that stays frozen fails the assert below instead of
    // hanging the run.
    for (int i = 0; i < 600 && quiz()->freeze; ++i) step(kTick);
    // A failed assert leaves only this helper; the calling test goes on.
    ASSERT_FALSE(quiz()->freeze);
    step(0.6);  // the pictures have grown
    tapPicture(right ? rightPicture() : wrongPicture());
    step(kTick);
}
