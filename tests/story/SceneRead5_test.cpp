// Page 5: the narration, the kite-frame demonstration with its sound
// timeline, the arrow's slides, the second run over what the first one left,
// the lone hotspot, auto-play and the one hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/CustomVar.h"
#include "story/SceneRead5.h"
#include "story/SceneRead6.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/story/StoryFixture.h"
#include "tests/story/StoryFrameTestAccess.h"

using namespace engine;
using namespace screentest;

namespace {

// Names carry no extension, and the same strings serve twice: open() provides the sounds under
// them, and the tests count and time the starts under them.
const char* const kGaris = "sfx/Shared/05Garis";
const char* const kBalon = "sfx/Shared/05Balon";
const char* const kPanah = "sfx/Shared/05Panah";
const char* const kBenangGaris = "sfx/Shared/05BenangGaris";
const char* const kLayangan2 = "sfx/Shared/05Layangan2";

// Piece sizes decide where setAnchor moves them: 80 x 60 each.
constexpr float kPieceW = 80, kPieceH = 60;
// Size of ZoomBalonKata.png as open() writes it. Like the piece sizes above, it must agree with
// the picture table, because the expected anchor shifts are computed from it.
constexpr float kBalloonW = 300, kBalloonH = 200;

// A plain function with no captures, so that its address can be given to setExitTarget.
Scene* previousPage() { return Scene::create(); }

class SceneRead5Test : public StoryPageTest {
protected:
    // Builds the page and returns it. The two CustomVar flags, the pictures and the sounds are put
    // in place before run(), since the scene is created there. clipSeconds sets the length of the
    // narration clips alone; the other sounds take the helper's default.
    SceneRead5* open(bool autoPlay, bool playVoice = true, double clipSeconds = 2.0) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = playVoice;
        writeFramePictures();
        // The sizes matter where a part goes through setAnchor: the position moves by the anchor
        // change times the picture size. Changing an entry for the four pieces or the balloon
        // means changing the constants above as well.
        pictures({{"SceneRead5/BGScene5.jpg", 64, 48},
                  {"SceneRead5/Benang.png", 120, 20},
                  {"SceneRead5/LayanganKerangka.png", 200, 260},
                  {"SceneRead5/LayanganBenangKananAtas.png", 80, 60},
                  {"SceneRead5/LayanganBenangKananBawah.png", 80, 60},
                  {"SceneRead5/LayanganBenangKiriAtas.png", 80, 60},
                  {"SceneRead5/LayanganBenangKiriBawah.png", 80, 60},
                  {"SceneRead5/Panah.png", 60, 30},
                  {"SceneRead5/Lebar.png", 200, 20},
                  {"SceneRead5/Panjang.png", 20, 260},
                  {"SceneRead5/Teks20cm.png", 50, 20},
                  {"SceneRead5/Teks45cm.png", 50, 20},
                  {"SceneRead5/ZoomBalonKata.png", 300, 200},
                  {"SceneRead5/ZoomKerangka.png", 150, 180}});
        sounds({"sfx/vid05a", "sfx/vid05aadd", "sfx/vid05b", "sfx/vid05badd", "sfx/vid05c", "sfx/vid05d",
                "sfx/vid05e", "sfx/vid05f"},
               clipSeconds);
        // 05Layangan1 and 05Benang are provided too, although the demonstration test expects that
        // neither starts.
        sounds({"sfx/touch", "sfx/Shared/BS03", kGaris, kBalon, kPanah, kBenangGaris, kLayangan2,
                "sfx/Shared/05Layangan1", "sfx/Shared/05Benang"});
        run(SceneRead5::scene());
        return screenAs<SceneRead5>();
    }

    // Returns the id of the latest start of a clip. The walk goes through all start records and
    // overwrites id on each match, so the last match wins; with no match the result is kNoSound.
    // The name must stand directly before the last four characters of the path, so "sfx/vid05a"
    // does not match a path ending in "sfx/vid05aadd" plus extension. The length check comes first
    // because the unsigned subtraction would wrap on a shorter path.
    unsigned lastIdOf(const std::string& name) const {
        unsigned id = TavioAudio::kNoSound;
        for (const AudioRecord& r : audio->recordsOf(AudioEvent::EffectStart))
            if (r.path.size() >= name.size() + 4 && r.path.compare(r.path.size() - name.size() - 4, name.size(), name) == 0)
                id = r.id;
        return id;
    }

