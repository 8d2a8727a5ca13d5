#include "services/TavioRes.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "StoreSecrets.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/UserDefault.h"
#include "services/TavioUserData.h"
#include "tests/platform/engine/base/TempDir.h"
#include "tests/platform/engine/base/ZipFixture.h"
#include "tests/services/StoreFixtures.h"

using engine::FileUtils;
using engine::UserDefault;
using lktest::PlainFile;

namespace {

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

class UnzipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(waitFor([] { return !TavioRes::isUnzipRunning(); }));
        files->setAssetsRoot(tmp.file("assets"));
        files->setWritablePath(writable);
        ASSERT_TRUE(files->createDirectory(tmp.file("assets/internal/data")));
        ASSERT_TRUE(files->createDirectory(writable));
        ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/log_xs.bdc"), passwordText));
        UserDefault::getInstance()->resetForTests();
        TavioUserData::resetForTests();
        TavioUserData::init();
        TavioRes::respath.clear();
        TavioRes::unzTotal = 0;
        TavioRes::unzProcessed = 0;
        TavioRes::unzDone = false;
    }
    void TearDown() override {
        EXPECT_TRUE(waitFor([] { return !TavioRes::isUnzipRunning(); }));
        TavioRes::respath.clear();
        TavioUserData::resetForTests();
        UserDefault::getInstance()->resetForTests();
        files->resetForTests();
    }
    std::string password() const { return std::string(LK_UNZIP_PASSWORD_PREFIX) + passwordText; }
    // Builds an encrypted archive of `list` (in that order) and returns its bytes.
    std::vector<uint8_t> encrypted(const std::vector<PlainFile>& list, bool stored, bool crcForm,
                                   const std::vector<std::string>& extraRoots = {}) {
        std::vector<std::string> roots = extraRoots;
        for (const PlainFile& f : list) roots.push_back(f.name);
        const std::string archive = tmp.file("build/out.zip");
        ::unlink(archive.c_str());
        EXPECT_TRUE(lktest::makeEncryptedZip(tmp.file("build/"), archive, password(), list, {}, roots, stored,
                                             crcForm))
            << "zip failed";
        return lktest::readFile(archive);
    }
    void writePacked(std::vector<uint8_t> zip, size_t markerAt) {
        const std::string marker = LK_UNZIP_MARKER;
        ASSERT_LE(markerAt, zip.size());
        zip.insert(zip.begin() + static_cast<std::ptrdiff_t>(markerAt), marker.begin(), marker.end());
        ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/tavio.app"), zip));
    }
    std::string datZip() const { return writable + "dat.zip"; }
    std::vector<uint8_t> unpacked(const std::string& name) const { return lktest::readFile(writable + name); }

    lktest::TempDir tmp;
    FileUtils* files = FileUtils::getInstance();
    const std::string writable = tmp.file("w/");
    const std::string passwordText = "isi berkas sandi\n";
};

struct EndToEndCase {
    size_t markerAt;
    bool stored;
    bool crcForm;
};

class UnzipEndToEnd : public UnzipTest, public ::testing::WithParamInterface<EndToEndCase> {};

TEST_P(UnzipEndToEnd, UnpacksOnTheWorkerAndStoresTheRoot) {
    const EndToEndCase c = GetParam();
    const std::vector<PlainFile> list = {
        {"Resources/gfx/ButtonHome.png", lktest::patternBytes(90000, 1, true)},
        {"Resources/sfx/touch.ogg", lktest::patternBytes(25000, 2, false)},
        {"Resources/internal/data/empty.txt", {}},
    };
    std::vector<uint8_t> zip = encrypted(list, c.stored, c.crcForm);
    ASSERT_GT(zip.size(), 20000u);
    writePacked(zip, c.markerAt);

    TavioRes::unzipResources();
    ASSERT_TRUE(waitFor([] { return TavioRes::getUnzIsDone(); })) << TavioRes::getUnzipProgress();
    for (const PlainFile& f : list) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> expected = f.data;
        std::vector<uint8_t> got = unpacked(f.name);
        // The CRC-form fixture may have padded the content.
        if (c.crcForm) got.resize(std::min(got.size(), expected.size()));
        EXPECT_TRUE(got == expected);
    }
    EXPECT_FALSE(files->isFileExist(datZip()));
    EXPECT_EQ(TavioRes::getUnzipProgress(), "(done)");
    EXPECT_EQ(TavioRes::unzTotal.load(), 3);
    EXPECT_EQ(TavioRes::respath, writable + "Resources/");
    EXPECT_EQ(TavioUserData::LoadStringData("resourcespath", ""), writable + "Resources/");
    TavioRes::respath.clear();
    EXPECT_EQ(TavioRes::getResourcesPath(), writable + "Resources/");
}

