#include "tests/bridge/ExpectReport.h"

#include <gtest/gtest.h>

void expectOneReport(const engine::JniReportCapture& reports, engine::JniReport::Kind kind, const char* className,
                     const char* methodName, const char* signature, const std::string& why) {
    const auto r = reports.reports();
    ASSERT_EQ(r.size(), 1u) << why;
    EXPECT_EQ(r[0].kind, kind) << why;
    EXPECT_EQ(r[0].className, className) << why;
    EXPECT_EQ(r[0].methodName, methodName) << why;
    EXPECT_EQ(r[0].signature, signature) << why;
}
