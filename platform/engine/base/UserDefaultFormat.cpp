/*
 * Converts the settings map to and from a checked text: a header line, one line per entry with
 * escaped key, tab and escaped value, and a closing line with entry count and CRC-32. Escaping
 * keeps raw tabs and newlines out of the fields, so decode() can split on them before it
 * unescapes.
 */
#include "platform/engine/base/UserDefaultFormat.h"

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <zlib.h>

namespace engine {
namespace {

const char kHeader[] = "LKUD 1\n";

unsigned long crcOf(const std::string& text) {
    // The inner call with a null buffer returns zlib's starting value for the checksum.
    return crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()),
                 static_cast<uInt>(text.size()));
}

std::string closingLine(size_t count, unsigned long crc) {
    char line[64];
    // decode() compares this line as text, so a change of padding or letter case would make
    // existing files fail.
    std::snprintf(line, sizeof line, "END %zu %08lx\n", count, crc);
    return line;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Steps over the newline, so a final one adds no empty line: "a\nb\n" gives two lines.
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string UserDefaultFormat::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, because bytes from 0x80 up could be negative as plain char and pass the < 0x20
    // test; UTF-8 text is copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

bool UserDefaultFormat::unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text is rejected.
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // Here i is on the x: "\x1f" has size 4 and passes with i = 1, "\x1" has size 3
                // and fails.
                if (i + 2 >= text.size()) return false;
                int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

std::string UserDefaultFormat::encode(const std::map<std::string, std::string>& entries) {
    std::string body = kHeader;
    for (const auto& [key, value] : entries) body += escape(key) + '\t' + escape(value) + '\n';
    // The checksum covers the header and the entries, but not the closing line itself.
    return body + closingLine(entries.size(), crcOf(body));
}

bool UserDefaultFormat::decode(const std::string& text, std::map<std::string, std::string>& entries) {
    if (text.empty() || text.back() != '\n') return false;
    // Starts before the final newline to find where the closing line begins. For a lone newline
    // the position wraps to the maximum, index 0 is found, and the header test rejects the text.
    size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string::npos) return false;
    std::string body = text.substr(0, lastStart + 1);
    std::vector<std::string> lines = splitLines(body);
    if (lines.empty() || lines[0] + '\n' != kHeader) return false;
    std::map<std::string, std::string> parsed;
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t tab = lines[i].find('\t');
        std::string key, value;
        // A repeated key makes emplace() fail, and with it the whole text.
        if (tab == std::string::npos || !unescape(lines[i].substr(0, tab), key) ||
            !unescape(lines[i].substr(tab + 1), value) || !parsed.emplace(key, value).second)
            return false;
    }
    if (text.substr(lastStart + 1) != closingLine(parsed.size(), crcOf(body))) return false;
    // Swapped in last, so a failed decode leaves the caller's map as it was.
    entries.swap(parsed);
    return true;
}

}  // namespace engine
