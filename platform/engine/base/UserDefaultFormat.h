#pragma once
// The text form of the settings file: a header line, one escaped
// "key<TAB>value" line per entry, and a closing line with the entry count and
// the CRC-32 of everything before it, so truncation and damage are detected.
#include <map>
#include <string>

namespace engine {

class UserDefaultFormat {
public:
    static std::string encode(const std::map<std::string, std::string>& entries);
    // False (and `entries` untouched) when the text is not a whole, intact file.
    static bool decode(const std::string& text, std::map<std::string, std::string>& entries);

    static std::string escape(const std::string& text);
    static bool unescape(const std::string& text, std::string& out);
};

}  // namespace engine
