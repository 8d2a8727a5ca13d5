#include "services/TavioUserData.h"

#include <climits>
#include <cfloat>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

#include "StoreSecrets.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/base/UserDefault.h"
#include "tests/platform/engine/base/TempDir.h"
#include "tests/platform/engine/base/ZipFixture.h"

using engine::FileUtils;
using engine::UserDefault;

namespace {

// Stored forms derive from the key; compare them without printing them.
#define EXPECT_SAME_QUIETLY(a, b) EXPECT_TRUE((a) == (b)) << "stored forms differ"

std::vector<uint8_t> keyBytes(size_t size, uint8_t start) {
    std::vector<uint8_t> out(size);
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>(1 + (start + i * 37) % 127);  // 1..127
    return out;
}

class TavioUserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        files->setAssetsRoot(tmp.file("assets"));
        files->setWritablePath(tmp.file("w"));
        makeFolder("assets/internal/data");
        UserDefault::getInstance()->resetForTests();
        TavioUserData::resetForTests();
        engine::RandomEngine::seed(7);
        first = keyBytes(150, 5);
        second = keyBytes(20, 90);
    }
    void TearDown() override {
        TavioUserData::resetForTests();
        UserDefault::getInstance()->resetForTests();
        files->resetForTests();
    }
    void makeFolder(const std::string& rel) {
        ASSERT_TRUE(files->createDirectory(tmp.file(rel)));
    }
    // Key files: a zip whose first entry's name sorts after the second's,
    // split in two at `cut`.
    void writeKeyFiles(const std::vector<lktest::ZipEntryDef>& entries, size_t cut = 37) {
        ASSERT_TRUE(lktest::writeZip(tmp.file("keys.zip"), entries));
        std::vector<uint8_t> zip = lktest::readFile(tmp.file("keys.zip"));
        cut = std::min(cut, zip.size());
        ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/aadt.tavio"),
                                      std::vector<uint8_t>(zip.begin(), zip.begin() + cut)));
        ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/abdt.tavio"),
                                      std::vector<uint8_t>(zip.begin() + cut, zip.end())));
    }
    void writeGoodKeyFiles() { writeKeyFiles({{"zz-first.bin", first, true}, {"aa-second.bin", second, false}}); }
    std::string fixtureKey() const {
        std::string key(second.begin(), second.begin() + 3);
        return key + std::string(first.begin(), first.begin() + 100);
    }
    std::map<std::string, std::string> raw() { return UserDefault::getInstance()->rawEntries(); }

    lktest::TempDir tmp;
    FileUtils* files = FileUtils::getInstance();
    std::vector<uint8_t> first, second;
};

// An independent reading of the stored form: numbers each closed by a letter.
struct StoredForm {
    std::vector<int> numbers;
    std::string letters;
};
StoredForm parseStored(const std::string& text) {
    StoredForm form;
    std::string number;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') {
            number += c;
            continue;
        }
        form.numbers.push_back(std::stoi(number));
        form.letters += c;
        number.clear();
    }
    return form;
}
std::vector<int> expectedNumbers(const std::string& text, const std::string& key) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) {
        int v = (static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(key[i % key.size()]));
        out.push_back(v >= 128 ? v - 256 : v);
    }
    return out;
}

class KeyModes : public TavioUserDataTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeyModes, EveryTypeRoundTrips) {
    if (GetParam()) writeGoodKeyFiles();
    TavioUserData::init();
    ASSERT_EQ(TavioUserData::usingRuntimeKey(), GetParam());
    const std::string strings[] = {"a", "Resources/", "/data/user/0/app/files/Resources/", std::string(250, 'x'),
                                   "mixed Case 123 !?~"};
    for (const std::string& s : strings) {
        TavioUserData::SaveStringData("s", s);
        EXPECT_EQ(TavioUserData::LoadStringData("s", "fb"), s);
    }
    for (int v : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        TavioUserData::SaveIntData("i", v);
        EXPECT_EQ(TavioUserData::LoadIntData("i", 7), v);
    }
    for (float v : {0.f, -1.5f, 3.25f, 1e6f, 0.000001f}) {
        TavioUserData::SaveFloatData("f", v);
        EXPECT_EQ(TavioUserData::LoadFloatData("f", 9.f), v);
    }
    for (bool v : {true, false}) {
        TavioUserData::SaveBoolData("b", v);
        EXPECT_EQ(TavioUserData::LoadBoolData("b", !v), v);
    }
    UserDefault::getInstance()->reloadForTests();
    EXPECT_EQ(TavioUserData::LoadStringData("s", ""), strings[4]);
    EXPECT_EQ(TavioUserData::LoadIntData("i", 0), INT_MIN);
    EXPECT_FALSE(TavioUserData::LoadBoolData("b", true));
    // Nothing is stored under the plain names.
    for (const char* plain : {"s", "i", "f", "b"}) EXPECT_EQ(raw().count(plain), 0u);
}
INSTANTIATE_TEST_SUITE_P(RuntimeAndFallback, KeyModes, ::testing::Bool());

