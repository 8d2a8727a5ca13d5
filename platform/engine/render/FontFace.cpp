/*
 * Renders a glyph through FreeType the first time its code point is asked for and keeps the
 * metrics and coverage in a map, from which later calls are answered.
 */
#include "platform/engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

FontFace::~FontFace() {
    // This body runs before the members are destroyed, so the file bytes in _data still exist
    // while FreeType closes the face.
    if (_face) FT_Done_Face(static_cast<FT_Face>(_face));
}

const Glyph& FontFace::glyph(char32_t codePoint) {
    auto it = _glyphs.find(codePoint);
    if (it != _glyphs.end()) return it->second;
    // Stored before loading, so a failed load is remembered as a blank glyph without advance.
    // References into an unordered_map survive later inserts.
    Glyph& g = _glyphs[codePoint];
    FT_Face face = static_cast<FT_Face>(_face);
    g.index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, g.index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bmp = slot->bitmap;
    g.advance26_6 = static_cast<int32_t>(slot->advance.x);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // A space ends here with its advance set and no coverage.
    if (bmp.pixel_mode != FT_PIXEL_MODE_GRAY || bmp.width == 0 || bmp.rows == 0) return g;
    g.width = static_cast<int>(bmp.width);
    g.height = static_cast<int>(bmp.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        // A negative pitch means the bottom row comes first: with 3 rows and pitch -4, row 0 is
        // read from offset 8.
        const unsigned char* row = bmp.pitch >= 0 ? bmp.buffer + y * bmp.pitch
                                                  : bmp.buffer + (g.height - 1 - y) * -bmp.pitch;
        for (int x = 0; x < g.width; ++x) g.coverage[static_cast<size_t>(y) * g.width + x] = row[x];
    }
    return g;
}

int32_t FontFace::kerning26_6(unsigned left, unsigned right) const {
    // Index 0 is the missing glyph, which has no kerning pairs.
    if (!_hasKerning || left == 0 || right == 0) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(static_cast<FT_Face>(_face), left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return static_cast<int32_t>(delta.x);
}

}  // namespace engine
