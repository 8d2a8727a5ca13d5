// The Java part as Android has it: its classes belong to a class loader of
// the application (here a URLClassLoader over the stand-in's jar), not to the
// system class loader, which is all that a thread native code attached itself
// can see by name. That loader loads the shared library (System.load from a
// class it loaded); the call-outs must then reach the Java part from a thread
// that native code created and the bridge attached.
//
// The JVM's own class path holds none of our classes.
#include <dlfcn.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/jni/JvmHost.h"
#include "tests/platform/jni/StandIn.h"

namespace {

constexpr const char* kCreative = "com/taviolab/wrapper/CreativeWrapper";

// Fails the test (and clears it) when a Java exception is pending.
bool noException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << what << " threw";
    return false;
}

// new URLClassLoader(new URL[] {new File(jar).toURI().toURL()}, ClassLoader.getSystemClassLoader()),
// as a global reference; null (the test failed) when a step throws.
jobject newJarLoader(JNIEnv* env, const char* jar) {
    std::vector<jobject> locals;
    auto keep = [&](auto ref) {
        if (ref) locals.push_back(ref);
        return ref;
    };
    auto step = [&](const char* what) { return noException(env, what); };
    jobject global = nullptr;
    do {
        jclass fileClass = keep(env->FindClass("java/io/File"));
        jclass uriClass = keep(env->FindClass("java/net/URI"));
        jclass urlClass = keep(env->FindClass("java/net/URL"));
        jclass loaderBase = keep(env->FindClass("java/lang/ClassLoader"));
        jclass urlLoaderClass = keep(env->FindClass("java/net/URLClassLoader"));
        if (!step("FindClass")) break;
        jmethodID fileInit = env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V");
        jmethodID toUri = env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;");
        jmethodID toUrl = env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;");
        jmethodID systemLoader =
            env->GetStaticMethodID(loaderBase, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
        jmethodID loaderInit = env->GetMethodID(urlLoaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
        if (!step("GetMethodID")) break;
        jstring path = keep(env->NewStringUTF(jar));
        if (!step("NewStringUTF")) break;
        jobject file = keep(env->NewObject(fileClass, fileInit, path));
        if (!step("new File")) break;
        jobject uri = keep(env->CallObjectMethod(file, toUri));
        if (!step("File.toURI")) break;
        jobject url = keep(env->CallObjectMethod(uri, toUrl));
        if (!step("URI.toURL")) break;
        jobjectArray urls = keep(env->NewObjectArray(1, urlClass, url));
        if (!step("new URL[]")) break;
        jobject parent = keep(env->CallStaticObjectMethod(loaderBase, systemLoader));
        if (!step("getSystemClassLoader")) break;
        jobject loader = keep(env->NewObject(urlLoaderClass, loaderInit, urls, parent));
        if (!step("new URLClassLoader")) break;
        global = env->NewGlobalRef(loader);
    } while (false);
    for (jobject local : locals) env->DeleteLocalRef(local);
    return global;
}

// Whether a by-name lookup on this thread finds the class.
bool foundByName(JNIEnv* env, const char* className) {
    jclass cls = env->FindClass(className);
    env->ExceptionClear();
    if (cls) env->DeleteLocalRef(cls);
    return cls != nullptr;
}

// The library's call-outs, reached through its exports.
struct CallOuts {
    std::string (*getPackageName)() = nullptr;
    bool (*isTablet)() = nullptr;
    int (*getVersionSDK)() = nullptr;
    void (*showRate)() = nullptr;
    void (*logAction)(const char*, const char*) = nullptr;
    int (*GPGGetScore)(const char*) = nullptr;
};

class AppClassLoader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env, nullptr);
        static jobject loader = newJarLoader(env, LK_TEST_JAR);
        ASSERT_NE(loader, nullptr);
        standIn = std::make_unique<StandIn>(env, loader);
        ASSERT_TRUE(standIn->loadLibrary(LK_TEST_LIBRARY)) << standIn->lastError();
        library = dlopen(LK_TEST_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(library, nullptr) << "the class loader did not load the library";
        bind(callOuts.getPackageName, "getPackageName");
        bind(callOuts.isTablet, "isTablet");
        bind(callOuts.getVersionSDK, "getVersionSDK");
        bind(callOuts.showRate, "showRate");
        bind(callOuts.logAction, "logAction");
        bind(callOuts.GPGGetScore, "GPGGetScore");
        standIn->reset();
        ASSERT_TRUE(standIn->lastError().empty()) << standIn->lastError();
        JvmHost::takeOutput();
    }

    void TearDown() override {
        if (library) dlclose(library);
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        const std::string output = JvmHost::takeOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    }

    template <typename F>
    void bind(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(library, name));
        ASSERT_NE(f, nullptr) << name;
    }

    void setAnswers() {
        standIn->setString(std::string(kCreative) + ".getPackageName", u"com.taviolab.lumakisa");
        standIn->setBoolean(std::string(kCreative) + ".isTablet", true);
        standIn->setInt(std::string(kCreative) + ".getVersionSDK", 34);
        standIn->setInt("com/taviolab/wrapper/CreativePlayGames.getScore", 1200);
    }

    JNIEnv* env = JvmHost::start(LK_TEST_CLASS_PATH);
    std::unique_ptr<StandIn> standIn;
    void* library = nullptr;
    CallOuts callOuts;
};