    // Touches the frame and answers when its demonstration began (its first
    // sound).
    double startDemonstration() {
        // The count is taken before the touch, so the helper works for a second run as well: it
        // asks for exactly one more start, not for a total of one.
        const size_t before = effectCount(kGaris);
        tap(278, 339);
        step(2 * kTick);  // the touch, then the script's first step
        auto garis = effects(kGaris);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. If
        // no sound came, now() is returned so that the caller can go on without reading the back
        // of an empty vector.
        EXPECT_EQ(garis.size(), before + 1);
        return garis.empty() ? now() : garis.back().at;
    }

    // The thirteen parts that are transparent at set-up and transparent again after a run. The
    // background and the touched frame, kerangka, are left out because they stay visible.
    static std::vector<Sprite*> diagram(SceneRead5* p) {
        return {p->benang,  p->kerangka2, p->benangKananAtas, p->benangKananBawah, p->benangKiriAtas,
                p->benangKiriBawah, p->panah, p->lebar, p->panjang, p->teks20cm, p->teks45cm, p->zoomBalon,
                p->zoomKerangka};
    }
    // Lists the background and the frame first, which is not the drawing order. Snapshots are
    // compared entry by entry, so both sides of a comparison must come from this same function.
    static std::vector<Sprite*> allParts(SceneRead5* p) {
        std::vector<Sprite*> parts = {p->background, p->kerangka};
        for (Sprite* s : diagram(p)) parts.push_back(s);
        return parts;
    }
    // Where the pieces' anchor corners end: the tips of the second frame.
    static std::vector<std::pair<Sprite*, Vec2>> tips(SceneRead5* p) {
        return {{p->benangKananAtas, {988, 406}},
                {p->benangKananBawah, {837, 161}},
                {p->benangKiriAtas, {836, 517}},
                {p->benangKiriBawah, {682, 408}}};
    }
};

// Eight clips share six sentences: sentences 0 and 1 have two clips each, so their label stays red
// through both. Each pass of the loop moves to just after one clip is due and checks its start
// time, the red label and the stored sound id.
TEST_F(SceneRead5Test, NarrationPlaysSixSentencesInEightClipsAndEndsAt32Point5) {
    SceneRead5* page = open(false, true, 40.0);  // clips outlast the narration
    ASSERT_NE(page, nullptr);
    struct Row { const char* clip; double at; int red; };
    const Row rows[] = {{"sfx/vid05a", 1.0, 0},   {"sfx/vid05aadd", 3.8, 0}, {"sfx/vid05b", 7.3, 1},
                        {"sfx/vid05badd", 11.7, 1}, {"sfx/vid05c", 16.1, 2},  {"sfx/vid05d", 20.1, 3},
                        {"sfx/vid05e", 24.0, 4},  {"sfx/vid05f", 28.4, 5}};
    // Expected times count from one tick before open() returned, which is where the page's own
    // clock is taken to begin.
    const double start = now() - kTick;
    for (const Row& r : rows) {
        // Looking 0.05 s after the due time leaves room for the 0.02 s tolerance and is still well
        // before the next clip, the closest pair being 2.8 s apart.
        stepTo(start + r.at + 0.05);
        auto played = effects(r.clip);
        ASSERT_EQ(played.size(), 1u) << r.clip;
        EXPECT_NEAR(played[0].at - start, r.at, 0.02) << r.clip;
        expectOnlyRed(page->frame.sentenceLabels, r.red);
        // A second clip replaces its sentence's entry.
        EXPECT_EQ(page->frame.voiceIds[r.red], lastIdOf(r.clip)) << r.clip;
    }
    stepTo(start + 32.45);
    // Index 0 is the toggle's state while the narration reads and index 1 its state afterwards.
    // The checks at 32.45 and 32.6 enclose the end at 32.5.
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 0u);
    stepTo(start + 32.6);
    EXPECT_EQ(page->frame.voiceToggle->getSelectedIndex(), 1u);
    expectOnlyRed(page->frame.sentenceLabels, -1);
    EXPECT_EQ(screen(), page);  // read-by-myself: the page stays

    // Switching the voice off stops every sentence's clip.
    page->frame.voiceToggle->activate();  // on again: the narration restarts
    // Four seconds into the restarted narration lies between 3.8 and 7.3, so the second clip of
    // sentence 0 has begun and no other sentence has been read yet.
    step(4.0);
    page->frame.voiceToggle->activate();  // off during sentence 1's second clip
    step(kTick);
    ASSERT_EQ(page->frame.voiceIds.size(), 6u);
    // The clips last 40 s, so none has run out by itself at this point. Each of the six entries
    // must therefore have a stop record carrying its own id.
    for (unsigned id : page->frame.voiceIds) {
        bool stopped = false;
        for (const AudioRecord& r : audio->recordsOf(AudioEvent::EffectStop)) stopped = stopped || r.id == id;
        EXPECT_TRUE(stopped) << id;
    }
}

