#pragma once
// The host's command line:
//   lumakisa [--headless] [--no-java] [--assets DIR] [--data DIR] [--seconds S]
//            [--fast] [--script FILE] [--screenshot-at T:FILE.png]... [--seed N]
//            [--trace FILE] [--library FILE] [--jar FILE]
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
    bool headless = true;  // the only mode so far
    bool java = true;      // false: the library runs without a JVM
    bool fast = false;     // no waiting on the wall clock
    std::string assets;    // empty: the engine's default
    std::string data;      // empty: the engine's default
    double seconds = 30.0;
    std::string script;
    std::vector<ScreenshotAt> screenshots;  // in the order given
    std::optional<uint32_t> seed;
    std::string trace;
    std::string library;  // empty: liblumakisa.so beside the host
    std::string jar;      // empty: the Java stand-in of this build
    bool help = false;
};

class HostOptionsParser {
public:
    // Fills `options`; answers an error text ("" when the line is sound).
    static std::string parse(const std::vector<std::string>& args, HostOptions& options);
    static const char* usage();

    static constexpr double kMaxSeconds = 24.0 * 3600.0;
};
