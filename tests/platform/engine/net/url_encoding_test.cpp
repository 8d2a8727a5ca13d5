// Query values: unreserved characters stay, every other byte is %XX.
#include <gtest/gtest.h>

#include "platform/engine/net/UrlEncoding.h"

namespace {

TEST(UrlEncoding, UnreservedStayOthersArePercentEncoded) {
    struct Row { std::string in, out; };
    // A space becomes %20 and not "+", while a real "+" becomes %2B. The explicit length of 3
    // keeps the zero byte in the string, and bytes above 0x7F are encoded one by one, as in
    // %C3%A9.
    const Row rows[] = {
        {"", ""},
        {"a.b", "a.b"},
        {"com.taviolab.Lumakisa_2-x~", "com.taviolab.Lumakisa_2-x~"},
        {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef"},
        {"a b&c=d?e#f/g+h%", "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25"},
        {"\r\n", "%0D%0A"},
        {std::string("x\0y", 3), "x%00y"},
        {"\xC3\xA9\xFF", "%C3%A9%FF"},
    };
    for (const Row& row : rows) EXPECT_EQ(engine::percentEncode(row.in), row.out) << row.in;
}

}  // namespace