// Opened without auto-play and without voice, so nothing but the set-up and the idle movement has
// touched the parts when they are measured.
TEST_F(SceneRead5Test, SetUpShowsOnlyTheBackgroundAndTheFrameAndAnchorsKeepThePictures) {
    SceneRead5* page = open(false, false);
    struct Row { Sprite* part; Vec2 at; Vec2 anchor; float scale; uint8_t opacity; };
    // setAnchor keeps the picture in place by moving the position by (anchor - 0.5) times the
    // size. For benangKananAtas, anchor (1, 0) turns (915, 461) into (915 + 40, 461 - 30) = (955,
    // 431). The shift uses the unscaled size: the balloon has scale 0.5 yet moves by 150 and 80,
    // to (258, 428). The touched frame is not listed because it bobs while idle.
    const Row rows[] = {
        {page->background, {512, 384}, {0.5f, 0.5f}, 1.0f, 255},
        {page->benang, {685, 559}, {0.5f, 0.5f}, 1.0f, 0},
        {page->kerangka2, {836, 338}, {0.5f, 0.5f}, 1.0f, 0},
        {page->benangKananAtas, {915 + 0.5f * kPieceW, 461 - 0.5f * kPieceH}, {1, 0}, 0.f, 0},
        {page->benangKananBawah, {913 - 0.5f * kPieceW, 283 - 0.5f * kPieceH}, {0, 0}, 0.f, 0},
        {page->benangKiriAtas, {760 + 0.5f * kPieceW, 463 + 0.5f * kPieceH}, {1, 1}, 0.f, 0},
        {page->benangKiriBawah, {758 - 0.5f * kPieceW, 285 + 0.5f * kPieceH}, {0, 1}, 0.f, 0},
        {page->panah, {541, 313}, {0.5f, 0.5f}, 1.0f, 0},
        {page->lebar, {279, 135}, {0.5f, 0.5f}, 0.5f, 0},
        {page->panjang, {88, 339}, {0.5f, 0.5f}, 0.5f, 0},
        {page->teks20cm, {277, 133}, {0.5f, 0.5f}, 1.0f, 0},
        {page->teks45cm, {87, 339}, {0.5f, 0.5f}, 1.0f, 0},
        {page->zoomBalon, {408 - 0.5f * kBalloonW, 508 - 0.4f * kBalloonH}, {0, 0.1f}, 0.5f, 0},
        {page->zoomKerangka, {429, 510}, {0.5f, 0.5f}, 1.0f, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "part at " << r.at.x << "," << r.at.y);
        EXPECT_NEAR(r.part->getPositionX(), r.at.x, 0.01f);
        EXPECT_NEAR(r.part->getPositionY(), r.at.y, 0.01f);
        EXPECT_NEAR(r.part->getAnchorPoint().x, r.anchor.x, 1e-4f);
        EXPECT_NEAR(r.part->getAnchorPoint().y, r.anchor.y, 1e-4f);
        EXPECT_FLOAT_EQ(r.part->getScaleX(), r.scale);
        EXPECT_EQ(r.part->getOpacity(), r.opacity);
    }
    // Drawing order: black ground, the table's parts, the panel, the labels.
    const auto& children = page->getChildren();
    const auto parts = allParts(page);
    const std::vector<Sprite*> order = {page->background, page->benang, page->kerangka, page->kerangka2,
                                        page->benangKananAtas, page->benangKananBawah, page->benangKiriAtas,
                                        page->benangKiriBawah, page->panah, page->lebar, page->panjang,
                                        page->teks20cm, page->teks45cm, page->zoomBalon, page->zoomKerangka};
    // Child 0 is the black ground, hence i + 1. The fifteen parts fill 1 to 15 and the text panel
    // follows at 16.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(children[i + 1], order[i]) << i;
    EXPECT_EQ(children[order.size() + 1], page->frame.textPanel);
    // Six labels of 16 at 21 apart; the panel is taller on this page.
    EXPECT_FLOAT_EQ(page->frame.textPanel->getScaleY(), 1.14f);
    ASSERT_EQ(page->frame.sentenceLabels.size(), 6u);
    const float ys[] = {750, 729, 708, 687, 666, 645};
    for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(page->frame.sentenceLabels[i]->getPositionY(), ys[i]) << i;
    // There are two ready flags and two rectangles, but the second rectangle has no size. The
    // touch test further down checks that even its corner starts nothing.
    ASSERT_EQ(page->frame.animReady.size(), 2u);
    ASSERT_EQ(page->frame.hotspotRect.size(), 2u);
    EXPECT_EQ(page->frame.hotspotRect[1].size.width, 0.f);
    EXPECT_EQ(page->frame.hotspotRect[1].size.height, 0.f);
    (void)parts;
}

