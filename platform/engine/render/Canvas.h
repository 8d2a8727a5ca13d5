#pragma once
// The software rasteriser core: convex polygons, solid or textured through an
// affine pixel-to-texel mapping, blended normally or additively into an RGBA
// frame. Integer arithmetic only after set-up, so a frame is the same bytes
// on every run.
#include <cstdint>
#include <vector>

#include "platform/engine/base/Types.h"

namespace engine {

class Image;

enum class BlendMode { NORMAL, ADDITIVE };

// Where a frame pixel takes its colour from: `pixelToTexel` maps a pixel
// centre (frame space, y down) to texture coordinates (texels, y down);
// samples are clamped to the texel rectangle [x0, x1) x [y0, y1) so frames cut
// from a sheet never bleed into their neighbours.
struct TexelMapping {
    AffineTransform pixelToTexel;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Canvas {
public:
    static constexpr int kMaxPolygonPoints = 16;

    Canvas(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    std::vector<uint8_t>& pixels() { return _pixels; }

    // Also starts the draw counts afresh.
    void clear(const Color4B& color);

    // What the draws since the last clear covered: the polygons drawn and
    // the pixel centres inside them, overdraw counted each time.
    struct DrawStats {
        uint64_t polygons = 0;
        uint64_t pixels = 0;
    };
    const DrawStats& getDrawStats() const { return _stats; }
    void resetDrawStats() { _stats = DrawStats(); }

    // Points in frame pixels (x right, y down), convex, any winding; polygons
    // with fewer than 3 or more than kMaxPolygonPoints points draw nothing.
    void fillPolygon(const Vec2* points, int count, const Color4B& color, BlendMode mode);
    // Texels are straight-alpha RGBA, multiplied by `tint` (colour and
    // opacity). Unscaled, unturned mappings sample the nearest texel;
    // everything else is filtered bilinearly.
    void drawTexturedPolygon(const Vec2* points, int count, const Image& texture,
                             const TexelMapping& mapping, const Color4B& tint, BlendMode mode);

private:
    struct Span {
        int y, x0, x1;  // pixels [x0, x1) of row y
    };
    // Also counts what it finds into the draw stats.
    int spansFor(const Vec2* points, int count, std::vector<Span>* spans);

    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
    std::vector<Span> _spans;  // reused between draws
    DrawStats _stats;
};

}  // namespace engine
