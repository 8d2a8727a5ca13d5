// Before the library-load hook has run there is no JavaVM: every call-out
// answers its default and reports its (class, method, signature) once.
#include <gtest/gtest.h>

#include "platform/jni/JniHelper.h"
#include "platform/jni/JniReportCapture.h"
#include "tests/bridge/CallOutTable.h"
#include "tests/bridge/ExpectReport.h"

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
    expectOneReport(reports, JniReport::Kind::MethodNotFound, c.className, c.methodName, c.signature, c.callOut);
}

INSTANTIATE_TEST_SUITE_P(All, CallOutsWithoutVm, ::testing::ValuesIn(callOutTable()),
                         [](const auto& info) { return callOutName(info.param); });

}  // namespace