// All times are relative to the recorded start of the first sound, not to the tap, so the ticks
// the touch needs do not shift the table. The checks at 17.25 and 17.35 enclose the moment the
// frame becomes ready again.
TEST_F(SceneRead5Test, DemonstrationPlaysItsSoundsOnTimeAndFinishesAt17Point3) {
    SceneRead5* page = open(false, false);
    const double start = startDemonstration();
    EXPECT_FALSE(page->frame.animReady[0]);
    // A touch at 5 s finds the frame busy and starts nothing.
    stepTo(start + 5.0);
    // Had this touch started a run, kGaris would show four starts in the table below instead of
    // two.
    tap(278, 339);
    stepTo(start + 17.25);
    EXPECT_FALSE(page->frame.animReady[0]);
    stepTo(start + 17.35);
    EXPECT_TRUE(page->frame.animReady[0]);
    EXPECT_TRUE(page->frame.animReady[1]);
    // Waiting 2.7 s past the end gives an unwanted repeat the time to show: its first sound would
    // come at about 17.3.
    stepTo(start + 20.0);  // read-by-myself: no second run by itself
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{kGaris, {0.0, 1.0}},
                        {kBalon, {2.0}},
                        {kPanah, {6.0, 7.0, 8.0}},
                        {kBenangGaris, {10.0, 11.0, 12.0, 13.0}},
                        {kLayangan2, {14.8}}};
    for (const Row& r : rows) {
        const auto times = timesOf(r.sound, start);
        ASSERT_EQ(times.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], r.at[i], 0.04) << r.sound << " #" << i;
    }
    EXPECT_EQ(effectCount("sfx/Shared/05Layangan1"), 0u);
    EXPECT_EQ(effectCount("sfx/Shared/05Benang"), 0u);
}

