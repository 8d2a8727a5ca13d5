/*
 * Checks conversion between UTF-8 and UTF-16 against fixed tables and one long text. Well-formed
 * rows run in both directions, ill-formed ones in a single direction, since a replacement
 * character cannot be turned back into the input it stands for.
 */
#include "platform/jni/Utf16.h"

#include <gtest/gtest.h>

using engine::Utf16;

namespace {

struct Utf8Case {
    const char* name;
    // Both texts carry their own length because one row holds a zero byte: built from the literal
    // alone, "a\0b" would stop after the a.
    std::string utf8;
    std::u16string utf16;
};

// Well-formed texts survive both ways unchanged.
const Utf8Case kWellFormed[] = {
    {"empty", "", u""},
    {"ascii", "Tito", u"Tito"},
    {"two byte", "caf\xC3\xA9", u"caf\u00E9"},
    {"three byte", "\xE2\x82\xAC", u"\u20AC"},
    {"last of the BMP", "\xEF\xBF\xBF", u"\uFFFF"},
    {"supplementary", "\xF0\x9F\xAA\x81", u"\U0001FA81"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"mixed", "Layang \xE2\x80\x94 \xF0\x9F\xAA\x81!", u"Layang \u2014 \U0001FA81!"},
};

class Utf16WellFormed : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf16WellFormed, RoundTrips) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf16::fromUtf8(c.utf8), c.utf16);
    EXPECT_EQ(Utf16::toUtf8(c.utf16), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16WellFormed, ::testing::ValuesIn(kWellFormed),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names may hold only letters, digits and underscores, so "two
                             // byte" becomes "two_byte". The table's names must stay distinct
                             // after this.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Each ill-formed part becomes one U+FFFD; what follows it is kept.
TEST(Utf16, IllFormedUtf8BecomesReplacementCharacters) {
    // E2 82 is a valid beginning of a three-byte sequence and yields one mark as a whole. E0 80 is
    // not, so E0, 80 and AF yield one each.
    const struct {
        const char* why;
        std::string in;
        std::u16string out;
    } cases[] = {
        {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"truncated at the end", "a\xE2\x82", u"a\uFFFD"},
        {"truncated before ASCII", "\xF0\x9F" "A", u"\uFFFD" "A"},
        {"overlong two byte", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"never a lead byte", "\xF5\xFF", u"\uFFFD\uFFFD"},
        {"lead then lead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16::fromUtf8(c.in), c.out) << c.why;
}

// A high surrogate pairs only with the unit right after it: in D83E D83E DE81 the first is
// replaced and the other two still form U+1FA81.
TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
    const struct {
        const char* why;
        std::u16string in;
        std::string out;
    } cases[] = {
        {"high at the end", u"a\xD83E", "a\xEF\xBF\xBD"},
        {"low alone", std::u16string(u"\xDE81") + u"b", "\xEF\xBF\xBD" "b"},
        {"high then ASCII", std::u16string(u"\xD83E") + u"b", "\xEF\xBF\xBD" "b"},
        {"two highs then a low", u"\xD83E\xD83E\xDE81", "\xEF\xBF\xBD\xF0\x9F\xAA\x81"},
        {"low then high", u"\xDE81\xD83E", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16::toUtf8(c.in), c.out) << c.why;
}

TEST(Utf16, LongTextKeepsItsLength) {
    std::string big;
    for (int i = 0; i < 100000; ++i) big += "\xF0\x9F\xAA\x81";
    const std::u16string units = Utf16::fromUtf8(big);
    // Each character is a surrogate pair, so 100000 of them make 200000 units from 400000 bytes.
    EXPECT_EQ(units.size(), 200000u);
    EXPECT_EQ(Utf16::toUtf8(units), big);
}

}  // namespace
