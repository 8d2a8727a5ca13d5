#pragma once
// UTF-8 decoding shared by text layout and the Java bridge. It follows
// Unicode's table of well-formed byte sequences: overlong forms, surrogates,
// code points above U+10FFFF, stray continuation bytes and truncated
// sequences are ill-formed, and each ill-formed part (the longest prefix that
// could have begun a valid sequence, at least one byte) becomes one U+FFFD.
// No input is refused and nothing is read past the end.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kUnicodeReplacement = 0xFFFD;

// The code point at `pos` (which must be inside `text`); `pos` moves past it.
char32_t decodeUtf8(std::string_view text, size_t& pos);

std::u32string utf8ToCodePoints(std::string_view text);

}  // namespace engine
