#include "tests/platform/jni/JvmHost.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex s_mutex;
std::string s_output;
JavaVM* s_vm = nullptr;

jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buffer[4096];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n > 0) {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_output.append(buffer);
    }
    return std::vfprintf(stream, format, args);
}

JavaVM* createVm(const std::string& classPath) {
    std::string pathOption = "-Djava.class.path=" + classPath;
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {pathOption.data(), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "JvmHost: the JVM could not be created\n");
        std::abort();
    }
    return vm;
}
}  // namespace

// Under LeakSanitizer: the JVM keeps its own allocations, and the native
// memory of the Java objects reading its class path, until the process ends
// (it is never destroyed here). None of that is a leak of ours; these test
// processes run no other zlib user.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libzip.so\n"
           "leak:libz.so\n";
}

JNIEnv* JvmHost::start(const std::string& classPath) {
    static std::once_flag once;
    std::call_once(once, [&] { s_vm = createVm(classPath); });
    JNIEnv* env = nullptr;
    if (s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return env;
}

JavaVM* JvmHost::vm() { return s_vm; }

std::string JvmHost::takeOutput() {
    std::lock_guard<std::mutex> lock(s_mutex);
    std::string out;
    out.swap(s_output);
    return out;
}
