/*
 * Sets values in a key-value store backed by a text file, makes the store read that file again as
 * a restart would, and compares. UserDefault and FileUtils are shared instances that outlive a
 * test, so the fixture points them at a fresh folder and resets them afterwards. Damaged files are
 * written behind the store's back with the lktest helpers, and failed writes are provoked in a
 * forked child that shares the disk but not the memory.
 */
#include "platform/engine/base/UserDefault.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "tests/platform/engine/base/TempDir.h"

using engine::FileUtils;
using engine::UserDefault;

namespace {

// Runs `body` in a forked child whose files may grow to `limit` bytes at most
// (a full disk as the file system reports it: writes past the limit fail
// with EFBIG, SIGXFSZ ignored). Answers the child's exit code, or -1.
int withFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
    // The child works on a copy of the store, so what `body` sets there never shows in the
    // parent's memory. Files it changes are visible to both.
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Left at its default, this signal would kill the child, and the caller would see -1
        // instead of a write that fails.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{limit, limit};
        // 90 differs from the codes 1 to 3 used by the test body. _exit skips destructors and exit
        // handlers, so the child doesn't delete the parent's temporary folder or carry on with the
        // test run.
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the store is reset, so the reset already applies to this test's folder.
        FileUtils::getInstance()->setWritablePath(tmp.file("w"));
        ud = UserDefault::getInstance();
        ud->resetForTests();
    }
    void TearDown() override {
        // The store is reset while the writable path still points into the temporary folder.
        ud->resetForTests();
        FileUtils::getInstance()->resetForTests();
    }
    std::string path() const { return tmp.file("w/UserDefault.txt"); }
    lktest::TempDir tmp;
    UserDefault* ud = nullptr;
};

TEST_F(UserDefaultTest, EveryTypeSurvivesARestart) {
    ud->setBoolForKey("b", true);
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    ud->setIntegerForKey("i", -2147483647 - 1);
    ud->setFloatForKey("f", 0.1f);
    ud->setDoubleForKey("d", 1.0 / 3.0);
    ud->setStringForKey("s", "halo");
    ud->reloadForTests();
    EXPECT_TRUE(ud->getBoolForKey("b"));
    EXPECT_EQ(ud->getIntegerForKey("i"), -2147483647 - 1);
    // Exact comparison is meant: the stored text needs enough digits (up to 9 for a float, 17 for
    // a double) to give back the same bits.
    EXPECT_EQ(ud->getFloatForKey("f"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("d"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("s"), "halo");
    EXPECT_EQ(ud->rawEntries().at("b"), "true");
    EXPECT_EQ(ud->rawEntries().at("i"), "-2147483648");
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(ud->getBoolForKey("none"));
    EXPECT_TRUE(ud->getBoolForKey("none", true));
    EXPECT_EQ(ud->getIntegerForKey("none", 7), 7);
    EXPECT_EQ(ud->getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_EQ(ud->getDoubleForKey("none", 2.5), 2.5);
    EXPECT_EQ(ud->getStringForKey("none"), "");
    EXPECT_EQ(ud->getStringForKey("none", "x"), "x");
    // Reading with a default must not create the key.
    EXPECT_FALSE(ud->isKeyExist("none"));
}

TEST_F(UserDefaultTest, AnyKeyAndValueTextRoundTrips) {
    // Tabs and line breaks separate fields and lines in the file, so they and the backslash must
    // be escaped in keys as well as values. Some texts imitate the file's own header, end line and
    // escapes. Length 7 takes in the literal's terminator, so that text holds two NULs.
    const std::string texts[] = {
        "",         "tab\there",   "line\nbreak\r\n", "back\\slash\\",   "\\x41 not an escape",
        "\\t",      std::string("nul\0in", 7), "\x01\x1f\x7f", "bahasa Indonésia ✓", "key\twith=END 0 0\n",
        "LKUD 1",   " spaces  ",
    };
    for (const std::string& t : texts) {
        // Each text is stored once as a value and once as a key; the empty one uses "empty" as its
        // key.
        ud->setStringForKey("k" + t, t);
        ud->setStringForKey(t.empty() ? "empty" : t, "v" + t);
    }
    ud->reloadForTests();
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        // The default "?" tells a lost key from a stored empty text.
        EXPECT_EQ(ud->getStringForKey("k" + t, "?"), t);
        EXPECT_EQ(ud->getStringForKey(t.empty() ? "empty" : t, "?"), "v" + t);
    }
}

TEST_F(UserDefaultTest, TextThatIsNoNumberGivesTheDefault) {
    // A number counts only if the whole text parses and fits the type: "12x" fails, and
    // -2147483649 is one below the int range but fine as a float. No text here parses to -1, so -1
    // can only be the default. For bool, only the exact text "true" gives true.
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
        bool asBool;
    } cases[] = {
        {"12", 12, 12.f, false},
        {"abc", -1, -1.f, false},
        {"", -1, -1.f, false},
        {"12x", -1, -1.f, false},
        {"99999999999", -1, 99999999999.f, false},
        {"-2147483649", -1, -2147483649.f, false},
        {"1e39", -1, -1.f, false},  // beyond float
        {"true", -1, -1.f, true},
        {"TRUE", -1, -1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ud->setStringForKey("k", c.text);
        EXPECT_EQ(ud->getIntegerForKey("k", -1), c.asInt);
        EXPECT_EQ(ud->getFloatForKey("k", -1.f), c.asFloat);
        EXPECT_EQ(ud->getBoolForKey("k", false), c.asBool);
    }
}

TEST_F(UserDefaultTest, EverySetIsOnDiskWithoutFlushAndNoTemporaryIsLeft) {
    ud->setIntegerForKey("n", 3);
    // Read straight from disk before any flush, so the set itself must have written the file.
    std::string onDisk = FileUtils::getInstance()->getStringFromFile(path());
    EXPECT_NE(onDisk.find("n\t3\n"), std::string::npos);
    ud->deleteValueForKey("n");
    ud->reloadForTests();
    EXPECT_FALSE(ud->isKeyExist("n"));
    EXPECT_TRUE(ud->flush());
    // Checks the whole folder, so a temporary file left by any of the writes above would show up.
    EXPECT_EQ(tmp.listFiles(), std::vector<std::string>{"w/UserDefault.txt"});
}

TEST_F(UserDefaultTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    ud->setStringForKey("alpha", "one");
    ud->setIntegerForKey("beta", 2);
    const std::string good = FileUtils::getInstance()->getStringFromFile(path());
    std::string flipped = good;
    // Changes "one" to "One". Size and line count stay the same, so only a check over the content
    // can notice it.
    flipped[flipped.find("one")] = 'O';
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),   // truncated mid-way
        good.substr(0, good.size() - 1),   // last newline lost
        "",                                // empty file
        flipped,                           // one byte changed
        "garbage\n",
        std::string("LKUD 1\nk\tv\\q\nEND 1 00000000\n"),  // bad escape
        std::string(300, '\0'),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(lktest::writeFile(path(), text));
        // A new capture for each round, so a message from an earlier round can't satisfy the
        // check.
        engine::LogCapture logs;
        ud->reloadForTests();
        EXPECT_TRUE(ud->rawEntries().empty());
        EXPECT_TRUE(logs.contains("damaged"));
        // The damaged bytes are kept unchanged beside the store, and each round must replace the
        // copy left by the round before.
        EXPECT_EQ(lktest::readFile(path() + ".corrupt"), lktest::bytesOf(text));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path()));
        // The store works again from empty.
        ud->setStringForKey("gamma", "3");
        ud->reloadForTests();
        EXPECT_EQ(ud->getStringForKey("gamma"), "3");
        EXPECT_FALSE(ud->isKeyExist("alpha"));
    }
}