INSTANTIATE_TEST_SUITE_P(MarkerPlacesAndEntryForms, UnzipEndToEnd,
                         ::testing::Values(EndToEndCase{0, false, false}, EndToEndCase{19999, false, false},
                                           EndToEndCase{0, true, true}, EndToEndCase{19999, true, false},
                                           EndToEndCase{19999, false, true}, EndToEndCase{7, true, false}),
                         [](const ::testing::TestParamInfo<EndToEndCase>& info) {
                             const EndToEndCase& c = info.param;
                             return "MarkerAt" + std::to_string(c.markerAt) + (c.stored ? "Stored" : "Deflated") +
                                    (c.crcForm ? "CrcCheck" : "TimeCheck");
                         });

// Reads a pipe until `size` bytes came; the writer waits in its open or
// write until then.
std::string drainPipe(const std::string& path, size_t size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return "(no pipe)";
    std::string received;
    waitFor([&] {
        char buffer[64];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) received.append(buffer, static_cast<size_t>(n));
        return received.size() >= size;
    });
    ::close(fd);
    return received;
}

TEST_F(UnzipTest, ProgressFollowsEachEntryAndASecondStartIsRefused) {
    // Every entry goes into a pipe, which holds the worker on it until read.
    const std::vector<PlainFile> list = {{"Resources/one", lktest::bytesOf("satu")},
                                         {"Resources/two", lktest::bytesOf("dua")},
                                         {"Resources/three", lktest::bytesOf("tiga lewat pipa")}};
    writePacked(encrypted(list, false, false), 0);
    ASSERT_TRUE(files->createDirectory(writable + "Resources"));
    for (const PlainFile& f : list) ASSERT_EQ(::mkfifo((writable + f.name).c_str(), 0600), 0);

    TavioRes::unzipResources();
    const char* progress[] = {"(1/3)", "(2/3)", "(done)"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(list[i].name);
        ASSERT_TRUE(waitFor([i] { return TavioRes::unzProcessed == i + 1; })) << TavioRes::getUnzipProgress();
        EXPECT_TRUE(TavioRes::isUnzipRunning());
        EXPECT_EQ(TavioRes::getUnzipProgress(), progress[i]);
        EXPECT_FALSE(TavioRes::getUnzIsDone());
        if (i == 1) {
            // A second start must not touch dat.zip or start another worker.
            const std::vector<uint8_t> before = lktest::readFile(datZip());
            ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/tavio.app"), std::string(30000, 'x')));
            engine::LogCapture logs;
            TavioRes::unzipResources();
            EXPECT_TRUE(logs.contains("already running"));
            EXPECT_EQ(lktest::readFile(datZip()), before);
        }
        const std::string text(list[i].data.begin(), list[i].data.end());
        EXPECT_EQ(drainPipe(writable + list[i].name, text.size()), text);
    }
    ASSERT_TRUE(waitFor([] { return TavioRes::getUnzIsDone(); }));
    EXPECT_EQ(TavioRes::getUnzipProgress(), "(done)");
    EXPECT_TRUE(waitFor([] { return !TavioRes::isUnzipRunning(); }));
    EXPECT_FALSE(files->isFileExist(datZip()));
}

TEST_F(UnzipTest, DeflatedEntriesEndingAtAnyPointOfAReadChunkAreWhole) {
    // Sizes around the 8,192-byte copy chunk: zlib may take in the last
    // input byte before it gives out the last output bytes.
    std::vector<PlainFile> list;
    for (size_t size : {8191u, 8192u, 8193u, 16384u, 16385u})
        for (uint32_t seed = 1; seed <= 40; ++seed)
            list.push_back({"Resources/" + std::to_string(size) + "-" + std::to_string(seed) + ".bin",
                            lktest::patternBytes(size, seed, true)});
    ASSERT_TRUE(lktest::writeFile(datZip(), encrypted(list, false, false)));
    EXPECT_TRUE(TavioRes::unzipFile(datZip(), true, password()));
    for (const PlainFile& f : list) EXPECT_TRUE(unpacked(f.name) == f.data) << f.name;
}

