/*
 * Resolves a font name to a full path, reads that file's bytes and opens a FreeType face on them
 * for the size asked for. Faces are kept by path and size, bytes by path, so a second size of one
 * font reuses the bytes already read. Each face also holds its own share of those bytes, which is
 * why purge can empty both maps while a label still draws with a face.
 */
#include "platform/engine/render/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"

namespace engine {

FontCache* FontCache::getInstance() {
    static FontCache* instance = new FontCache();  // lives as long as the faces it made
    return instance;
}

FontCache::FontCache() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        log("FontCache: FreeType could not start");
        lib = nullptr;
    }
    _library = lib;
}

FontCache::~FontCache() = default;

std::shared_ptr<FontFace> FontCache::getFace(const std::string& fontFile, float size) {
    // Written as a negation so that NaN is turned away too.
    if (!_library || fontFile.empty() || !(size > 0.f) || size > 4096.f) return nullptr;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (fullPath.empty()) return nullptr;
    // FreeType takes sizes in 1/64 steps, and sizes that round to the same step share a face: 12.5
    // and 12.501 both give 800. The shared face reports the size it was first made with.
    const long size26_6 = std::lround(size * 64.f);
    auto key = std::make_pair(fullPath, size26_6);
    auto found = _faces.find(key);
    if (found != _faces.end()) return found->second;

    // This lookup inserts an empty entry, so a failed read has to erase it again.
    auto& data = _files[fullPath];
    if (!data) {
        auto bytes = std::make_shared<std::vector<uint8_t>>(FileUtils::getInstance()->getDataFromFile(fullPath));
        if (bytes->empty()) {
            _files.erase(fullPath);
            return nullptr;
        }
        data = bytes;
    }
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(static_cast<FT_Library>(_library), data->data(),
                           static_cast<FT_Long>(data->size()), 0, &face) != 0) {
        _files.erase(fullPath);
        return nullptr;
    }
    // At 72 dpi one point is one pixel; the zero width means the same as the height.
    if (!FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, size26_6, 72, 72) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::shared_ptr<FontFace> result(new FontFace());
    result->_face = face;
    result->_data = data;
    result->_path = fullPath;
    result->_size = size;
    result->_ascender = face->size->metrics.ascender / 64.f;
    result->_descender = face->size->metrics.descender / 64.f;
    result->_lineHeight = face->size->metrics.height / 64.f;
    result->_hasKerning = FT_HAS_KERNING(face);
    _faces[key] = result;
    return result;
}

std::shared_ptr<FontFace> FontCache::getSystemFace(const std::string& fontName, float size) {
    if (!fontName.empty()) {
        const std::string full = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (!full.empty()) {
            // A file that exists but cannot be opened as a font falls through to the settings'
            // font.
            if (auto face = getFace(full, size)) return face;
        }
    }
    return getFace(_settings.systemFontPath, size);
}

void FontCache::purge() {
    _faces.clear();
    _files.clear();
}

void FontCache::resetForTests() {
    purge();
    _settings = FontSettings();
}

}  // namespace engine
