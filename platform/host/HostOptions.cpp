/*
 * Turns the host's argument list into HostOptions, from left to right. Flags set a field directly;
 * options with a value take the next argument through the value lambda, and numbers are checked by
 * the parse helpers before they are stored. The first argument that does not fit ends the parse
 * with an error text, while fields set before it keep their new values. A repeated option replaces
 * the earlier value, except --screenshot-at, which adds one more picture.
 */
#include "platform/host/HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// Accepts what strtod does, so 1e2 gives 100, but the whole text must be used up: 5s is refused.
// out changes only on success.
bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // strtod also reads inf and nan without setting errno, and a NaN would pass both range
    // comparisons below.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    if (value < 0.0 || value > HostOptionsParser::kMaxSeconds) return false;
    out = value;
    return true;
}

bool parseSeed(const std::string& text, uint32_t& out) {
    // strtoull would accept a leading minus and negate the value as unsigned, so a sign in first
    // place is refused.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    // Parsed in a wider type so that 4294967296 is caught by the range check instead of wrapping
    // to 0.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value > UINT32_MAX) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

bool parseScreenshot(const std::string& text, ScreenshotAt& out) {
    // The first colon splits the text, so the file name may hold more of them: 2.5:a:b.png gives
    // 2.5 and a:b.png.
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    if (!parseSeconds(text.substr(0, colon), out.at)) return false;
    out.file = text.substr(colon + 1);
    return true;
}

}  // namespace

const char* HostOptionsParser::usage() {
    return "usage: lumakisa [--headless] [--no-java] [--assets DIR] [--data DIR] [--seconds S] [--fast]\n"
           "                [--script FILE] [--screenshot-at T:FILE.png]... [--seed N] [--trace FILE]\n"
           "                [--library FILE] [--jar FILE]\n"
           "Runs liblumakisa.so as the device does, stepping the director at 60 Hz of engine time.\n"
           "Script lines (T in engine seconds, X Y in design units):\n"
           "  T tap X Y | T down ID X Y | T move ID X Y | T up ID X Y | T key back | T pause | T resume\n";
}

std::string HostOptionsParser::parse(const std::vector<std::string>& args, HostOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            // Moves the loop's own index, so the next pass starts after the value.
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-java") {
            options.java = false;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only noted: parsing goes on, and a later mistake still answers an error.
            options.help = true;
        } else if (arg == "--assets" || arg == "--data" || arg == "--script" || arg == "--trace" ||
                   arg == "--library" || arg == "--jar") {
            // An empty path is refused because an empty field means that the option was not given.
            if (!value(text) || text.empty()) return arg + " needs a path";
            if (arg == "--assets") options.assets = text;
            else if (arg == "--data") options.data = text;
            else if (arg == "--script") options.script = text;
            else if (arg == "--trace") options.trace = text;
            else if (arg == "--library") options.library = text;
            else options.jar = text;
        } else if (arg == "--seconds") {
            // The 86400 in the message is kMaxSeconds, 24 * 3600, written out; the two must change
            // together.
            if (!value(text) || !parseSeconds(text, options.seconds))
                return "--seconds needs a number of seconds from 0 to 86400";
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!value(text) || !parseSeed(text, seed)) return "--seed needs a whole number from 0 to 4294967295";
            options.seed = seed;
        } else if (arg == "--screenshot-at") {
            ScreenshotAt shot;
            if (!value(text) || !parseScreenshot(text, shot)) return "--screenshot-at needs T:FILE.png";
            options.screenshots.push_back(shot);
        } else {
            return "unknown option " + arg;
        }
    }
    return {};
}