TEST_F(UnzipTest, FailedWritesAndClosesFail) {
    // A file in the target that leads to a full device: large data fails in
    // the write, small data only when the close flushes it.
    const std::string target = writable + "full/";
    ASSERT_TRUE(files->createDirectory(target));
    ASSERT_EQ(::symlink("/dev/full", (target + "out.bin").c_str()), 0);
    for (size_t size : {100000u, 10u}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(lktest::writeZip(target + "dat.zip", {{"out.bin", lktest::patternBytes(size, 5, false), false},
                                                          {"after.txt", lktest::bytesOf("late"), true}}));
        EXPECT_FALSE(TavioRes::unzipFile(target + "dat.zip", true, password()));
        EXPECT_FALSE(TavioRes::getUnzIsDone());
        EXPECT_FALSE(files->isFileExist(target + "after.txt"));
        EXPECT_TRUE(files->isFileExist(target + "dat.zip"));
        ::unlink((target + "out.bin").c_str());
        ASSERT_EQ(::symlink("/dev/full", (target + "out.bin").c_str()), 0);
    }
}

TEST_F(UnzipTest, ArchiveOfFoldersOnlyCreatesThemAndEndsDone) {
    ASSERT_TRUE(files->createDirectory(tmp.file("build/src/Resources/gfx/SceneRead1")));
    ASSERT_TRUE(files->createDirectory(tmp.file("build/src/Resources/sfx")));
    ASSERT_TRUE(lktest::runZip(tmp.file("build/src/"), {"-r", "-P", password(), datZip(), "Resources"}));
    EXPECT_TRUE(TavioRes::unzipFile(datZip(), true, password()));
    EXPECT_TRUE(files->isDirectoryExist(writable + "Resources/gfx/SceneRead1"));
    EXPECT_TRUE(files->isDirectoryExist(writable + "Resources/sfx"));
    EXPECT_TRUE(TavioRes::getUnzIsDone());
    EXPECT_EQ(TavioRes::getUnzipProgress(), "(done)");
    EXPECT_FALSE(files->isFileExist(datZip()));
}

TEST_F(UnzipTest, ArchiveWithNoEntriesEndsDoneAtZeroOfZero) {
    ASSERT_TRUE(lktest::writeZip(datZip(), {}));
    EXPECT_TRUE(TavioRes::unzipFile(datZip(), true, password()));
    EXPECT_EQ(TavioRes::unzTotal.load(), 0);
    EXPECT_EQ(TavioRes::getUnzipProgress(), "(0/0)");
    EXPECT_TRUE(TavioRes::getUnzIsDone());
    EXPECT_FALSE(files->isFileExist(datZip()));
}

TEST_F(UnzipTest, WrongOrMissingPasswordFailsAtTheFirstFileAndKeepsTheArchive) {
    const std::vector<PlainFile> list = {{"Resources/a.txt", lktest::bytesOf("aaaa")}};
    const std::vector<uint8_t> zip = encrypted(list, false, false, {"Resources"});
    for (const std::string& wrong : {std::string("salah"), std::string(), password() + "x"}) {
        ASSERT_TRUE(lktest::writeFile(datZip(), zip));
        EXPECT_FALSE(TavioRes::unzipFile(datZip(), true, wrong));
        EXPECT_FALSE(TavioRes::getUnzIsDone());
        EXPECT_TRUE(files->isFileExist(datZip()));
        EXPECT_FALSE(files->isFileExist(writable + "Resources/a.txt"));
    }
    EXPECT_TRUE(files->isDirectoryExist(writable + "Resources"));  // the folder entry came first
    EXPECT_TRUE(TavioRes::unzipFile(datZip(), false, password()));
    EXPECT_EQ(unpacked("Resources/a.txt"), lktest::bytesOf("aaaa"));
    EXPECT_TRUE(files->isFileExist(datZip()));  // not removed when asked not to
}