TEST_F(TavioUserDataTest, StoredFormMatchesAnIndependentComputation) {
    writeGoodKeyFiles();
    TavioUserData::init();
    ASSERT_TRUE(TavioUserData::usingRuntimeKey());
    const std::string key = fixtureKey();
    TavioUserData::SaveStringData("resourcespath", "/sdcard/Resources/");
    TavioUserData::SaveIntData("level", -3);
    TavioUserData::SaveBoolData("assetLoaded", false);
    TavioUserData::SaveFloatData("volume", 0.5f);
    TavioUserData::SaveBoolData("on", true);
    // Longer than the 103-byte key: the key index wraps around.
    const std::string longText = std::string(90, 'q') + std::string(60, 'R');
    TavioUserData::SaveStringData("long", longText);
    struct Case {
        std::string name, text;
        bool isBool;
    } cases[] = {{"resourcespath", "/sdcard/Resources/", false}, {"level", "-3", false},
                 {"assetLoaded", "false", true}, {"volume", "0.500000", false}, {"on", "true", true},
                 {"long", longText, false}};
    const std::string allowed = std::string(LK_USERDATA_ALPHABET).substr(0, 41);
    auto entries = raw();
    ASSERT_EQ(entries.size(), 6u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Key form: the numbers, each closed by "O".
        std::string keyForm;
        for (int v : expectedNumbers(c.name, key)) keyForm += std::to_string(v) + "O";
        ASSERT_EQ(entries.count(keyForm), 1u);
        StoredForm value = parseStored(entries[keyForm]);
        std::string plain;
        for (size_t i = 0; i < value.numbers.size(); ++i)
            plain += static_cast<char>(value.numbers[i] ^ static_cast<unsigned char>(key[i % key.size()]));
        // A bool is the word, three letters drawn like the separators, and the word again.
        const size_t middle = c.isBool ? 3 : 0;
        const std::string expected = c.isBool ? c.text + plain.substr(c.text.size(), middle) + c.text : c.text;
        ASSERT_EQ(value.numbers.size(), expected.size());
        EXPECT_SAME_QUIETLY(value.numbers, expectedNumbers(expected, key));
        for (char letter : value.letters) EXPECT_NE(allowed.find(letter), std::string::npos);
        for (size_t i = c.text.size(); i < c.text.size() + middle; ++i)
            EXPECT_NE(allowed.find(plain[i]), std::string::npos);
        EXPECT_SAME_QUIETLY(TavioUserData::storedKeyFor(c.name), keyForm);
    }
}

