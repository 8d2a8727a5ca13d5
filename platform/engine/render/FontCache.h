#pragma once
// Opens TrueType font files once (through FileUtils, so asset names work)
// and hands out shared faces per (file, size).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/render/FontFace.h"

namespace engine {

struct FontSettings {
    // The font that system-font labels use when the name given is no font file.
    std::string systemFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class FontCache {
public:
    static FontCache* getInstance();

    FontSettings& settings() { return _settings; }

    // Null when the file is missing, is no font FreeType can read, or the
    // size is not positive.
    std::shared_ptr<FontFace> getFace(const std::string& fontFile, float size);
    // A face for a system-font label: the named file when it is one,
    // otherwise the system font of the settings.
    std::shared_ptr<FontFace> getSystemFace(const std::string& fontName, float size);

    // Forgets every face and file (faces still held by labels stay valid).
    void purge();
    void resetForTests();

private:
    FontCache();
    ~FontCache();

    FontSettings _settings;
    void* _library = nullptr;  // FT_Library
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> _files;
    std::map<std::pair<std::string, long>, std::shared_ptr<FontFace>> _faces;
};

}  // namespace engine