TEST_F(AppClassLoader, NoThreadFindsTheJavaPartByName) {
    // What a lookup by name at call time would meet, here and on a worker.
    EXPECT_FALSE(foundByName(env, kCreative));
    bool attached = false, found = true;
    std::thread worker([&] {
        JNIEnv* own = nullptr;
        JavaVMAttachArgs args{JNI_VERSION_1_6, nullptr, nullptr};
        attached = JvmHost::vm()->AttachCurrentThread(reinterpret_cast<void**>(&own), &args) == JNI_OK;
        if (attached) {
            found = foundByName(own, kCreative);
            JvmHost::vm()->DetachCurrentThread();
        }
    });
    worker.join();
    EXPECT_TRUE(attached);
    EXPECT_FALSE(found);
    // The loader itself has the class.
    jclass cls = standIn->findClass(kCreative);
    EXPECT_NE(cls, nullptr) << standIn->lastError();
    if (cls) env->DeleteLocalRef(cls);
}

TEST_F(AppClassLoader, CallOutsFromANativelyAttachedThreadReachTheJavaPart) {
    setAnswers();
    struct Seen {
        bool detachedBefore = false, attachedAfter = false, foundByName = true;
        std::string packageName;
        bool tablet = false;
        int sdk = 0, score = 0;
    } seen;
    std::thread worker([&] {
        JNIEnv* own = nullptr;
        seen.detachedBefore = JvmHost::vm()->GetEnv(reinterpret_cast<void**>(&own), JNI_VERSION_1_6) == JNI_EDETACHED;
        seen.packageName = callOuts.getPackageName();  // the bridge attaches this thread here
        seen.tablet = callOuts.isTablet();
        seen.sdk = callOuts.getVersionSDK();
        callOuts.showRate();
        callOuts.logAction("menu", "open");
        seen.score = callOuts.GPGGetScore("board");
        seen.attachedAfter = JvmHost::vm()->GetEnv(reinterpret_cast<void**>(&own), JNI_VERSION_1_6) == JNI_OK;
        if (seen.attachedAfter) seen.foundByName = foundByName(own, kCreative);
    });
    worker.join();
    EXPECT_TRUE(seen.detachedBefore) << "the worker must start unknown to the JVM";
    EXPECT_TRUE(seen.attachedAfter);
    EXPECT_FALSE(seen.foundByName) << "the worker could have found the class by name";
    EXPECT_EQ(seen.packageName, "com.taviolab.lumakisa");
    EXPECT_TRUE(seen.tablet);
    EXPECT_EQ(seen.sdk, 34);
    EXPECT_EQ(seen.score, 1200);
    EXPECT_EQ(standIn->calls(), (std::vector<std::string>{
                                    "com/taviolab/wrapper/CreativeWrapper.getPackageName()",
                                    "com/taviolab/wrapper/CreativeWrapper.isTablet()",
                                    "com/taviolab/wrapper/CreativeWrapper.getVersionSDK()",
                                    "com/taviolab/wrapper/CreativeWrapper.showRate()",
                                    "com/taviolab/library/FirebaseWrapper.logEvent(\"menu\",\"open\")",
                                    "com/taviolab/wrapper/CreativePlayGames.getScore(\"board\")",
                                }));
}

TEST_F(AppClassLoader, SeveralWorkersAndTheMainThreadAllReachIt) {
    setAnswers();
    constexpr int kWorkers = 4, kCalls = 25;
    std::vector<int> correct(kWorkers, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < kCalls; ++i) correct[w] += callOuts.getVersionSDK() == 34 ? 1 : 0;
        });
    }
    for (auto& w : workers) w.join();
    for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(correct[w], kCalls) << "worker " << w;
    // The main thread has no Java frame either: it sees the system loader too.
    EXPECT_EQ(callOuts.getPackageName(), "com.taviolab.lumakisa");
    EXPECT_EQ(standIn->calls().size(), static_cast<size_t>(kWorkers * kCalls + 1));
}

}  // namespace