TEST_F(TavioUserDataTest, BoolsOfTheEarlierAndTheCurrentFormBothReadBack) {
    writeGoodKeyFiles();
    TavioUserData::init();
    ASSERT_TRUE(TavioUserData::usingRuntimeKey());
    const std::string allowed = std::string(LK_USERDATA_ALPHABET).substr(0, 41);
    auto valueForm = [&](const std::string& text) {
        std::string out;
        const std::vector<int> numbers = expectedNumbers(text, fixtureKey());
        for (size_t i = 0; i < numbers.size(); ++i) out += std::to_string(numbers[i]) + allowed[(i * 7) % 41];
        return out;
    };
    const std::string m = allowed.substr(3, 3);  // the three drawn letters
    const struct {
        const char* what;
        std::string plain;
        bool expected;
    } cases[] = {
        {"earlier true", "true" + m, true},
        {"current true", "true" + m + "true", true},
        {"earlier false", "false" + m, false},
        {"current false", "false" + m + "false", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserDefault::getInstance()->setStringForKey(TavioUserData::storedKeyFor("flag"), valueForm(c.plain));
        EXPECT_EQ(TavioUserData::LoadBoolData("flag", !c.expected), c.expected);
        EXPECT_EQ(TavioUserData::LoadBoolData("flag", c.expected), c.expected);
    }
}

TEST_F(TavioUserDataTest, KeyArchiveIsWrittenAndReadInDirectoryOrder) {
    writeGoodKeyFiles();
    TavioUserData::init();
    std::vector<uint8_t> joined = lktest::readFile(tmp.file("assets/internal/data/aadt.tavio"));
    std::vector<uint8_t> tail = lktest::readFile(tmp.file("assets/internal/data/abdt.tavio"));
    joined.insert(joined.end(), tail.begin(), tail.end());
    EXPECT_EQ(lktest::readFile(tmp.file("w/tbbt.zip")), joined);
    // A reader sorting by name would take "aa-second.bin" as the first entry.
    std::string expected;
    for (int v : expectedNumbers("k", fixtureKey())) expected += std::to_string(v) + "O";
    EXPECT_SAME_QUIETLY(TavioUserData::storedKeyFor("k"), expected);
}

TEST_F(TavioUserDataTest, EntriesOfExactlyTheMinimumSizesGiveTheRuntimeKey) {
    const std::vector<uint8_t> first100 = keyBytes(100, 11), second3 = keyBytes(3, 60);
    for (bool compressed : {true, false}) {
        SCOPED_TRACE(compressed);
        TavioUserData::resetForTests();
        writeKeyFiles({{"zz", first100, compressed}, {"aa", second3, compressed}});
        TavioUserData::init();
        EXPECT_TRUE(TavioUserData::usingRuntimeKey());
        const std::string key =
            std::string(second3.begin(), second3.end()) + std::string(first100.begin(), first100.end());
        const std::string name(103, 'n');  // reaches the key's last byte
        std::string expected;
        for (int v : expectedNumbers(name, key)) expected += std::to_string(v) + "O";
        EXPECT_SAME_QUIETLY(TavioUserData::storedKeyFor(name), expected);
        TavioUserData::SaveStringData("k", "v");
        EXPECT_EQ(TavioUserData::LoadStringData("k", ""), "v");
    }
}

TEST_F(TavioUserDataTest, UnusableKeyFilesSelectTheFallbackKey) {
    struct Case {
        const char* what;
        std::vector<lktest::ZipEntryDef> entries;
        enum { None, Junk, Truncated } damage;
    } cases[] = {
        {"one entry", {{"zz", keyBytes(150, 1), true}}, Case::None},
        {"first entry 99 bytes", {{"zz", keyBytes(99, 1), true}, {"aa", keyBytes(5, 2), true}}, Case::None},
        {"second entry 2 bytes", {{"zz", keyBytes(100, 1), true}, {"aa", keyBytes(2, 2), true}}, Case::None},
        {"no archive at all", {{"zz", keyBytes(150, 1), true}, {"aa", keyBytes(5, 2), true}}, Case::Junk},
        {"archive cut short", {{"zz", keyBytes(150, 1), true}, {"aa", keyBytes(5, 2), true}}, Case::Truncated},
    };
    std::string fallbackKeyForm;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TavioUserData::resetForTests();
        writeKeyFiles(c.entries);
        const std::string secondPart = tmp.file("assets/internal/data/abdt.tavio");
        if (c.damage == Case::Junk) {
            ASSERT_TRUE(lktest::writeFile(secondPart, "not a zip"));
        }
        if (c.damage == Case::Truncated) {
            std::vector<uint8_t> bytes = lktest::readFile(secondPart);
            bytes.resize(bytes.size() - 10);
            ASSERT_TRUE(lktest::writeFile(secondPart, bytes));
        }
        TavioUserData::init();
        EXPECT_FALSE(TavioUserData::usingRuntimeKey());
        if (fallbackKeyForm.empty()) fallbackKeyForm = TavioUserData::storedKeyFor("name");
        EXPECT_SAME_QUIETLY(TavioUserData::storedKeyFor("name"), fallbackKeyForm);
        TavioUserData::SaveIntData("n", 11);
        EXPECT_EQ(TavioUserData::LoadIntData("n", 0), 11);
    }
    // A missing key file and an unwritable writable folder select it too.
    const char* missing[] = {"assets/internal/data/aadt.tavio", "assets/internal/data/abdt.tavio"};
    for (const char* m : missing) {
        writeGoodKeyFiles();
        ASSERT_EQ(::remove(tmp.file(m).c_str()), 0);
        TavioUserData::resetForTests();
        TavioUserData::init();
        EXPECT_FALSE(TavioUserData::usingRuntimeKey());
        EXPECT_SAME_QUIETLY(TavioUserData::storedKeyFor("name"), fallbackKeyForm);
    }
    writeGoodKeyFiles();
    ASSERT_TRUE(lktest::writeFile(tmp.file("blocker"), "x"));
    files->setWritablePath(tmp.file("blocker/w"));
    TavioUserData::resetForTests();
    TavioUserData::init();
    EXPECT_FALSE(TavioUserData::usingRuntimeKey());
}

