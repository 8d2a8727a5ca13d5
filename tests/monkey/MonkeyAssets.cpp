/*
 * Builds the folder of pictures a monkey run works on, starting from what RoadAssets writes and
 * then thinning it out or growing it. Growing is a loop: runs report the paths they missed,
 * fillIn() writes plain pictures there, and the next runs can get further. The folder on disk is
 * the only state passed from round to round. prepare() deletes its own folder for the kind before
 * it starts, so nothing is left from an earlier call.
 */
#include "tests/monkey/MonkeyAssets.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/engine/render/Image.h"
#include "tests/monkey/MonkeyFarm.h"
#include "tools/road/RoadAssets.h"

namespace fs = std::filesystem;

namespace {

// fillIn() depends on the closing slash, both to join a relative name and to test the prefix:
// without it "/tmp/a" would also match "/tmp/ab/x.png".
std::string folder(const fs::path& path) {
    std::error_code ignored;
    std::string full = fs::absolute(path, ignored).lexically_normal().string();
    if (full.empty() || full.back() != '/') full += '/';
    return full;
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Backgrounds fill the screen; panels are wide; the rest are buttons and objects.
void guessSize(const std::string& name, int& width, int& height) {
    // The length test comes first because size() - 4 would wrap around for a shorter name.
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    // The order of the cases decides when a name fits several: one with both "Panel" and
    // "Background" gets the full screen size.
    if (jpeg || contains(name, "Background") || contains(name, "/BG")) {
        width = 1024;
        height = 768;
    } else if (contains(name, "Panel")) {
        width = 600;
        height = 300;
    } else if (contains(name, "Button")) {
        width = 110;
        height = 100;
    } else {
        width = 140;
        height = 120;
    }
}

bool writePicture(const fs::path& file) {
    int width = 0, height = 0;
    guessSize(file.string(), width, height);
    engine::Image image(width, height);
    uint8_t* p = image.getData();
    // The colour comes from the full path, so a file gets the same colour each time it is written
    // to the same place, and different pictures are usually easy to tell apart.
    uint32_t hash = 2166136261u;
    for (char c : file.string()) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    for (size_t i = 0; i + 3 < image.getDataLen(); i += 4) {
        p[i] = static_cast<uint8_t>(hash);
        p[i + 1] = static_cast<uint8_t>(hash >> 8);
        p[i + 2] = static_cast<uint8_t>(hash >> 16);
        p[i + 3] = 255;
    }
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return file.extension() == ".jpg" ? image.saveToJpeg(file.string()) : image.saveToPng(file.string());
}

std::string learn(const fs::path& root, const std::string& scratch) {
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        std::set<std::string> missing;
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            FarmOptions o;
            // Rounds are ten apart and seeds run from 1 to 3, so no two runs share a number: round
            // 2 with seed 3 gives 1023.
            o.seed = 1000 + static_cast<uint32_t>(round) * 10 + seed;
            o.assets = folder(root);
            o.scratch = scratch + "/learning";
            o.seconds = 300.0;
            o.mayKill = false;
            const FarmResult r = MonkeyFarm::run(o);
            missing.insert(r.missingPaths.begin(), r.missingPaths.end());
        }
        // A round that adds no picture ends the learning early; otherwise it stops after six
        // rounds, 18 runs in all.
        if (MonkeyAssets::fillIn(folder(root), missing) == 0) break;
    }
    std::error_code ignored;
    fs::remove_all(scratch + "/learning", ignored);
    return folder(root);
}

}  // namespace

int MonkeyAssets::fillIn(const std::string& root, const std::set<std::string>& missing) {
    int written = 0;
    for (const std::string& logged : missing) {
        std::error_code ignored;
        // Logged below the assets root, or as a full path.
        const std::string path = logged.empty() || logged[0] != '/' ? root + logged : logged;
        // Nothing is written outside the root or over an existing picture. Paths containing ".."
        // are skipped because they could pass the prefix test and still lead out of the folder.
        if (path.rfind(root, 0) != 0 || path.find("..") != std::string::npos || fs::exists(path, ignored)) continue;
        const std::string ext = fs::path(path).extension().string();
        if (ext != ".png" && ext != ".jpg") continue;
        if (writePicture(path)) ++written;
    }
    return written;
}

std::string MonkeyAssets::prepare(const std::string& kind, const std::string& scratch) {
    std::error_code ignored;
    // Any other text must name an existing directory, which is used in place and never cleared.
    if (kind != "road" && kind != "menu" && kind != "empty" && kind != "learned" && kind != "sparse") return fs::is_directory(kind, ignored) ? folder(kind) : "";
    const fs::path root = fs::path(scratch) / ("assets-" + kind);
    fs::remove_all(root, ignored);
    fs::create_directories(root, ignored);
    if (kind == "empty") return folder(root);
    if (!RoadAssets::write(root.string())) return "";
    if (kind == "learned") return learn(root, scratch);
    if (kind == "sparse") {
        learn(root, scratch);
        // Which pictures go is fixed by their names, so runs can be compared.
        std::vector<fs::path> out;
        for (const auto& entry : fs::recursive_directory_iterator(root / "gfx", ignored)) {
            const std::string name = entry.path().string();
            uint32_t hash = 2166136261u;
            // Only the part below the root is hashed, so the same pictures go whatever the scratch
            // folder is called.
            for (char c : name.substr(root.string().size())) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
            if (entry.is_regular_file(ignored) && hash % 3 == 0) out.push_back(entry.path());
        }
        // Removed only after the walk has ended, because deleting entries during it could disturb
        // the iterator.
        for (const fs::path& p : out) fs::remove(p, ignored);
        return folder(root);
    }
    if (kind == "menu") {
        for (const char* picture : {"ButtonHome.png", "ButtonPrev.png", "ButtonNext.png", "ButtonVoiceOn.png",
                                    "ButtonVoiceOff.png", "PanelTeks.png"})
            fs::remove(root / "gfx" / picture, ignored);
        fs::remove_all(root / "gfx" / "SceneRead1", ignored);
    }
    return folder(root);
}