// The slide begins wherever the arrow stands, but ends at 531. The first one therefore goes from
// the set-up place 541 up to 561, and each later one from 531 up to 551, including all three of
// the second run, because nothing puts the arrow back to 541.
TEST_F(SceneRead5Test, ArrowStartsAt541OnceAndEverySlideAfterStartsAt531) {
    SceneRead5* page = open(false, false);
    // Per slide (one second each from 6.0): the first and the highest x.
    auto slides = [&](double start) {
        std::vector<std::pair<float, float>> out;
        for (int k = 0; k < 3; ++k) {
            // The first sample is taken just after the slide begins, so it may already have moved
            // a little; the tolerance of 1 unit covers that.
            stepTo(start + 6.0 + k + 0.02);
            float first = page->panah->getPositionX(), high = first;
            // Sampling stops shortly before the next slide begins, so that the highest x belongs
            // to this slide alone.
            while (now() < start + 6.0 + k + 0.97) {
                step(kTick);
                high = std::max(high, page->panah->getPositionX());
            }
            out.push_back({first, high});
        }
        return out;
    };
    const double first = startDemonstration();
    const auto run1 = slides(first);
    EXPECT_NEAR(run1[0].first, 541, 1.0);
    EXPECT_NEAR(run1[0].second, 561, 1.0);
    for (int k = 1; k < 3; ++k) {
        EXPECT_NEAR(run1[k].first, 531, 1.0) << k;
        EXPECT_NEAR(run1[k].second, 551, 1.0) << k;
    }
    stepTo(first + 9.1);
    EXPECT_NEAR(page->panah->getPositionX(), 531, 0.01);
    EXPECT_EQ(page->panah->getOpacity(), 255);  // stays shown from 9.0
    stepTo(first + 14.7);
    EXPECT_EQ(page->panah->getOpacity(), 255);
    // The frame must be ready again, which happens at 17.3, or the next touch would be ignored and
    // startDemonstration() would find no new sound.
    stepTo(first + 17.4);
    const double second = startDemonstration();
    for (const auto& s : slides(second)) {
        EXPECT_NEAR(s.first, 531, 1.0);
        EXPECT_NEAR(s.second, 551, 1.0);
    }
}

// What the first run left (full-size bars and balloon, pieces at the tips,
// the arrow at 531) is where the second run starts: the parts fade in there
// without growing or flying.
TEST_F(SceneRead5Test, SecondRunFadesThePiecesInAtTheTipsWithoutFlying) {
    // Both runs are measured with the same helper. start is reassigned for the second one, so
    // every stepTo() below the second call counts from the second run's first sound.
    SceneRead5* page = open(false, false);
    double start = startDemonstration();
    // First run: the pieces fly from their set-up places to the tips.
    stepTo(start + 13.95);
    // The shortest way is that of benangKananAtas, from (955, 431) to (988, 406), about 41 units.
    // At 13.95 it must still be more than 20 away, and half a second later each piece must be on
    // its tip.
    for (const auto& t : tips(page)) EXPECT_GT(t.first->getPosition().distance(t.second), 20.f);
    stepTo(start + 14.45);
    for (const auto& t : tips(page)) EXPECT_LT(t.first->getPosition().distance(t.second), 0.01f);
    stepTo(start + 17.4);

    // What the run left.
    for (Sprite* s : diagram(page)) {
        EXPECT_EQ(s->getOpacity(), 0);
        // The parts are hidden by opacity alone. They must stay visible to the engine, or fading
        // them in on the next run would show nothing.
        EXPECT_TRUE(s->isVisible());
        EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
        // Whole turns count as no rotation. std::remainder gives a value near zero on both sides,
        // for example -0.005 for 359.995, where a plain modulo would give almost 360.
        EXPECT_NEAR(std::remainder(s->getRotation(), 360.f), 0.f, 0.01f);
    }
    const auto afterFirst = snapshot(allParts(page));

    start = startDemonstration();
    // Bars at full size while they fade in; the balloon too.
    stepTo(start + 0.4);
    // In the first run this bar starts at scale 0.5. Full scale while the opacity is still between
    // 0 and 255 shows that it no longer grows.
    EXPECT_NEAR(page->panjang->getScaleX(), 1.0f, 1e-4f);
    EXPECT_GT(page->panjang->getOpacity(), 0);
    EXPECT_LT(page->panjang->getOpacity(), 255);
    stepTo(start + 2.2);
    EXPECT_NEAR(page->zoomBalon->getScaleX(), 1.0f, 1e-4f);
    EXPECT_GT(page->zoomBalon->getOpacity(), 0);
    // The pieces: shown where they are, only the 5-unit sway moves them.
    stepTo(start + 10.25);
    EXPECT_NEAR(page->benangKiriAtas->getScaleX(), 1.0f, 1e-4f);
    EXPECT_GT(page->benangKiriAtas->getOpacity(), 0);
    // The largest distance of any piece from its tip is collected on every tick up to 14.7, which
    // covers the time of the flight in the first run. A flight from the set-up places would give
    // between 41 and about 100 units; the sway allows 5.
    float farthest = 0;
    while (now() < start + 14.7) {
        step(kTick);
        for (const auto& t : tips(page)) farthest = std::max(farthest, t.first->getPosition().distance(t.second));
    }
    EXPECT_LE(farthest, 5.01f);
    EXPECT_GT(farthest, 1.0f);  // they do sway
    // Every run ends in the same state.
    stepTo(start + 17.4);
    // Both states are taken 17.4 s after the first sound of their own run, so they can be compared
    // directly.
    expectAtRest(allParts(page), afterFirst);
}

