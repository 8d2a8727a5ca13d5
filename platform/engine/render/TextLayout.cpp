/*
 * Turns UTF-8 text into lines and placed glyphs, then into a picture. Layout runs in a fixed
 * order: split at newlines, wrap each paragraph, measure the lines, settle the content size, then
 * place the glyphs, since alignment needs the finished size and line widths. Horizontal sums are
 * kept as whole 1/64 pixels so that wrapping, measuring and placing add the same numbers without
 * rounding drift. Rasterizing reads the stored glyph positions and should get the face that the
 * layout was made with.
 */
#include "platform/engine/render/TextLayout.h"

#include <cmath>

#include "platform/engine/render/FontFace.h"
#include "platform/engine/base/Utf8.h"

namespace engine {
namespace {

// Width of a run of code points in 1/64 pixels, kerning included.
int64_t runWidth(FontFace& face, const std::u32string& s, size_t begin, size_t end) {
    // The previous index starts at 0, as it does in wrapping and placing, so all three treat the
    // first glyph of a line alike.
    int64_t w = 0;
    unsigned prev = 0;
    for (size_t i = begin; i < end; ++i) {
        const Glyph& g = face.glyph(s[i]);
        w += face.kerning26_6(prev, g.index) + g.advance26_6;
        prev = g.index;
    }
    return w;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Greedy wrap: break after the last blank that fits, or inside a word that
// alone is wider than the line; blanks at a break are dropped.
void wrapParagraph(FontFace& face, const std::u32string& para, int64_t maxWidth,
                   std::vector<std::u32string>* out) {
    // No width limit means no wrapping. An empty paragraph still adds an empty line, which keeps
    // blank lines in the text's height.
    if (maxWidth <= 0 || para.empty()) {
        out->push_back(para);
        return;
    }
    size_t start = 0;
    while (start < para.size()) {
        int64_t width = 0;
        unsigned prev = 0;
        size_t i = start, lastBreak = std::u32string::npos;
        for (; i < para.size(); ++i) {
            const Glyph& g = face.glyph(para[i]);
            const int64_t next = width + face.kerning26_6(prev, g.index) + g.advance26_6;
            // Blanks may run past the edge because they are trimmed later. Requiring i > start
            // puts at least one character on each line, so a glyph wider than the limit cannot
            // stall the loop.
            if (next > maxWidth && !isSpace(para[i]) && i > start) break;
            if (isSpace(para[i])) lastBreak = i;
            width = next;
            prev = g.index;
        }
        size_t end = i;
        size_t resume = i;
        // Falls back to the last blank if the text did not all fit. With advances of 10, no
        // kerning and a limit of 50, "aa bbb" overflows at index 5; the blank at 2 ends the line,
        // and "bbb" resumes at 3. Without a blank, the word is cut at i.
        if (i < para.size() && lastBreak != std::u32string::npos && lastBreak > start) {
            end = lastBreak;
            resume = lastBreak + 1;
        }
        while (end > start && isSpace(para[end - 1])) --end;
        out->push_back(para.substr(start, end - start));
        while (resume < para.size() && isSpace(para[resume])) ++resume;
        start = resume;
    }
}

}  // namespace

TextLayout TextLayout::make(FontFace& face, const TextLayoutRequest& req) {
    TextLayout layout;
    const std::u32string all = utf8ToCodePoints(req.text);
    float wrapWidth = req.maxLineWidth > 0 ? req.maxLineWidth : 0.f;
    // The narrower of the two positive limits wins: a line limit of 200 with a box width of 150
    // wraps at 150, or 9600 in 1/64 pixels.
    if (req.box.width > 0 && (wrapWidth <= 0 || req.box.width < wrapWidth)) wrapWidth = req.box.width;
    const int64_t max26_6 = static_cast<int64_t>(std::floor(wrapWidth * 64.f));

    size_t begin = 0;
    while (true) {
        size_t nl = all.find(U'\n', begin);
        const std::u32string para = all.substr(begin, nl == std::u32string::npos ? std::u32string::npos : nl - begin);
        wrapParagraph(face, para, max26_6, &layout.lines);
        // Leaving the loop after wrapping, not before, means empty text yields one empty line and
        // a trailing newline adds one.
        if (nl == std::u32string::npos) break;
        begin = nl + 1;
    }
    for (const auto& line : layout.lines) {
        const float w = runWidth(face, line, 0, line.size()) / 64.f;
        layout.lineWidths.push_back(w);
        layout.textWidth = std::max(layout.textWidth, w);
    }
    const float lineHeight = face.getLineHeight();
    layout.textHeight = lineHeight * static_cast<float>(layout.lines.size());
    layout.size.width = req.box.width > 0 ? req.box.width : std::ceil(layout.textWidth);
    layout.size.height = req.box.height > 0 ? req.box.height : std::ceil(layout.textHeight);

    float top = 0.f;
    // In a box 100 high, text 60 high starts at 20 when centred and at 40 at the bottom. Text
    // taller than the box gives a negative top, so its first lines start above the box.
    if (req.vAlign == TextVAlignment::CENTER) top = (layout.size.height - layout.textHeight) / 2.f;
    else if (req.vAlign == TextVAlignment::BOTTOM) top = layout.size.height - layout.textHeight;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const std::u32string& line = layout.lines[li];
        float x = 0.f;
        if (req.hAlign == TextHAlignment::CENTER) x = (layout.size.width - layout.lineWidths[li]) / 2.f;
        else if (req.hAlign == TextHAlignment::RIGHT) x = layout.size.width - layout.lineWidths[li];
        const float baseline = top + face.getAscender() + lineHeight * static_cast<float>(li);
        int64_t pen = static_cast<int64_t>(std::lround(x * 64.f));
        unsigned prev = 0;
        for (char32_t cp : line) {
            const Glyph& g = face.glyph(cp);
            pen += face.kerning26_6(prev, g.index);
            // Kerning moves the pen before the glyph is placed and the advance moves it
            // afterwards, matching the order used for measuring.
            layout.glyphs.push_back({cp, pen / 64.f, baseline});
            pen += g.advance26_6;
            prev = g.index;
        }
    }
    return layout;
}

Image TextLayout::rasterize(FontFace& face) const {
    const int w = std::max(1, static_cast<int>(std::ceil(size.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(size.height)));
    // Sides beyond the image limit are cut, not scaled; glyph pixels past the cut are skipped
    // below.
    Image img(std::min(w, Image::kMaxSide), std::min(h, Image::kMaxSide));
    uint8_t* px = img.getData();
    const int iw = img.getWidth(), ih = img.getHeight();
    for (size_t i = 0; i < static_cast<size_t>(iw) * ih; ++i) {
        // Colour is white in every pixel, covered or not; the glyph loop writes only alpha.
        px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
    }
    for (const PlacedGlyph& pg : glyphs) {
        const Glyph& g = face.glyph(pg.codePoint);
        const int ox = static_cast<int>(std::lround(pg.penX)) + g.left;
        // The glyph's top is measured upwards from the baseline while rows count downwards, hence
        // the subtraction: baseline 20 and top 14 start at row 6.
        const int oy = static_cast<int>(std::lround(pg.baseline)) - g.top;
        for (int y = 0; y < g.height; ++y) {
            const int ty = oy + y;
            if (ty < 0 || ty >= ih) continue;
            for (int x = 0; x < g.width; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= iw) continue;
                uint8_t& a = px[(static_cast<size_t>(ty) * iw + tx) * 4 + 3];
                const uint8_t c = g.coverage[static_cast<size_t>(y) * g.width + x];
                // Keeping the larger coverage lets neighbouring glyph boxes overlap: a later
                // glyph's empty pixels do not erase an earlier one, and 200 followed by 90 stays
                // 200.
                if (c > a) a = c;
            }
        }
    }
    return img;
}

}  // namespace engine
