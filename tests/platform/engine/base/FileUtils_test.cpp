/*
 * Tests file lookup, reading, writing and folder creation on real files in a temporary folder.
 * FileUtils is one shared object that holds an assets root, a writable path and a lookup observer,
 * so the fixture resets it before and after each test and points it at the test's own folder.
 * Relative names are resolved below the assets root, while absolute ones are used as they are. The
 * later tests cover use from several threads, an observer that calls back into the object, and a
 * root given as a relative path.
 */
#include "platform/engine/base/FileUtils.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/platform/engine/base/TempDir.h"

using engine::FileUtils;
using lktest::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = FileUtils::getInstance();
        files->resetForTests();
        ::mkdir(tmp.file("assets").c_str(), 0755);
        ::mkdir(tmp.file("assets/gfx").c_str(), 0755);
        ASSERT_TRUE(lktest::writeFile(tmp.file("assets/gfx/a.png"), "pic"));
        ASSERT_TRUE(lktest::writeFile(tmp.file("outside.txt"), "abs"));
        // Both paths are passed without a final slash, which the object has to add. The folder w
        // is not created here.
        files->setAssetsRoot(tmp.file("assets"));
        files->setWritablePath(tmp.file("w"));
    }
    void TearDown() override { files->resetForTests(); }
    TempDir tmp;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, RootsAlwaysEndWithSlash) {
    EXPECT_EQ(files->getAssetsRoot(), tmp.file("assets/"));
    EXPECT_EQ(files->getWritablePath(), tmp.file("w/"));
    files->setWritablePath(tmp.file("w2/"));
    EXPECT_EQ(files->getWritablePath(), tmp.file("w2/"));
    files->resetForTests();
    EXPECT_EQ(files->getWritablePath().back(), '/');
    EXPECT_EQ(files->getAssetsRoot().back(), '/');
}

TEST_F(FileUtilsTest, ResolvesRelativeBelowAssetsAndAbsoluteAsGiven) {
    // The two strings stay empty for a name that does not resolve to a file, so each row checks
    // that four methods agree on the same answer.
    struct Case {
        std::string name;
        bool exists;
        std::string full;
        std::string content;
    } cases[] = {
        {"gfx/a.png", true, tmp.file("assets/gfx/a.png"), "pic"},
        {tmp.file("outside.txt"), true, tmp.file("outside.txt"), "abs"},
        {"outside.txt", false, "", ""},            // relative: not looked up elsewhere
        {"gfx/missing.png", false, "", ""},
        {"gfx", false, "", ""},                    // a folder is no file
        {tmp.file("assets/gfx"), false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->isFileExist(c.name), c.exists);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.full);
        EXPECT_EQ(files->getStringFromFile(c.name), c.content);
        EXPECT_EQ(files->getDataFromFile(c.name).size(), c.content.size());
    }
}

TEST_F(FileUtilsTest, CreatesNestedDirectoriesAndRefusesAFileInTheWay) {
    std::string deep = tmp.file("a/b/c/d");
    EXPECT_FALSE(files->isDirectoryExist(deep));
    EXPECT_TRUE(files->createDirectory(deep));
    EXPECT_TRUE(files->isDirectoryExist(deep));
    EXPECT_TRUE(files->createDirectory(deep + "/"));  // already there
    // A plain file cannot act as a parent folder, so the call must fail; the next line checks that
    // the file has not been taken for one either.
    EXPECT_FALSE(files->createDirectory(tmp.file("outside.txt/sub")));
    EXPECT_FALSE(files->isDirectoryExist(tmp.file("outside.txt")));
    EXPECT_FALSE(files->createDirectory(""));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    std::string target = tmp.file("out.bin");
    ASSERT_TRUE(files->writeStringToFile("first", target));
    // The zero byte in the middle shows that the length comes from the data and not from a
    // terminator. The shorter text written before must be gone completely.
    ASSERT_TRUE(files->writeDataToFile({1, 2, 0, 3}, target));
    EXPECT_EQ(lktest::readFile(target), (std::vector<uint8_t>{1, 2, 0, 3}));
    ASSERT_TRUE(files->writeStringToFile("", target));
    EXPECT_TRUE(lktest::readFile(target).empty());
    // Writing nothing still leaves a file, of length zero, which is different from a failed write.
    EXPECT_TRUE(files->isFileExist(target));
    std::vector<std::string> expected{"assets/gfx/a.png", "out.bin", "outside.txt"};
    // The full listing is compared, so a temporary file left beside the target would make this
    // fail.
    EXPECT_EQ(tmp.listFiles(), expected);
}

