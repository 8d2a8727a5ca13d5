/*
 * Fills a folder with plain-coloured pictures and generated Ogg sounds under fixed names.
 * RoadAssets::write goes through the tables and hands each entry to writePicture or writeSound,
 * which make the folders they need and report failure by their result. Entries do not depend on
 * one another, and a picture's colour follows from its path alone, so writing again gives the same
 * colours.
 */
#include "tools/road/RoadAssets.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/render/Image.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace fs = std::filesystem;

namespace {

// The format is not stored: it follows from the ending of `path`, JPEG for ".jpg" and PNG for
// anything else.
struct Picture {
    const char* path;  // below the root
    int width;
    int height;
};

// Sizes are in pixels. Each path should appear once, since a later row would overwrite the file of
// an earlier one.
const Picture kPictures[] = {
    // The splash.
    {"gfx/SplashBackground.jpg", 1024, 768}, {"gfx/LogoTavio.png", 90, 70}, {"gfx/SplashTitle.png", 500, 160},
    {"gfx/SplashNilo.png", 260, 300}, {"gfx/SplashBar.png", 600, 40}, {"gfx/SplashBarFull.png", 580, 28},
    {"gfx/SplashStar.png", 16, 16}, {"gfx/SplashTavioLab.jpg", 1024, 768},
    // The main menu and its choosers.
    {"gfx/BackgroundMenu.jpg", 1024, 768}, {"gfx/Chara1.png", 200, 250}, {"gfx/Title.png", 500, 200},
    {"gfx/ButtonBermain.png", 200, 100}, {"gfx/ButtonCerita.png", 200, 100}, {"gfx/LogoNilo.png", 100, 80},
    {"gfx/ButtonKhususOrangTua.png", 120, 80}, {"gfx/ButtonMusicOn.png", 100, 100},
    {"gfx/ButtonMusicOff.png", 100, 100}, {"gfx/BackgroundNotif.jpg", 1024, 768},
    {"gfx/PanelDialog.png", 800, 500}, {"gfx/PanelButtonSetting.png", 600, 100}, {"gfx/TeksReview.png", 600, 100},
    {"gfx/ButtonClose.png", 80, 80}, {"gfx/ButtonReview.png", 200, 80}, {"gfx/ButtonKeluar.png", 150, 80},
    {"gfx/PanelPilihHalaman.png", 1000, 700}, {"gfx/TitlePilihPermainan.png", 400, 80},
    {"gfx/ButtonPermainan1.png", 250, 300}, {"gfx/ButtonPermainan2.png", 250, 300},
    {"gfx/ButtonPermainan3.png", 250, 300}, {"gfx/TitlePilihHalaman.png", 400, 80},
    {"gfx/GlowPreviewScene.png", 260, 200}, {"gfx/ButtonOtomatis.png", 300, 90},
    {"gfx/ButtonBacaSendiri.png", 300, 90}, {"gfx/PreviewScene1.png", 240, 150},
    {"gfx/PreviewScene2.png", 240, 150}, {"gfx/PreviewScene3.png", 240, 150}, {"gfx/PreviewScene4.png", 240, 150},
    {"gfx/PreviewScene5.png", 240, 150}, {"gfx/PreviewScene6.png", 240, 150}, {"gfx/PreviewScene7.png", 240, 150},
    {"gfx/PreviewScene8.png", 240, 150}, {"internal/MoreApps/ButtonMore.png", 150, 150},
    {"internal/MoreApps/IconMore1.png", 120, 120}, {"internal/MoreApps/IconMore2.png", 120, 120},
    {"internal/MoreApps/IconMore3.png", 120, 120}, {"internal/MoreApps/IconMore4.png", 120, 120},
    {"internal/AdColor.png", 40, 40},
    // The story frame and page 1's background.
    {"gfx/ButtonHome.png", 80, 80}, {"gfx/ButtonPrev.png", 90, 80}, {"gfx/ButtonNext.png", 90, 80},
    {"gfx/ButtonVoiceOn.png", 80, 80}, {"gfx/ButtonVoiceOff.png", 80, 80}, {"gfx/PanelTeks.png", 1000, 140},
    {"gfx/SceneRead1/BGScene1.jpg", 1024, 768}, {"gfx/SceneRead1/Burung.png", 150, 63},
};

// Names carry no ending, because writeSound adds ".ogg"; one written here would be doubled. All of
// these get kSoundSeconds.
const char* const kSounds[] = {
    "sfx/taviolab", "sfx/splash_nilo", "sfx/splash_star", "sfx/touch", "sfx/title", "sfx/title_pilih_bermain",
    "sfx/Shared/03Tito", "sfx/Shared/BS01", "sfx/Shared/01Tito", "sfx/Shared/01Bolin", "sfx/Shared/01Dika",
    "sfx/Shared/01Burung1", "sfx/Shared/01Burung2", "sfx/Shared/01Mangga1", "sfx/Shared/01Mangga2",
    "sfx/Shared/01Ayam", "sfx/Shared/01Cacing1", "sfx/Shared/01Cacing2", "sfx/Shared/01Layangan",
};

// Kept apart from kSounds because these clips are written with a length of their own,
// kNarrationSeconds.
const char* const kNarration[] = {"sfx/vid01a", "sfx/vid01b", "sfx/vid01badd", "sfx/vid01c", "sfx/vid01d"};

constexpr double kSoundSeconds = 0.3;
constexpr double kThemeSeconds = 5.0;

// The length test must come first: sizes are unsigned, so 3 - 4 would wrap to a huge position and
// make compare throw. Case matters, so ".JPG" does not match ".jpg".
bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// A colour of its own for each picture, so a screenshot tells them apart.
void fill(engine::Image& image, const std::string& name) {
    uint32_t hash = 2166136261u;
    // The cast keeps characters above 127 from being sign-extended, which would make the hash
    // depend on whether char is signed. The product wraps at 32 bits, which is well defined for
    // unsigned numbers.
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    uint8_t* p = image.getData();
    // Steps by whole pixels of four bytes. Testing i + 3 keeps the last write inside the buffer
    // and ends the loop at once when it is empty.
    for (size_t i = 0; i + 3 < image.getDataLen(); i += 4) {
        // Each channel takes seven bits of its own from the hash and lands between 64 and 191, so
        // no picture is close to black or white. A low byte of 0xff gives 64 + 127 = 191.
        p[i] = static_cast<uint8_t>(64 + (hash & 0x7f));
        p[i + 1] = static_cast<uint8_t>(64 + ((hash >> 8) & 0x7f));
        p[i + 2] = static_cast<uint8_t>(64 + ((hash >> 16) & 0x7f));
        // Full opacity, so a picture shows as a solid rectangle.
        p[i + 3] = 255;
    }
}

// Saves one picture at the table's size and returns whether the save succeeded.
bool writePicture(const fs::path& root, const Picture& picture) {
    const fs::path full = root / picture.path;
    // An error in making the folder is not reported here; it shows when the file cannot be saved.
    // A folder that already exists is no error.
    std::error_code ignored;
    fs::create_directories(full.parent_path(), ignored);
    engine::Image image(picture.width, picture.height);
    fill(image, picture.path);
    return endsWith(picture.path, ".jpg") ? image.saveToJpeg(full.string()) : image.saveToPng(full.string());
}

// The name may contain folders, which are created as needed, and an older file of the same name is
// replaced.
bool writeSound(const fs::path& root, const std::string& name, double seconds) {
    const fs::path full = root / (name + ".ogg");
    std::error_code ignored;
    fs::create_directories(full.parent_path(), ignored);
    const std::vector<uint8_t> bytes = lktest::makeOgg(seconds);
    // Binary mode matters, since text mode may translate line-end bytes on some platforms and
    // spoil the Ogg data.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open also fails the write, so this one test covers both.
    return static_cast<bool>(out);
}

}  // namespace

// Returns true only if every file was written. Files already in the folder that are not in the
// tables stay as they are.
bool RoadAssets::write(const std::string& rootPath) {
    const fs::path root(rootPath);
    bool ok = true;
    // The call stands left of `&& ok` on purpose: the other way round, the first failure would
    // short-circuit and leave all later files unwritten.
    for (const Picture& picture : kPictures) ok = writePicture(root, picture) && ok;
    for (const char* sound : kSounds) ok = writeSound(root, sound, kSoundSeconds) && ok;
    for (const char* clip : kNarration) ok = writeSound(root, clip, kNarrationSeconds) && ok;
    // The theme is written by itself because it alone has this length.
    ok = writeSound(root, "sfx/theme", kThemeSeconds) && ok;
    return ok;
}
