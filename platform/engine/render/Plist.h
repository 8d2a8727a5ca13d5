#pragma once
// Property lists (the XML form used by sprite sheets and particle files),
// read with pugixml into a small value tree.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/Types.h"

namespace engine {

struct PlistValue {
    enum class Type { NONE, DICT, ARRAY, STRING, INTEGER, REAL, BOOLEAN };

    Type type = Type::NONE;
    std::string text;  // string, or the number's text
    double number = 0;
    bool boolean = false;
    std::vector<std::pair<std::string, PlistValue>> dict;  // in document order
    std::vector<PlistValue> array;

    // Dictionary member, or null (also when this is no dictionary).
    const PlistValue* find(const std::string& key) const;
    // Numbers, numeric strings and booleans as a number; `fallback` otherwise.
    double asNumber(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString() const;

    static bool parse(const std::string& xml, PlistValue* out);
    // Asset names resolve through FileUtils; false when missing or malformed.
    static bool parseFile(const std::string& path, PlistValue* out);
};

// "{x,y}" and "{{x,y},{w,h}}" as found in sheet files; false when malformed.
bool parsePlistPoint(const std::string& text, Vec2* out);
bool parsePlistSize(const std::string& text, Size* out);
bool parsePlistRect(const std::string& text, Rect* out);

}  // namespace engine