TEST_F(FileUtilsTest, FailedWritesAnswerFalseAndKeepTheOldFile) {
    ASSERT_TRUE(files->writeStringToFile("keep", tmp.file("old.txt")));
    // Writing does not create missing folders, does not replace a folder with a file, and needs a
    // file name at the end of the path.
    const std::string targets[] = {
        tmp.file("no/such/folder/x.txt"),
        tmp.file("assets/gfx"),  // a folder stands there
        tmp.file("dir/"),
        "",
    };
    for (const std::string& t : targets) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(files->writeStringToFile("new", t));
    }
    EXPECT_EQ(files->getStringFromFile(tmp.file("old.txt")), "keep");
    std::vector<std::string> expected{"assets/gfx/a.png", "old.txt", "outside.txt"};
    EXPECT_EQ(tmp.listFiles(), expected);
}

TEST_F(FileUtilsTest, RemoveFileIsTrueWhenGone) {
    ASSERT_TRUE(files->writeStringToFile("x", tmp.file("gone.txt")));
    EXPECT_TRUE(files->removeFile(tmp.file("gone.txt")));
    EXPECT_FALSE(files->isFileExist(tmp.file("gone.txt")));
    // Success means that the file is not there afterwards, so removing it a second time is true as
    // well. An empty name is still refused.
    EXPECT_TRUE(files->removeFile(tmp.file("gone.txt")));
    EXPECT_FALSE(files->removeFile(""));
}

TEST_F(FileUtilsTest, WorkerThreadsWriteAndReadWhileRootsChange) {
    constexpr int kThreads = 4, kRounds = 40;
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // Each thread has its own folder, so no other thread writes what it reads back.
                // With i % 3 the folders are used again, which also covers existing folders and
                // replaced files: thread 2 in round 7 writes "2007" to t2/r1/f.txt.
                std::string dir = tmp.file("t" + std::to_string(t) + "/r" + std::to_string(i % 3));
                std::string path = dir + "/f.txt";
                std::string text = std::to_string(t * 1000 + i);
                if (!files->createDirectory(dir) || !files->writeStringToFile(text, path) ||
                    files->getStringFromFile(path) != text || !files->isFileExist("gfx/a.png"))
                    ++failures;
            }
        });
    }
    for (int i = 0; i < kRounds; ++i) {
        files->setWritablePath(tmp.file(i % 2 ? "w1" : "w2"));
        // The root is set to the same value each time, so the workers must find gfx/a.png at any
        // moment. The changing writable path does not touch them, since they write to absolute
        // paths.
        files->setAssetsRoot(tmp.file("assets"));
        EXPECT_FALSE(files->getWritablePath().empty());
    }
    // The workers use local variables by reference, so they have to finish before those go away
    // and before the failures are counted.
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace

// The observer hears every lookup with its resolved path and answer, reads
// included; one that looks files up itself does not deadlock; reset drops it.
TEST_F(FileUtilsTest, LookupObserverHearsEveryTestAndReadUntilReset) {
    std::vector<std::pair<std::string, bool>> heard;
    files->setLookupObserver([&](const std::string& path, bool found) {
        heard.emplace_back(path, found);
        // The inner lookup asks for a name without "missing", so the observer calls itself back
        // once and then stops.
        if (path.find("missing") != std::string::npos) files->isFileExist("gfx/a.png");
    });
    EXPECT_TRUE(files->isFileExist("gfx/a.png"));
    EXPECT_TRUE(files->getDataFromFile("gfx/missing.png").empty());
    EXPECT_EQ(files->getStringFromFile(tmp.file("outside.txt")), "abs");
    // Three calls give four entries. The missing file stands before the observer's own lookup
    // because it is noted before that lookup is made.
    const std::vector<std::pair<std::string, bool>> expected = {
        {tmp.file("assets/gfx/a.png"), true},
        {tmp.file("assets/gfx/missing.png"), false},
        {tmp.file("assets/gfx/a.png"), true},  // the observer's own lookup
        {tmp.file("outside.txt"), true},
    };
    EXPECT_EQ(heard, expected);

    files->resetForTests();
    // The reset dropped the root too. Setting it again makes the next lookup the same as the first
    // one, so the silence can be put down to the observer being gone.
    files->setAssetsRoot(tmp.file("assets"));
    heard.clear();
    files->isFileExist("gfx/a.png");
    EXPECT_TRUE(heard.empty());
}

// A relative root is fixed against the working directory when it is set, so
// the full path of a file reads back (it would otherwise be resolved below
// the root once more).
TEST_F(FileUtilsTest, RelativeRootGivesFullPathsThatReadBack) {
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(tmp.file("").c_str()), 0);
    files->setAssetsRoot("assets");
    const std::string full = files->fullPathForFilename("gfx/a.png");
    // The working directory belongs to the whole process, so it is put back before the results are
    // checked.
    EXPECT_EQ(chdir(saved), 0);
    EXPECT_EQ(files->getAssetsRoot(), tmp.file("assets/"));
    EXPECT_EQ(full, tmp.file("assets/gfx/a.png"));
    // Read from the former working directory, so this works only if the path no longer depends on
    // where the root was set.
    EXPECT_EQ(files->getStringFromFile(full), "pic");
}
