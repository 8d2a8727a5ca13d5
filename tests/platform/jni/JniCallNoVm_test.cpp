// Without a JavaVM (before the library-load hook, or on a host with no Java
// part) every call fails softly: default result, one report, no crash.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/base/Log.h"

#include "platform/jni/JniCall.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/JniReportCapture.h"

using namespace engine;

namespace {

class JniWithoutVm : public ::testing::Test {
protected:
    // The JavaVM is global to the process, so it is set to null before each test instead of
    // relying on what ran earlier. The capture below is a member and therefore already live when
    // this runs.
    void SetUp() override { JniHelper::setJavaVM(nullptr); }
    JniReportCapture reports;
};

constexpr JniStaticMethod kEcho{"com/taviolab/stub/Probe", "echo", "(Ljava/lang/String;)Ljava/lang/String;"};

TEST_F(JniWithoutVm, EnvironmentIsNullAndNothingIsAttached) {
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_EQ(JniHelper::attachedThreadCount(), 0);
    // After a failed lookup the environment and class are both null, so the struct cannot pass for
    // a found method.
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kEcho.className, kEcho.methodName, kEcho.signature));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
}

// The argument and result types fit each signature here, which is why the reports say
// MethodNotFound and not SignatureMismatch. Reports keep the order of the calls, so r[4] belongs
// to the void call with two arguments.
TEST_F(JniWithoutVm, EachResultKindYieldsItsDefaultAndOneReport) {
    EXPECT_EQ(JniCall::call<std::string>(kEcho, "x"), "");
    EXPECT_FALSE(JniCall::call<bool>(JniStaticMethod{"a/B", "ready", "()Z"}));
    EXPECT_EQ(JniCall::call<int>(JniStaticMethod{"a/B", "count", "()I"}), 0);
    EXPECT_EQ(JniCall::call<float>(JniStaticMethod{"a/B", "size", "()F"}), 0.0f);
    JniCall::call<void>(JniStaticMethod{"a/B", "go", "(ILjava/lang/String;)V"}, 3, "y");

    const auto r = reports.reports();
    ASSERT_EQ(r.size(), 5u);
    for (const JniReport& report : r) EXPECT_EQ(report.kind, JniReport::Kind::MethodNotFound);
    EXPECT_EQ(r[0].className, "com/taviolab/stub/Probe");
    EXPECT_EQ(r[0].methodName, "echo");
    EXPECT_EQ(r[0].signature, "(Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_EQ(r[4].signature, "(ILjava/lang/String;)V");
}

// With no JavaVM, a call that got as far as the lookup would report MethodNotFound, as in the test
// above. SignatureMismatch therefore proves that the types are compared first. For example, asking
// echo for an int forms (Ljava/lang/String;)I, which differs from its declared result. A null
// signature counts as a mismatch too.
TEST_F(JniWithoutVm, ArgumentsThatDoNotMatchTheSignatureAreRefusedBeforeTheLookup) {
    const struct {
        const char* why;
        // Result and argument types are template parameters, so each row wraps its own call in a
        // function to share one table.
        std::function<void()> call;
    } cases[] = {
        {"int result for a string method", [] { JniCall::call<int>(kEcho, "x"); }},
        {"missing argument", [] { JniCall::call<std::string>(kEcho); }},
        {"int for a string", [] { JniCall::call<std::string>(kEcho, 7); }},
        {"arguments swapped", [] { JniCall::call<void>(JniStaticMethod{"a/B", "m", "(ILjava/lang/String;)V"}, "t", 1); }},
        {"no signature at all", [] { JniCall::call<void>(JniStaticMethod{"a/B", "m", nullptr}); }},
    };
    for (const auto& c : cases) {
        reports.clear();
        c.call();
        const auto r = reports.reports();
        ASSERT_EQ(r.size(), 1u) << c.why;
        EXPECT_EQ(r[0].kind, JniReport::Kind::SignatureMismatch) << c.why;
    }
}

TEST_F(JniWithoutVm, MissingNamesAreReportedAsEmptyTexts) {
    // "()V" fits a void call without arguments, so the null names get past the signature check and
    // reach the report, where they must become empty strings because a std::string cannot be built
    // from a null pointer.
    JniCall::call<void>(JniStaticMethod{nullptr, nullptr, "()V"});
    const auto r = reports.reports();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].className, "");
    EXPECT_EQ(r[0].methodName, "");
    EXPECT_EQ(r[0].signature, "()V");
}

TEST_F(JniWithoutVm, ErrorReportIsLoggedAndRecorded) {
    // The log line joins class and method with a dot and puts the signature after a space; the
    // same error must also reach the fixture's capture.
    LogCapture log;
    JniHelper::reportError("com/x/Y", "z", "()V");
    EXPECT_EQ(log.count("com/x/Y.z ()V"), 1u);
    ASSERT_EQ(reports.count(), 1u);
    EXPECT_EQ(reports.reports()[0].methodName, "z");
}

TEST_F(JniWithoutVm, StringsConvertToEmptyWithoutAnEnvironment) {
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    EXPECT_EQ(JniHelper::jstring2string(nullptr, nullptr), "");
    // The result is a null reference here, not an empty Java string, so callers have to allow for
    // null.
    EXPECT_EQ(JniHelper::newJavaString(nullptr, "x"), nullptr);
}

// A plain TEST and not the fixture, whose own capture would already be live while "before" is
// reported. For the same reason the JavaVM is set to null by hand.
TEST(JniReportCapture, KeepsReportsOnlyWhileACaptureLives) {
    JniHelper::setJavaVM(nullptr);
    JniHelper::reportError("a/B", "before", "()V");
    JniReportCapture capture;
    EXPECT_EQ(capture.count(), 0u);
    JniHelper::reportError("a/B", "during", "()V");
    ASSERT_EQ(capture.count(), 1u);
    EXPECT_EQ(capture.reports()[0].methodName, "during");
}

}  // namespace
