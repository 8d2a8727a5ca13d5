#pragma once
// Lines of text laid out with one font face: wrapping inside a width,
// horizontal and vertical alignment inside a box, and the coverage picture
// the renderer draws (white, alpha = glyph coverage).
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"
#include "platform/engine/render/Image.h"

namespace engine {

class FontFace;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextLayoutRequest {
    std::string text;        // UTF-8
    float maxLineWidth = 0;  // 0: lines break only at '\n'
    Size box;                // zero width/height: the text's own width/height
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

struct PlacedGlyph {
    char32_t codePoint;
    float penX;      // pen position, from the box's left edge
    float baseline;  // from the box's top edge, downwards
};

struct TextLayout {
    Size size;                     // the label's content size
    float textWidth = 0;           // widest line
    float textHeight = 0;          // lines x line height
    std::vector<std::u32string> lines;
    std::vector<float> lineWidths;
    std::vector<PlacedGlyph> glyphs;

    static TextLayout make(FontFace& face, const TextLayoutRequest& request);
    // The coverage picture, of the layout's size rounded up (at least 1 x 1).
    Image rasterize(FontFace& face) const;
};

}  // namespace engine
