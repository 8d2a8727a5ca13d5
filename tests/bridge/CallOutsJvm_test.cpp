// Every call-out against the real JVM and the full Java stand-in: the right
// static method is called with its arguments in order, the Java result comes
// back, and nothing is left pending.
#include <functional>
#include <iterator>
#include <thread>

#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/engine/base/Log.h"
#include "platform/jni/JniClassCache.h"
#include "tests/bridge/CallOutTable.h"
#include "tests/bridge/ExpectReport.h"
#include "tests/platform/jni/JvmTest.h"
#include "tests/platform/jni/LocalRefs.h"

using namespace engine;

namespace {

std::string key(const CallOutCase& c) { return std::string(c.className) + "." + c.methodName; }

// A non-default Java answer for each result kind, and its text.
std::string setAnswer(StandIn& standIn, const CallOutCase& c) {
    switch (c.result) {
        case ResultKind::None: return "";
        case ResultKind::Bool: standIn.setBoolean(key(c), true); return "true";
        case ResultKind::Int: standIn.setInt(key(c), -42); return "-42";
        case ResultKind::Float: standIn.setFloat(key(c), 1.5f); return "1.5";
        case ResultKind::String: standIn.setString(key(c), u"Kakak \U0001FA81"); return "Kakak \xF0\x9F\xAA\x81";
    }
    return "";
}

class CallOutsOnJvm : public JvmTest, public ::testing::WithParamInterface<CallOutCase> {};

TEST_P(CallOutsOnJvm, ReachesItsJavaMethodAndReturnsItsAnswer) {
    const CallOutCase& c = GetParam();
    const std::string expected = setAnswer(standIn, c);
    EXPECT_EQ(c.invoke(), expected);
    EXPECT_EQ(standIn.calls(), std::vector<std::string>{c.javaCall});
    EXPECT_EQ(reports.count(), 0u);
}

TEST_P(CallOutsOnJvm, JavasOwnDefaultAnswerComesBackUnchanged) {
    // Nothing set: the stand-in answers false, 0, 0.0 or a null string.
    const CallOutCase& c = GetParam();
    EXPECT_EQ(c.invoke(), defaultResultText(c.result));
    EXPECT_EQ(standIn.calls().size(), 1u);
    EXPECT_EQ(reports.count(), 0u);
}

TEST_P(CallOutsOnJvm, JavaExceptionYieldsTheDefaultAndIsNotLeftPending) {
    const CallOutCase& c = GetParam();
    setAnswer(standIn, c);
    standIn.setThrows(key(c));
    EXPECT_EQ(c.invoke(), defaultResultText(c.result));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(standIn.calls(), std::vector<std::string>{c.javaCall});
    expectOneReport(reports, JniReport::Kind::JavaException, c.className, c.methodName, c.signature, c.callOut);
}

TEST_P(CallOutsOnJvm, ReachesItsJavaMethodThroughTheClassKeptAtLoad) {
    struct Release {
        JNIEnv* env;
        ~Release() { JniClassCache::release(env); }
    } release{env};
    LogCapture logs;
    JniClassCache::load(env, JavaClassPaths::kAll, std::size(JavaClassPaths::kAll));
    EXPECT_FALSE(logs.contains("is missing")) << "a listed class path names no class of the Java part";
    const CallOutCase& c = GetParam();
    const std::string expected = setAnswer(standIn, c);
    EXPECT_EQ(c.invoke(), expected);
    EXPECT_EQ(standIn.calls(), std::vector<std::string>{c.javaCall});
    EXPECT_EQ(reports.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(All, CallOutsOnJvm, ::testing::ValuesIn(callOutTable()),
                         [](const auto& info) { return callOutName(info.param); });

using CallOutValues = JvmTest;

TEST_F(CallOutValues, EmptyStringAnswerStaysEmptyAndNullBecomesEmpty) {
    standIn.setString("com/taviolab/wrapper/CreativeWrapper.getUUID", u"");
    EXPECT_EQ(getUUID(), "");
    EXPECT_EQ(getCountry(), "");  // the stand-in answers null
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(CallOutValues, StringResultsAreOwnedCopies) {
    standIn.setString("com/taviolab/wrapper/CreativeWrapper.getCountry", u"ID");
    const std::string first = getCountry();
    standIn.setString("com/taviolab/wrapper/CreativeWrapper.getCountry", u"EN");
    const std::string second = getCountry();
    standIn.reset();
    EXPECT_EQ(first, "ID");
    EXPECT_EQ(second, "EN");
}

TEST_F(CallOutValues, TextArgumentsArriveAsStringsWithTheirExactCharacters) {
    const struct {
        const char* why;
        std::function<void()> call;
        int argument;
        std::u16string units;
    } cases[] = {
        {"empty text", [] { logScreen(""); }, 0, u""},
        {"null text", [] { logScreen(nullptr); }, 0, u""},
        {"supplementary character", [] { displayToast("Layang \xF0\x9F\xAA\x81 terbang", 2); }, 0,
         u"Layang \U0001FA81 terbang"},
        {"second text after an int", [] { updateNotification(1, "x", "a\xE2\x80\x94z"); }, 2, u"a\u2014z"},
        {"ill-formed UTF-8", [] { openOtherApps("a\xFF" "b"); }, 0, u"a\uFFFD" "b"},
    };
    for (const auto& c : cases) {
        standIn.reset();
        c.call();
        std::u16string units;
        ASSERT_TRUE(standIn.argumentUnits(0, c.argument, units)) << c.why << ": no String arrived";
        EXPECT_EQ(units, c.units) << c.why;
    }
}

TEST_F(CallOutValues, FloatResultIsWidenedExactly) {
    const struct {
        float java;
        double expected;
    } cases[] = {{1.5f, 1.5}, {0.1f, static_cast<double>(0.1f)}, {-3.25e6f, -3.25e6}, {0.0f, 0.0}};
    for (const auto& c : cases) {
        standIn.setFloat("com/taviolab/wrapper/CreativeWrapper.getAvailableMemory", c.java);
        EXPECT_EQ(getAvailableMemory(), c.expected);
    }
}

TEST_F(CallOutValues, IntAndBoolArgumentsKeepTheirValueAndPlace) {
    displayToast("t", -2147483647 - 1);
    GPGSubmitScore(2147483647, "b");
    showDialogUpdate(false);
    EXPECT_EQ(standIn.calls(), (std::vector<std::string>{
                                   "com/taviolab/wrapper/CreativeWrapper.showToast(\"t\",-2147483648)",
                                   "com/taviolab/wrapper/CreativePlayGames.submitScoreGPGS(2147483647,\"b\")",
                                   "com/taviolab/wrapper/CreativeWrapper.showDialogUpdate(false)",
                               }));
}

TEST_F(CallOutValues, NoCallOutLeavesALocalReferenceBehind) {
    const long before = LocalRefs::count(JvmHost::vm());
    ASSERT_GE(before, 0) << "JVMTI heap walk not available";
    for (const CallOutCase& c : callOutTable()) {
        setAnswer(standIn, c);
        c.invoke();
        standIn.setThrows(key(c));
        c.invoke();
        EXPECT_EQ(LocalRefs::count(JvmHost::vm()), before) << c.callOut;
    }
}

TEST_F(CallOutValues, CallOutFromANativeThreadWorksAndTheThreadIsDetached) {
    standIn.setInt("com/taviolab/wrapper/CreativeWrapper.getVersionSDK", 33);
    int version = 0;
    std::thread worker([&] { version = getVersionSDK(); });
    worker.join();
    EXPECT_EQ(version, 33);
    EXPECT_EQ(JniHelper::attachedThreadCount(), 0);
}

}  // namespace
