#include "platform/engine/base/Utf8.h"

namespace engine {
namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Allowed range of the second byte: it excludes overlong forms, surrogates
// and code points above U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    else if (lead == 0xED) high = 0x9F;
    else if (lead == 0xF0) low = 0x90;
    else if (lead == 0xF4) high = 0x8F;
    return second >= low && second <= high;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t decodeUtf8(std::string_view in, size_t& pos) {
    const auto lead = static_cast<unsigned char>(in[pos]);
    const int length = sequenceLength(lead);
    if (length == 1) { ++pos; return lead; }
    if (length == 0) { ++pos; return kUnicodeReplacement; }
    char32_t cp = lead & (0xFF >> (length + 1));
    size_t i = 1;
    for (; i < static_cast<size_t>(length); ++i) {
        if (pos + i >= in.size()) break;
        const auto byte = static_cast<unsigned char>(in[pos + i]);
        const bool fits = i == 1 ? secondByteFits(lead, byte) : isContinuation(byte);
        if (!fits) break;
        cp = (cp << 6) | (byte & 0x3F);
    }
    pos += i;
    return i == static_cast<size_t>(length) ? cp : kUnicodeReplacement;
}

std::u32string utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) out.push_back(decodeUtf8(text, pos));
    return out;
}

}  // namespace engine
