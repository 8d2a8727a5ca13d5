// Before the library-load hook has run there is no JavaVM: every call-out
// answers its default and reports its (class, method, signature) once.
#include <gtest/gtest.h>

#include "platform/jni/JniHelper.h"
#include "platform/jni/JniReportCapture.h"
#include "tests/bridge/CallOutTable.h"

using namespace engine;

namespace {

class CallOutsWithoutVm : public ::testing::TestWithParam<CallOutCase> {
protected:
    void SetUp() override { JniHelper::setJavaVM(nullptr); }
    JniReportCapture reports;
};

TEST_P(CallOutsWithoutVm, AnswersTheDefaultAndReportsOnce) {
    const CallOutCase& c = GetParam();
    EXPECT_EQ(c.invoke(), defaultResultText(c.result));
    const auto r = reports.reports();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, JniReport::Kind::MethodNotFound);
    EXPECT_EQ(r[0].className, c.className);
    EXPECT_EQ(r[0].methodName, c.methodName);
    EXPECT_EQ(r[0].signature, c.signature);
}

INSTANTIATE_TEST_SUITE_P(All, CallOutsWithoutVm, ::testing::ValuesIn(callOutTable()),
                         [](const auto& info) { return callOutName(info.param); });

}  // namespace
