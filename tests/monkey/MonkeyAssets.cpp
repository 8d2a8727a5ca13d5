#include "tests/monkey/MonkeyAssets.h"

#include <filesystem>
#include <system_error>

#include "tools/road/RoadAssets.h"

namespace fs = std::filesystem;

namespace {

std::string folder(const fs::path& path) {
    std::error_code ignored;
    std::string full = fs::absolute(path, ignored).lexically_normal().string();
    if (full.empty() || full.back() != '/') full += '/';
    return full;
}

}  // namespace

std::string MonkeyAssets::prepare(const std::string& kind, const std::string& scratch) {
    std::error_code ignored;
    if (kind != "road" && kind != "menu" && kind != "empty") return fs::is_directory(kind, ignored) ? folder(kind) : "";
    const fs::path root = fs::path(scratch) / ("assets-" + kind);
    fs::remove_all(root, ignored);
    fs::create_directories(root, ignored);
    if (kind == "empty") return folder(root);
    if (!RoadAssets::write(root.string())) return "";
    if (kind == "menu") {
        for (const char* picture : {"ButtonHome.png", "ButtonPrev.png", "ButtonNext.png", "ButtonVoiceOn.png",
                                    "ButtonVoiceOff.png", "PanelTeks.png"})
            fs::remove(root / "gfx" / picture, ignored);
        fs::remove_all(root / "gfx" / "SceneRead1", ignored);
    }
    return folder(root);
}