// The misses are tried first, on a page where nothing has run, so that the total count of kGaris
// can be compared with zero after each of them.
TEST_F(SceneRead5Test, OnlyTheFrameRectangleStartsTheDemonstration) {
    SceneRead5* page = open(false, false);
    // The frame bobs while idle.
    step(0.5);
    EXPECT_NEAR(page->kerangka->getPositionY(), 334, 0.5);
    struct Row { Vec2 at; const char* what; };
    // Edges belong to a rectangle, as the corner touch below shows. A rectangle without size
    // therefore still holds its own corner, which is why (0, 0) is tried. The other points lie
    // outside the first rectangle, two of them by only half a unit.
    const Row misses[] = {{{0, 0}, "the zero-sized second rectangle's corner"},
                          {{836, 338}, "the second frame"},
                          {{126.5f, 300}, "just left of the frame"},
                          {{300, 534.5f}, "just above the frame"}};
    for (const Row& m : misses) {
        tap(m.at.x, m.at.y);
        step(0.1);
        EXPECT_EQ(effectCount(kGaris), 0u) << m.what;
        EXPECT_TRUE(page->frame.animReady[0]) << m.what;
        EXPECT_TRUE(page->frame.animReady[1]) << m.what;
    }
    step(1.0);
    EXPECT_NEAR(page->kerangka2->getRotation(), 0.f, 1e-4f);  // playAnimLayang2 never ran
    // The rectangle's upper-right corner counts.
    tap(427, 534);
    // The touched corner is 149 to the right of the frame's place at 278, while its picture is 200
    // wide here: the hotspot has its own measures and does not follow the picture.
    step(2 * kTick);
    EXPECT_EQ(effectCount(kGaris), 1u);
    // The bob stops and the frame is back at its place after 0.4 s.
    step(0.45);
    EXPECT_NEAR(page->kerangka->getPositionX(), 278, 0.01);
    EXPECT_NEAR(page->kerangka->getPositionY(), 339, 0.01);
    // The demonstration is still running here. The unchanged height shows that the bob does not
    // resume in the meantime.
    step(4.0);
    EXPECT_NEAR(page->kerangka->getPositionY(), 339, 0.01);
}

