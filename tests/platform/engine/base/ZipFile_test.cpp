/*
 * Opens archives with ZipFile and checks their names, contents and refusals. Before each test the
 * fixture writes one archive whose three names are added in reverse alphabetical order, so
 * directory order can't be mistaken for sorted order. The first/next calls share a position in the
 * directory, which reading an entry must leave alone. Broken inputs are made by changing or
 * cutting that archive's bytes.
 */
#include "platform/engine/base/ZipFile.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/base/TempDir.h"
#include "tests/platform/engine/base/ZipFixture.h"

using engine::ZipFile;

namespace {

class ZipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        big.assign(5000, 0);
        // A pattern that repeats every 251 bytes: index 35 gives 245, and index 36 gives 252 % 251
        // = 1. Deflate can shrink it, and a shifted or shortened result would not match.
        for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 % 251);
        ASSERT_TRUE(lktest::writeZip(path, {{"zz/last-by-name.bin", big, true},
                                            {"mm.txt", lktest::bytesOf("middle"), false},
                                            {"aa.txt", lktest::bytesOf("first by name"), true}}));
    }
    lktest::TempDir tmp;
    // Must stay below `tmp`, because members are initialised in declaration order and this one
    // uses it.
    std::string path = tmp.file("t.zip");
    std::vector<uint8_t> big;
};

TEST_F(ZipFileTest, NamesComeInDirectoryOrderNotSorted) {
    ZipFile zip(path);
    ASSERT_TRUE(zip.isOpen());
    EXPECT_EQ(zip.getFirstFilename(), "zz/last-by-name.bin");
    EXPECT_EQ(zip.getNextFilename(), "mm.txt");
    EXPECT_EQ(zip.getNextFilename(), "aa.txt");
    EXPECT_EQ(zip.getNextFilename(), "");
    // Asking again past the end still gives an empty name; only getFirstFilename starts over.
    EXPECT_EQ(zip.getNextFilename(), "");
    EXPECT_EQ(zip.getFirstFilename(), "zz/last-by-name.bin");
}

TEST_F(ZipFileTest, ReadsStoredAndDeflatedEntriesWithoutLosingItsPlace) {
    ZipFile zip(path);
    EXPECT_EQ(zip.getFirstFilename(), "zz/last-by-name.bin");
    bool ok = false;
    // This jumps to the last entry in the middle of a walk. The next name must still be "mm.txt",
    // the one after the first.
    EXPECT_EQ(zip.getFileData("aa.txt", &ok), lktest::bytesOf("first by name"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(zip.getNextFilename(), "mm.txt");
    EXPECT_EQ(zip.getFileData("mm.txt"), lktest::bytesOf("middle"));
    EXPECT_EQ(zip.getFileData("zz/last-by-name.bin", &ok), big);
    EXPECT_TRUE(ok);
    EXPECT_EQ(zip.getNextFilename(), "aa.txt");
}

TEST_F(ZipFileTest, MissingEntriesAndDamagedDataGiveEmptyAndFalse) {
    // Starts as true, so a false below must have been set by the call.
    bool ok = true;
    {
        // The block closes this reader before the file is rewritten below.
        ZipFile zip(path);
        EXPECT_TRUE(zip.getFileData("nope", &ok).empty());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(zip.getFileData("", &ok).empty());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(zip.getFileData("AA.TXT", &ok).empty());  // names are case-sensitive
    }
    // Damage the stored entry's bytes: the CRC check must catch it.
    std::vector<uint8_t> bytes = lktest::readFile(path);
    // "mm.txt" is stored without compression, so its text can be found as it is in the archive.
    // The change keeps the length and leaves the directory alone: the archive still opens, and
    // only this entry fails.
    std::string needle = "middle";
    auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    ASSERT_NE(at, bytes.end());
    *at = 'M';
    ASSERT_TRUE(lktest::writeFile(path, bytes));
    ZipFile zip(path);
    ASSERT_TRUE(zip.isOpen());
    EXPECT_TRUE(zip.getFileData("mm.txt", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(zip.getFileData("aa.txt", &ok), lktest::bytesOf("first by name"));
    EXPECT_TRUE(ok);
}

TEST_F(ZipFileTest, ThingsThatAreNoArchiveDoNotOpen) {
    // Begins with the signature of a local entry but has no directory behind it.
    ASSERT_TRUE(lktest::writeFile(tmp.file("junk.zip"), "PK\x03\x04 not really a zip"));
    std::vector<uint8_t> half = lktest::readFile(path);
    // A zip's directory sits at the end, so cutting off the second half loses it.
    half.resize(half.size() / 2);
    ASSERT_TRUE(lktest::writeFile(tmp.file("half.zip"), half));
    ASSERT_TRUE(lktest::writeFile(tmp.file("empty.zip"), ""));
    for (const std::string& p : {tmp.file("junk.zip"), tmp.file("half.zip"), tmp.file("empty.zip"),
                                 tmp.file("missing.zip"), std::string()}) {
        SCOPED_TRACE(p);
        ZipFile zip(p);
        EXPECT_FALSE(zip.isOpen());
        EXPECT_EQ(zip.getFirstFilename(), "");
        EXPECT_EQ(zip.getNextFilename(), "");
        EXPECT_TRUE(zip.getFileData("aa.txt").empty());
        // create answers null instead of handing out an object that isn't open.
        EXPECT_EQ(ZipFile::create(p), nullptr);
    }
    EXPECT_NE(ZipFile::create(path), nullptr);
}

TEST_F(ZipFileTest, AnArchiveWithNoEntriesHasNoNames) {
    ASSERT_TRUE(lktest::writeZip(tmp.file("none.zip"), {}));
    ZipFile zip(tmp.file("none.zip"));
    // Being open shows that the empty name below means "no entries" and not a failed open.
    ASSERT_TRUE(zip.isOpen());
    EXPECT_EQ(zip.getFirstFilename(), "");
    EXPECT_TRUE(zip.listFiles().empty());
}

}  // namespace
