// Classes looked up once and kept as global references: calls use them,
// a class absent at load stays absent, and the references are let go on
// release and forgotten on a new JavaVM.
#include <iterator>
#include <thread>

#include "platform/engine/base/Log.h"
#include "platform/jni/JniCall.h"
#include "platform/jni/JniClassCache.h"
#include "tests/platform/jni/JvmTest.h"
#include "tests/platform/jni/LocalRefs.h"

using namespace engine;

namespace {

constexpr const char* kProbe = "com/taviolab/stub/Probe";
constexpr const char* kMissing = "com/taviolab/stub/NoSuchClass";
constexpr JniStaticMethod kTwice{kProbe, "twice", "(I)I"};
constexpr JniStaticMethod kMissingCall{kMissing, "twice", "(I)I"};

class JniClassCacheOnJvm : public JvmTest {
protected:
    void TearDown() override {
        JniClassCache::release(env);
        JvmTest::TearDown();
    }
};

TEST_F(JniClassCacheOnJvm, CallsUseTheKeptClassesAndAnAbsentOneStaysAbsent) {
    const char* const paths[] = {kProbe, kMissing, kProbe};
    LogCapture logs;
    JniClassCache::load(env, paths, std::size(paths));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniClassCache::listedCount(), 2u);  // the repeat is kept once
    EXPECT_EQ(logs.count("is missing from the Java part"), 1u);
    EXPECT_TRUE(logs.contains(kMissing));

    EXPECT_EQ(JniCall::call<int>(kTwice, 21), 42);
    int fromWorker = 0;
    std::thread worker([&] { fromWorker = JniCall::call<int>(kTwice, 5); });
    worker.join();
    EXPECT_EQ(fromWorker, 10);
    EXPECT_EQ(reports.count(), 0u);

    // Every call to the absent class fails and is reported; the load's log line is not repeated.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(JniCall::call<int>(kMissingCall, 1), 0);
    EXPECT_EQ(reports.count(), 3u);
    EXPECT_EQ(logs.count("is missing from the Java part"), 1u);
}

TEST_F(JniClassCacheOnJvm, ReleaseDeletesTheGlobalReferencesAndCallsFallBackToTheName) {
    const long before = LocalRefs::globalCount(JvmHost::vm());
    ASSERT_GE(before, 0) << "JVMTI heap walk unavailable";
    const char* const paths[] = {kProbe, "com/taviolab/stub/Recorder", kMissing};
    JniClassCache::load(env, paths, std::size(paths));
    EXPECT_EQ(LocalRefs::globalCount(JvmHost::vm()), before + 2);
    JniClassCache::load(env, paths, std::size(paths));  // a second load replaces the first
    EXPECT_EQ(LocalRefs::globalCount(JvmHost::vm()), before + 2);
    const long locals = LocalRefs::count(JvmHost::vm());
    EXPECT_EQ(JniCall::call<int>(kTwice, 4), 8);
    EXPECT_EQ(LocalRefs::count(JvmHost::vm()), locals);  // the call's own reference to the class is gone

    JniClassCache::release(env);
    EXPECT_EQ(LocalRefs::globalCount(JvmHost::vm()), before);
    EXPECT_EQ(JniClassCache::listedCount(), 0u);
    jclass cls = nullptr;
    EXPECT_EQ(JniClassCache::find(env, kProbe, cls), JniClassCache::Lookup::NotListed);
    EXPECT_EQ(JniCall::call<int>(kTwice, 4), 8);
}

TEST_F(JniClassCacheOnJvm, ANewJavaVmForgetsTheClassesWithoutCallingTheOldOne) {
    const char* const paths[] = {kProbe};
    JniClassCache::load(env, paths, std::size(paths));
    jclass cls = nullptr;
    ASSERT_EQ(JniClassCache::find(env, kProbe, cls), JniClassCache::Lookup::Found);
    env->DeleteLocalRef(cls);
    // Setting no VM, or the same one again, keeps them.
    JniHelper::setJavaVM(nullptr);
    JniHelper::setJavaVM(JvmHost::vm());
    EXPECT_EQ(JniClassCache::listedCount(), 1u);
    // Another VM (one whose functions must never be called) drops them.
    JNIInvokeInterface_ noFunctions{};
    JavaVM other{&noFunctions};
    const long before = LocalRefs::globalCount(JvmHost::vm());
    JniHelper::setJavaVM(&other);
    EXPECT_EQ(JniClassCache::listedCount(), 0u);
    JniHelper::setJavaVM(JvmHost::vm());
    EXPECT_EQ(JniClassCache::find(env, kProbe, cls), JniClassCache::Lookup::NotListed);
    EXPECT_EQ(JniCall::call<int>(kTwice, 3), 6);
    // The forgotten reference belongs to the old VM and is left to it.
    EXPECT_EQ(LocalRefs::globalCount(JvmHost::vm()), before);
}

}  // namespace
