#include "platform/engine/base/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

// Each ill-formed part (the longest start of a sequence that could have been
// valid) becomes one U+FFFD; what follows it is decoded as usual.
TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case { const char* what; std::string in; std::u32string out; };
    const Case cases[] = {
        {"ascii", "Tito", U"Tito"},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", U"\u00E9\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
        {"truncated at end", "a\xE2\x82", U"a\uFFFD"},
        {"truncated before ascii", "\xF0\x9F" "A", U"\uFFFD" "A"},
        {"overlong two bytes", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"never a lead byte", "\xF5\xFF", U"\uFFFD\uFFFD"},
        {"lead then lead", "\xC3\xC3\xA9", U"\uFFFD\u00E9"},
        {"embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToCodePoints(c.in), c.out) << c.what;
}