TEST_F(UserDefaultTest, FollowsTheWritableFolder) {
    ud->setStringForKey("where", "first");
    FileUtils::getInstance()->setWritablePath(tmp.file("other"));
    // The store has to notice the new folder by itself, as nothing reloads it here. Each folder
    // keeps its own values.
    EXPECT_FALSE(ud->isKeyExist("where"));
    ud->setStringForKey("where", "second");
    FileUtils::getInstance()->setWritablePath(tmp.file("w"));
    EXPECT_EQ(ud->getStringForKey("where"), "first");
    // Resets the store for the second folder too, then goes back so that TearDown does the same
    // for the first.
    FileUtils::getInstance()->setWritablePath(tmp.file("other"));
    ud->resetForTests();
    FileUtils::getInstance()->setWritablePath(tmp.file("w"));
}

TEST_F(UserDefaultTest, UnwritableFolderLogsAndKeepsTheValueInMemory) {
    // A plain file where a folder is needed blocks the write even for root, which folder
    // permissions would not.
    ASSERT_TRUE(lktest::writeFile(tmp.file("blocker"), "file"));
    FileUtils::getInstance()->setWritablePath(tmp.file("blocker/sub"));
    engine::LogCapture logs;
    ud->setIntegerForKey("x", 4);
    EXPECT_TRUE(logs.contains("could not write"));
    // The failed write must not lose the value for the running program; flush tries again and
    // reports the failure.
    EXPECT_EQ(ud->getIntegerForKey("x"), 4);
    EXPECT_FALSE(ud->flush());
}

TEST_F(UserDefaultTest, AWriteTheFileSystemCutsShortAnswersFalseAndKeepsTheOldFile) {
    ud->setStringForKey("kept", "old value");
    ud->setIntegerForKey("n", 1);
    const std::vector<uint8_t> before = lktest::readFile(path());
    ASSERT_FALSE(before.empty());
    // With its key and the lines around it, the stored file is larger than these 4096 characters,
    // so even the largest limit cuts it. The direct write of `big` plus "y" is 4097 bytes, one too
    // many.
    const std::string big(4096, 'x');
    // Cut at nothing, mid-way through the old size, and just short of the new file.
    for (rlim_t limit : {rlim_t{0}, rlim_t{before.size() / 2}, rlim_t{big.size()}}) {
        SCOPED_TRACE(limit);
        // A failed expectation inside the child would not reach the parent's test result, so the
        // outcome travels as an exit code.
        const int code = withFileSizeLimit(limit, [&] {
            engine::LogCapture logs;
            ud->setStringForKey("kept", big);
            ud->setIntegerForKey("n", 2);
            if (ud->flush()) return 1;
            if (FileUtils::getInstance()->writeStringToFile(big + "y", path())) return 2;
            if (!logs.contains("could not write")) return 3;
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: flush answered true, 2: a cut write answered true, 3: nothing logged";
        // The old file must be intact to the byte, with no partial file beside it.
        EXPECT_EQ(lktest::readFile(path()), before);
        EXPECT_EQ(tmp.listFiles(), std::vector<std::string>{"w/UserDefault.txt"});
    }
    // The parent's memory still held the old values, so only a reload proves that the file does.
    ud->reloadForTests();
    EXPECT_EQ(ud->getStringForKey("kept"), "old value");
    EXPECT_EQ(ud->getIntegerForKey("n"), 1);
}

}  // namespace
