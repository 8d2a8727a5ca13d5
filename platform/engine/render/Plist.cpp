#include "platform/engine/render/Plist.h"

#include <pugixml.hpp>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "platform/engine/base/FileUtils.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;  // hostile nesting must not exhaust the stack

bool readValue(const pugi::xml_node& node, PlistValue* out, int depth);

bool readDict(const pugi::xml_node& node, PlistValue* out, int depth) {
    out->type = PlistValue::Type::DICT;
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string(child.name()) == "key") {
            key = child.text().get();
            haveKey = true;
            continue;
        }
        if (!haveKey) return false;
        PlistValue value;
        if (!readValue(child, &value, depth + 1)) return false;
        out->dict.emplace_back(key, std::move(value));
        haveKey = false;
    }
    return !haveKey;
}

bool readValue(const pugi::xml_node& node, PlistValue* out, int depth) {
    if (depth > kMaxDepth) return false;
    const std::string name = node.name();
    if (name == "dict") return readDict(node, out, depth);
    if (name == "array") {
        out->type = PlistValue::Type::ARRAY;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue value;
            if (!readValue(child, &value, depth + 1)) return false;
            out->array.push_back(std::move(value));
        }
        return true;
    }
    out->text = node.text().get();
    if (name == "string") {
        out->type = PlistValue::Type::STRING;
    } else if (name == "integer" || name == "real") {
        out->type = name == "integer" ? PlistValue::Type::INTEGER : PlistValue::Type::REAL;
        char* end = nullptr;
        out->number = std::strtod(out->text.c_str(), &end);
        if (!std::isfinite(out->number)) out->number = 0;
    } else if (name == "true" || name == "false") {
        out->type = PlistValue::Type::BOOLEAN;
        out->boolean = name == "true";
    } else {
        out->type = PlistValue::Type::STRING;  // data, date: kept as text
    }
    return true;
}

}  // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::DICT) return nullptr;
    for (const auto& entry : dict)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

double PlistValue::asNumber(double fallback) const {
    switch (type) {
        case Type::INTEGER:
        case Type::REAL: return number;
        case Type::BOOLEAN: return boolean ? 1 : 0;
        case Type::STRING: {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            return (end != text.c_str() && std::isfinite(v)) ? v : fallback;
        }
        default: return fallback;
    }
}

bool PlistValue::asBool(bool fallback) const {
    if (type == Type::BOOLEAN) return boolean;
    if (type == Type::INTEGER || type == Type::REAL) return number != 0;
    if (type == Type::STRING) return text == "true" || text == "1";
    return fallback;
}

std::string PlistValue::asString() const { return type == Type::BOOLEAN ? (boolean ? "true" : "false") : text; }

bool PlistValue::parse(const std::string& xml, PlistValue* out) {
    *out = PlistValue();
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node top = root ? root.first_child() : doc.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) return false;
    if (!readValue(top, out, 0)) {
        *out = PlistValue();
        return false;
    }
    return true;
}

bool PlistValue::parseFile(const std::string& path, PlistValue* out) {
    *out = PlistValue();
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return false;
    return parse(FileUtils::getInstance()->getStringFromFile(full), out);
}

namespace {

// Reads the numbers of a brace form, ignoring braces and blanks. They become
// floats, so larger ones make the form malformed.
bool numbersIn(const std::string& text, double* out, int wanted) {
    int count = 0;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v) || std::fabs(v) > FLT_MAX || count >= wanted) return false;
        out[count++] = v;
        p = end;
    }
    return count == wanted;
}

}  // namespace

bool parsePlistPoint(const std::string& text, Vec2* out) {
    double v[2];
    if (!numbersIn(text, v, 2)) return false;
    *out = Vec2(static_cast<float>(v[0]), static_cast<float>(v[1]));
    return true;
}

bool parsePlistSize(const std::string& text, Size* out) {
    double v[2];
    if (!numbersIn(text, v, 2)) return false;
    *out = Size(static_cast<float>(v[0]), static_cast<float>(v[1]));
    return true;
}

bool parsePlistRect(const std::string& text, Rect* out) {
    double v[4];
    if (!numbersIn(text, v, 4)) return false;
    *out = Rect(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                static_cast<float>(v[3]));
    return true;
}

}  // namespace engine