TEST_F(SceneRead5Test, AutoPlayRepeatsTheDemonstrationAndTurnsToPage6At32Point5) {
    SceneRead5* page = open(true);
    EXPECT_FALSE(page->frame.voiceToggle->isVisible());
    const double start = now() - kTick;
    tap(278, 339);  // ignored in auto-play
    // The frame bobs through the first run.
    float low = 1e9f, high = -1e9f;
    // A touched run brings the frame to rest at 339, but one started by auto-play leaves it
    // bobbing. The range is collected on every tick because a single sample could fall on any
    // height.
    while (now() < start + 14.0) {
        step(kTick);
        low = std::min(low, page->kerangka->getPositionY());
        high = std::max(high, page->kerangka->getPositionY());
    }
    EXPECT_GT(high - low, 5.f);
    stepTo(start + 32.45);
    EXPECT_EQ(screen(), page);
    struct Row { const char* sound; std::vector<double> at; };
    const Row rows[] = {{kGaris, {0.0, 1.0, 17.3, 18.3}},
                        {kBalon, {2.0, 19.3}},
                        {kLayangan2, {14.8, 32.1}}};
    for (const Row& r : rows) {
        const auto times = timesOf(r.sound, start);
        ASSERT_EQ(times.size(), r.at.size()) << r.sound;
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], r.at[i], 0.06) << r.sound << " #" << i;
    }
    stepTo(start + 32.55);
    EXPECT_TRUE(page->frame.isLeft());
    // Mode 2 is the way forward to page 6; the test for Prev expects 1.
    EXPECT_EQ(page->frame.closingMode, 2);
    TransitionScene* turn = Director::getInstance()->getRunningTransition();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getKind(), TransitionScene::Kind::PAGE_TURN);
    EXPECT_FALSE(turn->isBackwards());
    EXPECT_FLOAT_EQ(turn->getDuration(), 1.0f);
    // The second run's finish at 34.6 starts no third run.
    stepTo(start + 36.0);
    // Two runs with two starts each. By now the turn of 1.0 s is over, so the last checks ask the
    // audio record and the running scene, not the old page.
    EXPECT_EQ(effectCount(kGaris), 4u);
    EXPECT_NE(screenAs<SceneRead6>(), nullptr);
}

// Several exits are pressed within one feedback time. The page must leave once, when the first
// feedback ends at about 14.5, and go where the last press pointed.
TEST_F(SceneRead5Test, LeavingMidDemonstrationHandsOverOnceAndSilencesTheRest) {
    SceneRead5* page = open(false, false);
    const double start = startDemonstration();
    stepTo(start + 14.0);
    page->defaultButtonCallback(page->frame.homeButton);
    page->defaultButtonCallback(page->frame.homeButton);  // still in its feedback
    back();
    page->defaultButtonCallback(page->frame.nextButton);
    step(kTick);
    // The second Home press is swallowed by the feedback of the first, and the back key adds its
    // own click but no second Home press. Without that rule the count would be higher than three.
    EXPECT_EQ(effectCount("sfx/touch"), 3u);  // Home, the back key's click, Next
    stepTo(start + 14.6);
    EXPECT_TRUE(page->frame.isLeft());
    EXPECT_EQ(effectsStillPlaying(), 0u);
    EXPECT_FALSE(musicPlaying());
    // The total of all starts is kept, not that of one sound, so that anything started after
    // leaving would be noticed. The back key and a repeated afterClosing() must both do nothing
    // now.
    const size_t after = audio->count(AudioEvent::EffectStart);
    back();
    page->afterClosing();
    stepTo(start + 18.0);
    EXPECT_EQ(audio->count(AudioEvent::EffectStart), after);
    EXPECT_EQ(effectCount(kLayangan2), 0u);  // due at 14.8
    EXPECT_NE(screenAs<SceneRead6>(), nullptr);  // Next was pressed last
}

// Prev turns back a page (page 4 stands in here as an empty scene).
TEST_F(SceneRead5Test, PrevTurnsBackwards) {
    SceneRead5* page = open(false, false);
    // Slot 1 is the target used for closing mode 1. It must be set before the press, because the
    // scene is created from it when the page closes.
    StoryFrameTestAccess::setExitTarget(page->frame, 1, &previousPage);
    page->defaultButtonCallback(page->frame.prevButton);
    // The checks at 0.45 and 0.55 s enclose the end of the feedback at 0.5 s. The turn is looked
    // at right afterwards, while it is still running.
    step(0.45);
    EXPECT_FALSE(page->frame.isLeft());  // the press feedback lasts 0.5 s
    step(0.1);
    EXPECT_TRUE(page->frame.isLeft());
    EXPECT_EQ(page->frame.closingMode, 1);
    TransitionScene* turn = Director::getInstance()->getRunningTransition();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getKind(), TransitionScene::Kind::PAGE_TURN);
    EXPECT_TRUE(turn->isBackwards());
    EXPECT_FLOAT_EQ(turn->getDuration(), 1.0f);
}

}  // namespace