TEST_F(UnzipTest, CorruptSecondEntryFailsAndLeavesNoDamagedFile) {
    struct Case {
        bool stored;
        size_t offsetInData;
    } cases[] = {{false, 30}, {true, 30}, {false, 3}, {true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + "/" + std::to_string(c.offsetInData));
        const std::vector<PlainFile> list = {{"Resources/first.bin", lktest::patternBytes(3000, 3, true)},
                                             {"Resources/second.bin", lktest::patternBytes(3000, 4, true)}};
        std::vector<uint8_t> zip = encrypted(list, c.stored, false);
        std::vector<size_t> headers = lktest::localHeaders(zip);
        ASSERT_EQ(headers.size(), 2u);
        zip[lktest::entryDataOffset(zip, headers[1]) + c.offsetInData] ^= 0x5a;
        ASSERT_TRUE(lktest::writeFile(datZip(), zip));
        ::unlink((writable + "Resources/second.bin").c_str());
        EXPECT_FALSE(TavioRes::unzipFile(datZip(), true, password()));
        EXPECT_FALSE(TavioRes::getUnzIsDone());
        EXPECT_EQ(TavioRes::getUnzipProgress(), "(done)");  // stopped while on the last entry
        EXPECT_TRUE(unpacked("Resources/first.bin") == list[0].data);
        EXPECT_FALSE(files->isFileExist(writable + "Resources/second.bin"));
        EXPECT_TRUE(files->isFileExist(datZip()));
    }
}

TEST_F(UnzipTest, EntryNamesThatLeaveTheTargetAreRefused) {
    const std::string target = writable + "sub/";
    ASSERT_TRUE(files->createDirectory(target));
    const std::string hostile[] = {
        "../evil.txt",          "a/../../evil.txt",  "a\\..\\..\\evil.txt", "/" + tmp.file("abs-evil.txt").substr(1),
        "\\evil.txt",           "C:evil.txt",        "c:/evil.txt",         "..",
        "ok/../../evil.txt",    std::string("a/") + std::string(509, 'n'),  // 511 + 1 = 512 bytes
    };
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name.size() > 80 ? name.substr(0, 20) + "..." : name);
        ASSERT_TRUE(lktest::writeZip(target + "dat.zip", {{"fine.txt", lktest::bytesOf("ok"), true},
                                                          {name, lktest::bytesOf("evil"), true},
                                                          {"after.txt", lktest::bytesOf("late"), true}}));
        EXPECT_FALSE(TavioRes::unzipFile(target + "dat.zip", true, password()));
        EXPECT_FALSE(TavioRes::getUnzIsDone());
        std::vector<std::string> expected{"assets/internal/data/log_xs.bdc", "w/sub/dat.zip", "w/sub/fine.txt"};
        EXPECT_EQ(tmp.listFiles(), expected);
        ::unlink((target + "fine.txt").c_str());
    }
}

TEST_F(UnzipTest, UnusualButSafeNamesAreWritten) {
    const std::string longName = std::string(200, 'p') + "/" + std::string(200, 'q') + "/" + std::string(109, 'r');
    ASSERT_EQ(longName.size(), 511u);
    const std::vector<lktest::ZipEntryDef> entries = {{"dots..in.name", lktest::bytesOf("1"), true},
                                                       {"...", lktest::bytesOf("2"), false},
                                                       {"d/./x", lktest::bytesOf("3"), true},
                                                       {"..hidden", lktest::bytesOf("4"), true},
                                                       {longName, lktest::bytesOf("5"), true}};
    ASSERT_TRUE(lktest::writeZip(datZip(), entries));
    EXPECT_TRUE(TavioRes::unzipFile(datZip(), true, password()));  // plain entries need no password
    for (const auto& e : entries) EXPECT_EQ(unpacked(e.name), e.data) << e.name.substr(0, 20);
}

TEST_F(UnzipTest, UnzipFileFailsOnBadPathsAndResetsProgressFirst) {
    ASSERT_TRUE(lktest::writeFile(writable + "junk.zip", "PK\x03\x04 junk"));
    const std::string paths[] = {"dat.zip", writable + "missing.zip", writable + "junk.zip", ""};
    for (const std::string& p : paths) {
        SCOPED_TRACE(p);
        TavioRes::unzTotal = 4;
        TavioRes::unzProcessed = 4;
        TavioRes::unzDone = true;
        EXPECT_FALSE(TavioRes::unzipFile(p, true, password()));
        EXPECT_EQ(TavioRes::getUnzipProgress(), "(0/0)");
        EXPECT_FALSE(TavioRes::getUnzIsDone());
    }
    EXPECT_TRUE(files->isFileExist(writable + "junk.zip"));
}

TEST_F(UnzipTest, ShortRootsAreReadFromTheStoreAgainLongOnesStay) {
    EXPECT_EQ(TavioRes::getResourcesPath(), "");
    TavioUserData::SaveStringData("resourcespath", "abcd");
    EXPECT_EQ(TavioRes::getResourcesPath(), "abcd");
    TavioUserData::SaveStringData("resourcespath", "/root/");
    EXPECT_EQ(TavioRes::getResourcesPath(), "/root/");
    TavioUserData::SaveStringData("resourcespath", "/other/");
    EXPECT_EQ(TavioRes::getResourcesPath(), "/root/");  // kept for the process's life
}

