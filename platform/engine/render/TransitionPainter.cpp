/*
 * Paints one frame of a scene change by rendering the two scenes and merging them in the frame
 * canvas. paint() limits the progress to 0..1 and picks the painter for the kind. Fade draws one
 * scene per frame; fade-up and page turn render the second scene into the scratch canvas and copy
 * its pixels across, which needs both canvases to have the same size.
 */
#include "platform/engine/render/TransitionPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Transition.h"

namespace engine {
namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(1.f, std::max(0.f, v)) * 255.f)); }

void overlay(Canvas& canvas, const Color3B& c, uint8_t alpha) {
    const Vec2 pts[4] = {{0, 0}, {float(canvas.getWidth()), 0},
                         {float(canvas.getWidth()), float(canvas.getHeight())}, {0, float(canvas.getHeight())}};
    canvas.fillPolygon(pts, 4, Color4B(c.r, c.g, c.b, alpha), BlendMode::NORMAL);
}

// Without an outgoing scene the incoming one is shown from the start, fully covered up to p = 0.5:
// (1 - p) * 2 is at least 1 there and toByte() cuts it to 255.
void paintFade(Renderer& r, const TransitionScene& t, float p) {
    Scene* shown = (p < 0.5f && t.getOutScene()) ? t.getOutScene() : t.getInScene();
    r.renderInto(nullptr, shown);
    const float dark = p < 0.5f && t.getOutScene() ? p * 2.f : (1.f - p) * 2.f;
    overlay(r.frameCanvas(), t.getFadeColor(), toByte(dark));
}

void paintFadeUp(Renderer& r, const TransitionScene& t, float p) {
    r.renderInto(nullptr, t.getOutScene());
    Canvas& in = r.scratch();
    in.clear(Color4B::BLACK);
    r.renderInto(&in, t.getInScene());
    Canvas& out = r.frameCanvas();
    const int w = out.getWidth(), h = out.getHeight();
    // At p = 0.25 and h = 400 shift is 300, so rows 300..399 show the incoming scene's top 100
    // rows with weight 64 of 255.
    const int shift = static_cast<int>(std::lround((1.f - p) * h));  // rows still below the frame
    const uint32_t a = toByte(p), ia = 255 - a;
    for (int y = shift; y < h; ++y) {
        const uint8_t* src = &in.pixels()[static_cast<size_t>(y - shift) * w * 4];
        uint8_t* dst = &out.pixels()[static_cast<size_t>(y) * w * 4];
        // The weights add up to 255 and the 127 rounds to nearest, so the result fits a byte.
        for (int i = 0; i < w * 4; ++i) dst[i] = static_cast<uint8_t>((src[i] * a + dst[i] * ia + 127) / 255);
    }
}

void paintPageTurn(Renderer& r, const TransitionScene& t, float p) {
    // The page that moves is drawn over the one that stays, up to the fold.
    Scene* staying = t.isBackwards() ? t.getOutScene() : t.getInScene();
    Scene* moving = t.isBackwards() ? t.getInScene() : t.getOutScene();
    r.renderInto(nullptr, staying);
    Canvas& over = r.scratch();
    over.clear(Color4B::BLACK);
    r.renderInto(&over, moving);
    Canvas& out = r.frameCanvas();
    const int w = out.getWidth(), h = out.getHeight();
    const float shown = t.isBackwards() ? p : 1.f - p;  // part of the moving page still flat
    const int fold = static_cast<int>(std::lround(shown * w));
    // Skipped without a moving scene, so the cleared black canvas doesn't cover the staying one.
    if (moving) {
        for (int y = 0; y < h; ++y) {
            const size_t row = static_cast<size_t>(y) * w * 4;
            std::copy(over.pixels().begin() + row, over.pixels().begin() + row + fold * 4, out.pixels().begin() + row);
        }
    }
    // The page's back: a strip beyond the fold, as wide as half the lifted part.
    const int strip = static_cast<int>(std::lround(std::min(shown, 1.f - shown) * w * 0.5f));
    // Going forwards with p = 0.25 and w = 800, fold is 600 and strip 100. The smaller of the flat
    // and lifted parts sets the width, so it is zero at both ends of the turn.
    for (int x = fold; x < std::min(w, fold + strip); ++x) {
        const int shade = 170 + (x - fold) * 60 / std::max(1, strip);  // darker at the fold
        const Vec2 pts[4] = {{float(x), 0}, {float(x + 1), 0}, {float(x + 1), float(h)}, {float(x), float(h)}};
        out.fillPolygon(pts, 4, Color4B(uint8_t(shade), uint8_t(shade), uint8_t(shade - 10), 235), BlendMode::NORMAL);
    }
}

}  // namespace

void TransitionPainter::paint(Renderer& renderer, const TransitionScene& t) {
    const float p = std::min(1.f, std::max(0.f, t.getProgress()));
    switch (t.getKind()) {
        case TransitionScene::Kind::FADE: paintFade(renderer, t, p); break;
        case TransitionScene::Kind::FADE_UP: paintFadeUp(renderer, t, p); break;
        case TransitionScene::Kind::PAGE_TURN: paintPageTurn(renderer, t, p); break;
    }
}

}  // namespace engine
