#pragma once
// One TrueType face at one pixel size (1 design unit = 1 pixel), with its
// rendered glyphs cached. Made and shared by FontCache.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    int width = 0, height = 0;    // coverage bitmap size
    int left = 0, top = 0;        // bitmap offset from the pen, y up
    int32_t advance26_6 = 0;      // pen advance in 1/64 pixels
    unsigned index = 0;           // glyph index, for kerning
    std::vector<uint8_t> coverage;  // width * height, 0..255
};

class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float getSize() const { return _size; }
    float getAscender() const { return _ascender; }
    float getDescender() const { return _descender; }  // negative below the baseline
    float getLineHeight() const { return _lineHeight; }
    const std::string& getPath() const { return _path; }

    // The glyph of a code point (the face's missing-glyph box when it has none).
    const Glyph& glyph(char32_t codePoint);
    // Kerning between two glyph indices in 1/64 pixels.
    int32_t kerning26_6(unsigned left, unsigned right) const;

private:
    friend class FontCache;
    FontFace() = default;

    void* _face = nullptr;  // FT_Face, kept opaque in this header
    std::shared_ptr<const std::vector<uint8_t>> _data;  // the font file, which FreeType reads in place
    std::string _path;
    float _size = 0.f;
    float _ascender = 0.f, _descender = 0.f, _lineHeight = 0.f;
    bool _hasKerning = false;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
