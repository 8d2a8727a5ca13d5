// The start reports: the exact requests, in order, for every first-start
// flag, package name and configuration; the flag written before the install
// report leaves; nothing logged that names the key or the address; and a
// server that never answers holds nothing up.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/RecordingHttpTransport.h"
#include "platform/engine/scene/Director.h"
#include "shell/ContentServerConfig.h"
#include "shell/StartReports.h"
#include "tests/platform/engine/net/HttpClientTestAccess.h"
#include "tests/platform/jni/JvmTest.h"
#include "tests/services/SoundTestEnv.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

const std::string kBase = "https://content.example.test";
const std::string kKey = "0123456789abcdef0123456789abcdef";
// The form in which a Java call is recorded, with its empty argument list; setPackage names the
// same method without the brackets.
const std::string kPackageCall = "com/taviolab/wrapper/CreativeWrapper.getPackageName()";

// Builds the whole address, because the tests compare complete strings, including the order of the
// parameters. The package is inserted as given, so a caller has to pass it percent-encoded
// already.
std::string address(const std::string& base, const std::string& path, const std::string& package) {
    return base + path + "?key=" + kKey + "&platform=android&package=" + package;
}

// Runs the reports with both ends replaced: standIn answers the Java call for the package name,
// and the transport records the requests.
class StartReportsTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        world.setUp();
        HttpClient::destroyInstance();
        HttpClient::getInstance()->setTransport(transport);
        ContentServerConfig::setBaseAddress(kBase);
        ContentServerConfig::setApiKey(kKey);
        setPackage(u"a.b");
    }
    void TearDown() override {
        // Frees a request that a test left on hold before the client that sent it is destroyed.
        transport->release();
        HttpClient::destroyInstance();
        ContentServerConfig::resetToBuildSettings();
        world.tearDown();
        JvmTest::TearDown();
        JniHelper::setJavaVM(nullptr);  // later tests in this process see no Java part
    }

    // Takes UTF-16, so a row can hold characters outside ASCII and check how they reach the
    // address.
    void setPackage(const std::u16string& package) {
        standIn.setString("com/taviolab/wrapper/CreativeWrapper.getPackageName", package);
    }
    // Sending goes on beside the test, so the list is complete only once the client is idle. This
    // cannot be used while the transport is on hold.
    std::vector<std::string> sentUrls() {
        EXPECT_TRUE(HttpClientTestAccess::waitUntilIdle());
        return transport->urls();
    }
    // The stored flag as a new start would read it from disk (nullopt: absent).
    static std::optional<bool> storedFirstStart() {
        UserDefault* store = UserDefault::getInstance();
        // Drops the values in memory, so a flag that was set but never reached the disk reads as
        // absent.
        store->reloadForTests();
        if (!store->isKeyExist("f_st")) return std::nullopt;
        return store->getBoolForKey("f_st", true);
    }
    // Looks for the key, for the query that would carry it and for the host, so a partly printed
    // address is caught as well.
    static void expectNoSecretLogged(const LogCapture& log, const std::string& key) {
        for (const std::string& line : log.texts()) {
            EXPECT_EQ(line.find(key), std::string::npos) << line;
            EXPECT_EQ(line.find("key="), std::string::npos) << line;
            EXPECT_EQ(line.find("content.example.test"), std::string::npos) << line;
        }
    }

    soundtest::SoundWorld world;
    std::shared_ptr<RecordingHttpTransport> transport = std::make_shared<RecordingHttpTransport>();
};