TEST_F(UnzipTest, BasenameCutsAtTheLastSeparator) {
    struct Case {
        std::string path, folder;
    } cases[] = {{"a/b/c.zip", "a/b"}, {"c.zip", "c.zip"}, {"a\\b\\c", "a\\b"}, {"/x", ""},
                 {"a/b/", "a/b"},      {"", ""},           {"a/b\\c/d", "a/b\\c"}};
    for (const Case& c : cases) EXPECT_EQ(TavioRes::basename(c.path), c.folder) << c.path;
}

TEST_F(UnzipTest, NothingStartsWithoutAUsablePackedArchive) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* logged;
    } cases[] = {
        {"missing", [] {}, "missing or too short"},
        {"shorter than the marker",
         [&] { ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/tavio.app"), "PK\x03")); },
         "missing or too short"},
        {"dat.zip cannot be written",
         [&] {
             writePacked(lktest::patternBytes(100, 1, false), 0);
             ASSERT_TRUE(files->createDirectory(datZip()));  // a folder stands in the way
         },
         "could not write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        engine::LogCapture logs;
        TavioRes::unzipResources();
        EXPECT_TRUE(logs.contains(c.logged));
        EXPECT_FALSE(TavioRes::isUnzipRunning());
        EXPECT_FALSE(files->isFileExist(datZip()));
        EXPECT_EQ(TavioRes::respath, writable + "Resources/");  // the root is set before the asset is read
    }
}

TEST_F(UnzipTest, ShortPackedDataIsSearchedOnlyWithinItsBytes) {
    const std::string marker = LK_UNZIP_MARKER;
    const std::vector<uint8_t> junk = lktest::patternBytes(100, 3, true);  // letters a-d: never the marker
    struct Case {
        const char* what;
        std::vector<uint8_t> packed, written;
    } cases[] = {
        {"marker at the very end", {}, junk},
        {"no marker", junk, std::vector<uint8_t>(junk.begin() + 6, junk.end())},
        {"the marker alone", lktest::bytesOf(marker), {}},
    };
    cases[0].packed = junk;
    cases[0].packed.insert(cases[0].packed.end(), marker.begin(), marker.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/tavio.app"), c.packed));
        ::unlink(datZip().c_str());
        TavioRes::unzipResources();
        ASSERT_TRUE(waitFor([] { return !TavioRes::isUnzipRunning(); }));
        EXPECT_FALSE(TavioRes::getUnzIsDone());
        EXPECT_TRUE(files->isFileExist(datZip()));
        EXPECT_TRUE(lktest::readFile(datZip()) == c.written);
    }
}

TEST_F(UnzipTest, PackedDataWithoutTheMarkerLosesItsFirstBytesAndFails) {
    std::vector<uint8_t> zip = encrypted({{"Resources/big.bin", lktest::patternBytes(30000, 9, false)}}, true, false);
    ASSERT_GT(zip.size(), 20005u);
    ASSERT_TRUE(lktest::writeFile(tmp.file("assets/internal/data/tavio.app"), zip));
    TavioRes::unzipResources();
    ASSERT_TRUE(waitFor([] { return !TavioRes::isUnzipRunning(); }));
    EXPECT_FALSE(TavioRes::getUnzIsDone());
    EXPECT_EQ(lktest::readFile(datZip()), std::vector<uint8_t>(zip.begin() + 6, zip.end()));
}

TEST_F(UnzipTest, AStoredRootIsKeptAndNothingIsStored) {
    TavioUserData::SaveStringData("resourcespath", "/kept/root/");
    const auto before = UserDefault::getInstance()->rawEntries();
    writePacked(encrypted({{"Resources/a.txt", lktest::bytesOf("a")}}, false, false), 0);
    TavioRes::unzipResources();
    ASSERT_TRUE(waitFor([] { return TavioRes::getUnzIsDone(); }));
    EXPECT_EQ(TavioRes::respath, "/kept/root/");
    EXPECT_TRUE(UserDefault::getInstance()->rawEntries() == before);
    EXPECT_EQ(unpacked("Resources/a.txt"), lktest::bytesOf("a"));  // unpacked below the writable folder
}

}  // namespace