TEST_F(TavioUserDataTest, EntriesOfTheOtherKeyAreNotFound) {
    writeGoodKeyFiles();
    TavioUserData::init();
    TavioUserData::SaveIntData("score", 77);
    ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/abdt.tavio"), "broken"));
    TavioUserData::resetForTests();
    TavioUserData::init();
    ASSERT_FALSE(TavioUserData::usingRuntimeKey());
    EXPECT_EQ(TavioUserData::LoadIntData("score", 1), 1);
}

TEST_F(TavioUserDataTest, SameValueTwiceKeepsKeyAndNumbersButDrawsNewLetters) {
    writeGoodKeyFiles();
    TavioUserData::init();
    const std::string text = "the same value each time";
    TavioUserData::SaveStringData("v", text);
    auto once = raw();
    TavioUserData::SaveStringData("v", text);
    auto twice = raw();
    ASSERT_EQ(once.size(), 1u);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_SAME_QUIETLY(once.begin()->first, twice.begin()->first);
    StoredForm a = parseStored(once.begin()->second), b = parseStored(twice.begin()->second);
    EXPECT_SAME_QUIETLY(a.numbers, b.numbers);
    EXPECT_NE(a.letters, b.letters);
    EXPECT_EQ(TavioUserData::LoadStringData("v", ""), text);
}