// Goes through 3 configurations, 3 flag states and 2 package names, 18 starts in all. An empty
// package name does not stop a report: it goes out with nothing after "package=".
TEST_F(StartReportsTest, TheRequestsOfEveryStart) {
    enum class Config { Valid, PlainHttp, ShortKey };
    const std::optional<bool> storedFlags[] = {std::nullopt, true, false};
    const std::u16string packages[] = {u"a.b", u""};
    for (Config config : {Config::Valid, Config::PlainHttp, Config::ShortKey}) {
        for (const std::optional<bool>& stored : storedFlags) {
            for (const std::u16string& package16 : packages) {
                // A new world also empties the store, which the rows with an unset flag rely on.
                world.setUp();
                transport->clear();
                standIn.reset();
                setPackage(package16);
                // Copies each 16-bit unit into one char, which is right only for ASCII names such
                // as the two used here.
                const std::string package(package16.begin(), package16.end());
                // One character short of the 32 in kKey is enough to make the configuration
                // invalid.
                const std::string key = config == Config::ShortKey ? kKey.substr(0, 31) : kKey;
                ContentServerConfig::setBaseAddress(config == Config::PlainHttp ? "http://content.example.test" : kBase);
                ContentServerConfig::setApiKey(key);
                if (stored) UserDefault::getInstance()->setBoolForKey("f_st", *stored);
                const std::string row = std::string(config == Config::Valid ? "valid" : "not configured") +
                                        ", f_st " + (stored ? (*stored ? "true" : "false") : "unset") +
                                        ", package \"" + package + "\"";

                // Starts capturing after the row is set up, so the counts below cover sendOnStart
                // alone.
                LogCapture log;
                StartReports::sendOnStart();

                // An absent flag counts as a first start, the same as a stored true.
                const bool first = stored.value_or(true);
                std::vector<std::string> expected;
                if (config == Config::Valid) {
                    if (first) expected.push_back(address(kBase, "/api/app_install", package));
                    expected.push_back(address(kBase, "/api/app_open", package));
                }
                EXPECT_EQ(sentUrls(), expected) << row;
                // The package name is asked for once per report: two calls on a first start, one
                // on a later start, none without a valid configuration.
                EXPECT_EQ(standIn.calls(), std::vector<std::string>(expected.size(), kPackageCall)) << row;
                if (config == Config::Valid) {
                    EXPECT_EQ(storedFirstStart(), std::optional<bool>(false)) << row;
                    EXPECT_EQ(log.count("StartReports: /api/app_install queued"), first ? 1u : 0u) << row;
                    EXPECT_EQ(log.count("StartReports: /api/app_open queued"), 1u) << row;
                } else {
                    EXPECT_EQ(storedFirstStart(), stored) << row;  // nothing reported: the flag stays
                    // Together with the next line: one message for the whole start, not one per
                    // report, and it is this one.
                    EXPECT_EQ(log.count("StartReports:"), 1u) << row;
                    EXPECT_EQ(log.count("StartReports: no reports sent: no valid content-server address and API key configured"), 1u) << row;
                }
                expectNoSecretLogged(log, key);
            }
        }
    }
}

// A slash at the end of the base does not double the one that starts the path, and a folder in the
// base is kept. Dots and underscores pass unchanged, a space becomes %20, and a character outside
// ASCII is encoded byte by byte from its UTF-8 form, so U+00E9 gives %C3%A9.
TEST_F(StartReportsTest, QueryValuesArePercentEncodedAndTheBaseMayEndInASlash) {
    struct Row { std::string base; std::u16string package; std::string expected; };
    const Row rows[] = {
        {kBase + "/", u"a.b", address(kBase, "/api/app_open", "a.b")},
        {kBase + "/lapor", u"com.taviolab.Lumakisa_2", address(kBase + "/lapor", "/api/app_open", "com.taviolab.Lumakisa_2")},
        {kBase, u"a b&c=d#e", address(kBase, "/api/app_open", "a%20b%26c%3Dd%23e")},
        {kBase, u"\u00e9", address(kBase, "/api/app_open", "%C3%A9")},
    };
    for (const Row& row : rows) {
        transport->clear();
        ContentServerConfig::setBaseAddress(row.base);
        setPackage(row.package);
        // The start report alone makes one request and leaves the flag alone, so the rows do not
        // affect each other.
        StartReports::sendStartReport();
        EXPECT_EQ(sentUrls(), std::vector<std::string>{row.expected}) << row.base;
    }
}

