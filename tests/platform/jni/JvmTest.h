#pragma once
// Fixture for tests that drive the bridge through the process's real JVM.
// Each test starts with an empty recorder and fresh reports, and must end
// with no Java exception pending and no complaint from checked JNI.
#include <gtest/gtest.h>

#include "platform/jni/JniHelper.h"
#include "platform/jni/JniReportCapture.h"
#include "tests/platform/jni/JvmHost.h"
#include "tests/platform/jni/StandIn.h"

class JvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env, nullptr);
        engine::JniHelper::setJavaVM(JvmHost::vm());
        standIn.reset();
        JvmHost::takeOutput();
        reports.clear();
    }

    void TearDown() override {
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        const std::string output = JvmHost::takeOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    }

    // Started here, not in SetUp, because the stand-in's accessor needs it.
    JNIEnv* env = JvmHost::start(LK_TEST_JAR);
    StandIn standIn{env};
    engine::JniReportCapture reports;
};
