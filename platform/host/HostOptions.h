#pragma once
// The host's command line:
//   lumakisa [--headless | --window] [--jvm | --no-java] [--assets DIR] [--data DIR]
//            [--seconds S] [--fast] [--script FILE] [--screenshot-at T:FILE.png]...
//            [--seed N] [--trace FILE] [--library FILE] [--jar FILE]
//            [--record FILE.y4m] [--screenshot-every S:FILE.png]
//            [--window-shot-at T:FILE.png]... [--offline] [--mute]
// Times are engine seconds. Relative paths are taken from the working folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScreenshotAt {
    double at = 0.0;
    std::string file;
};

struct HostOptions {
    bool headless = true;  // false: a window (--window)
    bool java = true;      // false: the library runs without a JVM
    bool fast = false;     // no waiting on the wall clock
    std::string assets;    // empty: the engine's default
    std::string data;      // empty: the engine's default
    double seconds = 30.0;
    bool secondsGiven = false;  // a window runs until closed unless given
    std::string script;
    std::vector<ScreenshotAt> screenshots;  // in the order given
    std::optional<uint32_t> seed;
    std::string trace;
    std::string library;  // empty: liblumakisa.so beside the host
    std::string jar;      // empty: the Java stand-in of this build
    // Frames for a screen recording: a YUV4MPEG2 video at 30 frames a second
    // of engine time, and/or a PNG every `pictureEvery` engine seconds
    // (FILE-00000.png, FILE-00001.png, ...).
    std::string record;
    double pictureEvery = 0.0;
    std::string pictureFile;
    std::vector<ScreenshotAt> windowShots;  // what the window shows at T
    bool offline = false;  // a window's HTTP requests recorded, not sent (headless runs always are)
    bool mute = false;     // a window without the speaker
    bool help = false;
};

class HostOptionsParser {
public:
    // Fills `options`; answers an error text ("" when the line is sound).
    static std::string parse(const std::vector<std::string>& args, HostOptions& options);
    static const char* usage();

    static constexpr double kMaxSeconds = 24.0 * 3600.0;
};
