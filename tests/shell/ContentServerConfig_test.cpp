// The content server's address and API key: build settings that are valid
// and reach nobody, run-time values that replace them, and what counts as
// configured.
#include <gtest/gtest.h>

#include <string>

#include "ContentServer.h"
#include "shell/ContentServerConfig.h"

namespace {

// Thirty-two lowercase hex digits, the form the key table accepts. Its bad rows are mostly one
// change away from this value, so each shows a single reason for refusal.
const std::string kKey = "0123456789abcdef0123456789abcdef";

class ContentServerConfigTest : public ::testing::Test {
protected:
    // The configuration is static and outlives a test. Without this reset an address or key set by
    // one test would still be there when the next compares against the build settings.
    void TearDown() override { ContentServerConfig::resetToBuildSettings(); }
};

TEST_F(ContentServerConfigTest, StartsAsTheBuildSettingsWhichNameAReservedHost) {
    EXPECT_EQ(ContentServerConfig::baseAddress(), LK_CONTENT_SERVER);
    EXPECT_EQ(ContentServerConfig::apiKey(), LK_API_KEY);
    EXPECT_TRUE(ContentServerConfig::isConfigured());
    const std::string address = LK_CONTENT_SERVER;
    const std::string invalid = ".invalid";
    // Compares the last eight characters, so the address has to end in the reserved suffix with no
    // port or path after it. It must also be at least eight characters long: the unsigned
    // subtraction would wrap for a shorter one and compare would throw.
    EXPECT_EQ(address.compare(address.size() - invalid.size(), invalid.size(), invalid), 0)
        << "a build without real values must reach nobody";
}

TEST_F(ContentServerConfigTest, AddressesThatCount) {
    struct Row { const char* address; bool valid; };
    const Row rows[] = {
        {"https://content.example.test", true},
        {"https://content.example.test:8443", true},
        {"https://content.example.test/base", true},
        {"https://content.example.test/base/", true},
        {"https://127.0.0.1:9", true},
        {"http://content.example.test", false},
        {"HTTPS://content.example.test", false},
        {"ftp://content.example.test", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443", false},
        {"https://host:", false},
        {"https://host:x", false},
        {"https://user@host", false},
        {"https://host/path?x=1", false},
        {"https://host/#frag", false},
        {"https://host/a b", false},
        {"https://host/%41", false},
        {"https://host\r\nX: y", false},
        {" https://host", false},
        {"", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ContentServerConfig::isValidBaseAddress(row.address), row.valid) << row.address;
        ContentServerConfig::setBaseAddress(row.address);
        // With a good key in place, isConfigured() can differ between rows only through the
        // address. The setter takes refused addresses too, which is why the check is asked again
        // afterwards.
        ContentServerConfig::setApiKey(kKey);
        EXPECT_EQ(ContentServerConfig::isConfigured(), row.valid) << row.address;
    }
}

TEST_F(ContentServerConfigTest, KeysThatCount) {
    struct Row { std::string key; bool valid; };
    // Length and alphabet are tested apart: substr(1) leaves 31 characters and the added "0" makes
    // 33, while the rows with "g", a blank or capitals keep 32. The row ending in '\0' also counts
    // 32, because std::string keeps the zero that a C string would stop at; hence the field's
    // type.
    const Row rows[] = {
        {kKey, true},
        {"ffffffffffffffffffffffffffffffff", true},
        {"0123456789ABCDEF0123456789abcdef", false},
        {kKey.substr(1), false},
        {kKey + "0", false},
        {"0123456789abcdef0123456789abcdeg", false},
        {"0123456789abcdef 123456789abcdef", false},
        {std::string(31, 'a') + '\0', false},
        {"", false},
    };
    ContentServerConfig::setBaseAddress("https://content.example.test");
    for (const Row& row : rows) {
        EXPECT_EQ(ContentServerConfig::isValidApiKey(row.key), row.valid) << row.key;
        ContentServerConfig::setApiKey(row.key);
        EXPECT_EQ(ContentServerConfig::isConfigured(), row.valid) << row.key;
    }
}

TEST_F(ContentServerConfigTest, OverridesReplaceOnlyWhatIsGiven) {
    ContentServerConfig::applyOverrides(nullptr, nullptr);
    EXPECT_EQ(ContentServerConfig::baseAddress(), LK_CONTENT_SERVER);
    EXPECT_EQ(ContentServerConfig::apiKey(), LK_API_KEY);
    ContentServerConfig::applyOverrides("https://content.example.test", nullptr);
    EXPECT_EQ(ContentServerConfig::baseAddress(), "https://content.example.test");
    EXPECT_EQ(ContentServerConfig::apiKey(), LK_API_KEY);
    // The address from the previous call stays in force, so the key alone makes isConfigured()
    // false below.
    ContentServerConfig::applyOverrides(nullptr, "not a key");
    EXPECT_EQ(ContentServerConfig::apiKey(), "not a key");
    EXPECT_FALSE(ContentServerConfig::isConfigured());  // a bad value is not replaced by the build's
    ContentServerConfig::resetToBuildSettings();
    EXPECT_EQ(ContentServerConfig::baseAddress(), LK_CONTENT_SERVER);
    EXPECT_EQ(ContentServerConfig::apiKey(), LK_API_KEY);
}

}  // namespace