// The two single calls neither read nor write "f_st"; only sendOnStart ties the install report to
// it.
TEST_F(StartReportsTest, EachReportAlonePassesTheFlagBy) {
    StartReports::sendInstallReport();
    StartReports::sendStartReport();
    EXPECT_EQ(sentUrls(), (std::vector<std::string>{address(kBase, "/api/app_install", "a.b"),
                                                    address(kBase, "/api/app_open", "a.b")}));
    EXPECT_EQ(storedFirstStart(), std::nullopt);
    const std::vector<HttpRequestData> sent = transport->requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, HttpMethod::GET);
    // The tag holds the path alone, so it can be logged without showing the key or the host.
    EXPECT_EQ(sent[0].tag, "/api/app_install");
    EXPECT_EQ(sent[1].tag, "/api/app_open");
    EXPECT_EQ(Director::getInstance()->getMainThreadQueue()->pendingCount(), 0u);  // no handler, nothing back

    transport->clear();
    standIn.reset();
    ContentServerConfig::setApiKey("not a key");
    LogCapture log;
    StartReports::sendInstallReport();
    StartReports::sendStartReport();
    EXPECT_TRUE(sentUrls().empty());
    EXPECT_TRUE(standIn.calls().empty());  // nothing to send, nothing asked
    // Comparing the whole list shows that there is one line for each call, naming its own path,
    // and nothing else.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "StartReports: /api/app_install not sent: no valid content-server address and API key configured",
                               "StartReports: /api/app_open not sent: no valid content-server address and API key configured"}));
}

TEST_F(StartReportsTest, TheInstallReportIsSentOnceAcrossStarts) {
    StartReports::sendOnStart();
    // Reading the store again from disk makes the second call depend on the flag the first one
    // really saved.
    UserDefault::getInstance()->reloadForTests();  // the next start
    StartReports::sendOnStart();
    EXPECT_EQ(sentUrls(), (std::vector<std::string>{address(kBase, "/api/app_install", "a.b"),
                                                    address(kBase, "/api/app_open", "a.b"),
                                                    address(kBase, "/api/app_open", "a.b")}));
}

// A store that cannot write would send an install report at every start:
// the report waits for a start that can store the flag.
TEST_F(StartReportsTest, WithAStoreThatCannotWriteTheInstallReportWaits) {
    const std::string writable = FileUtils::getInstance()->getWritablePath();
    // A plain file stands where a folder is needed, so nothing can be created below it and each
    // write of the store fails.
    const std::string blocker = world.dir.path() + "blocker";
    world.dir.writeText("blocker", "not a folder");
    FileUtils::getInstance()->setWritablePath(blocker + "/writable/");
    {
        LogCapture log;
        StartReports::sendOnStart();
        // The start report does not depend on the flag, so it still goes out; only the install
        // report is held back.
        EXPECT_EQ(sentUrls(), std::vector<std::string>{address(kBase, "/api/app_open", "a.b")});
        EXPECT_EQ(log.count("StartReports: \"f_st\" could not be stored; /api/app_install not sent"), 1u);
        expectNoSecretLogged(log, kKey);
    }
    transport->clear();
    FileUtils::getInstance()->setWritablePath(writable);
    // The failed attempt must not leave false behind in memory, or this start would take itself
    // for a later one and skip the install report.
    StartReports::sendOnStart();
    EXPECT_EQ(sentUrls(), (std::vector<std::string>{address(kBase, "/api/app_install", "a.b"),
                                                    address(kBase, "/api/app_open", "a.b")}));
}

TEST_F(StartReportsTest, AServerThatNeverAnswersHoldsNothingUp) {
    transport->hold();
    StartReports::sendOnStart();
    // Waits for the first request to reach the transport, since the checks below need it to be
    // held there.
    ASSERT_TRUE(transport->waitForRequests(1, 5s));
    world.step(1.f / 60.f, 30);  // the main thread runs on
    // One request waits, not two: the start report stays queued in the client until the install
    // report is answered.
    EXPECT_EQ(transport->waitingCount(), 1u);
    EXPECT_EQ(storedFirstStart(), std::optional<bool>(false));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(HttpClient::destroyInstance(2000ms));
    // The limit given above is 2 s; ending in under 1 s shows that the held request is abandoned
    // instead of waited for until the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    // Reads the transport directly, because the client would not become idle here. The start
    // report never reached it: it was dropped with the client's queue.
    EXPECT_EQ(transport->urls(), std::vector<std::string>{address(kBase, "/api/app_install", "a.b")});
}

}  // namespace