TEST_F(TavioUserDataTest, PlainEntriesMoveIntoTheScrambledForm) {
    TavioUserData::init();
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("coins", 5);
    ud->setStringForKey("path", "/old/root/");
    ud->setBoolForKey("seen", true);
    ud->setFloatForKey("speed", 2.5f);
    ud->setIntegerForKey("same", 0);
    EXPECT_EQ(TavioUserData::LoadIntData("coins", 0), 5);
    EXPECT_EQ(TavioUserData::LoadStringData("path", ""), "/old/root/");
    EXPECT_TRUE(TavioUserData::LoadBoolData("seen", false));
    EXPECT_EQ(TavioUserData::LoadFloatData("speed", 1.f), 2.5f);
    EXPECT_EQ(TavioUserData::LoadIntData("same", 0), 0);  // equal to the fallback: not moved
    auto entries = raw();
    for (const char* name : {"coins", "path", "seen", "speed"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(entries.count(TavioUserData::storedKeyFor(name)), 1u);
        EXPECT_EQ(entries.count(name), 1u);  // the plain entry stays
    }
    EXPECT_EQ(entries.count(TavioUserData::storedKeyFor("same")), 0u);
    // Later loads find the scrambled entry, even once the plain one is gone.
    ud->deleteValueForKey("coins");
    EXPECT_EQ(TavioUserData::LoadIntData("coins", 0), 5);
}

TEST_F(TavioUserDataTest, FallbacksAndEmptyValues) {
    TavioUserData::init();
    EXPECT_TRUE(TavioUserData::LoadBoolData("nothing", true));
    EXPECT_EQ(TavioUserData::LoadIntData("nothing", -4), -4);
    EXPECT_EQ(TavioUserData::LoadFloatData("nothing", 1.25f), 1.25f);
    EXPECT_EQ(TavioUserData::LoadStringData("nothing", "fb"), "fb");
    EXPECT_TRUE(raw().empty());
    TavioUserData::SaveBoolData("flag", false);
    EXPECT_FALSE(TavioUserData::LoadBoolData("flag", true));
    TavioUserData::SaveStringData("empty", "");
    EXPECT_EQ(raw().at(TavioUserData::storedKeyFor("empty")), "");
    EXPECT_EQ(TavioUserData::LoadStringData("empty", ""), "");
    EXPECT_EQ(TavioUserData::LoadStringData("empty", "other"), "");
}

TEST_F(TavioUserDataTest, UseBeforeInitFailsWithBelumDiInit) {
    struct Call {
        const char* name;
        void (*run)();
    } calls[] = {
        {"SaveString", [] { TavioUserData::SaveStringData("k", "v"); }},
        {"SaveInt", [] { TavioUserData::SaveIntData("k", 1); }},
        {"SaveBool", [] { TavioUserData::SaveBoolData("k", true); }},
        {"SaveFloat", [] { TavioUserData::SaveFloatData("k", 1.f); }},
        {"LoadString", [] { TavioUserData::LoadStringData("k", ""); }},
        {"LoadInt", [] { TavioUserData::LoadIntData("k", 0); }},
        {"LoadBool", [] { TavioUserData::LoadBoolData("k", false); }},
        {"LoadFloat", [] { TavioUserData::LoadFloatData("k", 0.f); }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        TavioUserData::resetForTests();
        UserDefault::getInstance()->resetForTests();
        engine::LogCapture logs;
        try {
            c.run();
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Belum di init");
        }
        EXPECT_TRUE(logs.contains("WARNING : Key Belum di set di awal"));
        EXPECT_TRUE(raw().empty());
        // The key was built on the way, so the next call works.
        EXPECT_NO_THROW(c.run());
    }
}

TEST_F(TavioUserDataTest, TamperedValuesNeverOverflow) {
    TavioUserData::init();
    UserDefault* ud = UserDefault::getInstance();
    const std::string key = TavioUserData::storedKeyFor("t");
    const std::string tampered[] = {
        "99999999999999999999999999999999999999a", "-", "-1-2-3-", "abcdef", "12", "", "0000000000000000000000x",
        std::string(5000, '9') + "Q", std::string(300, 'z'),
    };
    for (const std::string& t : tampered) {
        ud->setStringForKey(key, t);
        (void)TavioUserData::LoadIntData("t", 0);
        (void)TavioUserData::LoadFloatData("t", 0.f);
        (void)TavioUserData::LoadBoolData("t", false);
        (void)TavioUserData::LoadStringData("t", "");
    }
    // Numbers out of range are held at the type's limits.
    TavioUserData::SaveStringData("t", "99999999999");
    EXPECT_EQ(TavioUserData::LoadIntData("t", 0), INT_MAX);
    TavioUserData::SaveStringData("t", "-99999999999");
    EXPECT_EQ(TavioUserData::LoadIntData("t", 0), INT_MIN);
    TavioUserData::SaveStringData("t", "1e39");
    EXPECT_EQ(TavioUserData::LoadFloatData("t", 0.f), FLT_MAX);
    TavioUserData::SaveStringData("t", "-1e300");
    EXPECT_EQ(TavioUserData::LoadFloatData("t", 0.f), -FLT_MAX);
    TavioUserData::SaveStringData("t", "12abc");
    EXPECT_EQ(TavioUserData::LoadIntData("t", 0), 12);
    TavioUserData::SaveStringData("t", "truex");
    EXPECT_TRUE(TavioUserData::LoadBoolData("t", false));
    TavioUserData::SaveStringData("t", "tru");
    EXPECT_FALSE(TavioUserData::LoadBoolData("t", true));
}

}  // namespace
