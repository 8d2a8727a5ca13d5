/*
 * Joins native threads to the JavaVM and does the lookups, string conversions and error reports
 * around a Java call. getEnv() is the way in: it finds the thread's environment or attaches the
 * thread, and a pthread key then detaches it at its end. getStaticMethodInfo() builds on it and on
 * JniClassCache. Failed lookups and conversions clear their Java exception before they return,
 * because most JNI functions must not be called while one is pending.
 */
#include "platform/jni/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <limits>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/jni/JniClassCache.h"
#include "platform/jni/JniReportCapture.h"
#include "platform/jni/Utf16.h"

namespace engine {
namespace {

std::atomic<JavaVM*> s_vm{nullptr};
std::atomic<int> s_attached{0};
// One key serves the whole process; each attached thread stores its own value under it.
pthread_key_t s_detachKey;
pthread_once_t s_detachKeyOnce = PTHREAD_ONCE_INIT;

// Runs when a thread the bridge attached ends; the key holds the VM that
// attached it.
void detachThread(void* vm) {
    if (static_cast<JavaVM*>(vm)->DetachCurrentThread() == JNI_OK) --s_attached;
}

void makeDetachKey() { pthread_key_create(&s_detachKey, detachThread); }

JNIEnv* attachThread(JavaVM* vm) {
    pthread_once(&s_detachKeyOnce, makeDetachKey);
    JNIEnv* env = nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, nullptr, nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        log("JniHelper: failed to attach the current thread to the JVM");
        return nullptr;
    }
    ++s_attached;
    // pthread runs detachThread() only for a thread whose value is not null. Threads that Java
    // already knew do not get here, so the bridge does not detach them.
    pthread_setspecific(s_detachKey, vm);
    return env;
}

const char* kindText(JniReport::Kind kind) {
    switch (kind) {
        case JniReport::Kind::MethodNotFound: return "static method not found";
        case JniReport::Kind::JavaException: return "Java exception thrown by";
        case JniReport::Kind::ArgumentFailed: return "argument not converted for";
        case JniReport::Kind::SignatureMismatch: return "argument types do not match";
    }
    return "failure in";
}

}  // namespace

// Class references made in another JavaVM mean nothing in this one.
void JniHelper::setJavaVM(JavaVM* vm) {
    // The exchange gives the old VM in one step. Setting the first VM, the same one again or null
    // keeps the class cache.
    JavaVM* old = s_vm.exchange(vm);
    if (vm && old && vm != old) JniClassCache::forget();
}

JavaVM* JniHelper::getJavaVM() { return s_vm; }

JNIEnv* JniHelper::getEnv() {
    // Read once, so the null check and the calls use the same VM even if another thread changes
    // it.
    JavaVM* vm = s_vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    if (rc == JNI_EDETACHED) return attachThread(vm);
    log("JniHelper: JNI version 1.6 is not supported");
    return nullptr;
}

// On success the caller must delete info.classID, a local reference from the cache or from
// FindClass.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature) {
    info = JniMethodInfo{};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = nullptr;
    switch (JniClassCache::find(env, className, cls)) {
        case JniClassCache::Lookup::Found: break;
        // Ends here without trying the name: the loading thread has already looked and found
        // nothing.
        case JniClassCache::Lookup::Absent: return false;
        case JniClassCache::Lookup::NotListed:
            cls = env->FindClass(className);
            if (!cls) {
                env->ExceptionClear();  // NoClassDefFoundError
                return false;
            }
            break;
    }
    jmethodID id = env->GetStaticMethodID(cls, methodName, signature);
    if (!id) {
        env->ExceptionClear();  // NoSuchMethodError
        // The caller gets no reference on failure, so this one is released here.
        env->DeleteLocalRef(cls);
        return false;
    }
    info = JniMethodInfo{env, cls, id};
    return true;
}

std::string JniHelper::jstring2string(jstring str) {
    if (!str) return {};
    return jstring2string(getEnv(), str);
}

// Goes through UTF-16 because JNI's own UTF functions use modified UTF-8, which writes characters
// above U+FFFF as two surrogates of three bytes each.
std::string JniHelper::jstring2string(JNIEnv* env, jstring str) {
    if (!env || !str) return {};
    const jsize length = env->GetStringLength(str);
    if (length <= 0) return {};
    std::vector<jchar> units(static_cast<size_t>(length));
    // Copies into our buffer, so there is nothing to release afterwards.
    env->GetStringRegion(str, 0, length, units.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return Utf16::toUtf8(std::u16string(units.begin(), units.end()));
}

jstring JniHelper::newJavaString(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    const std::u16string text = Utf16::fromUtf8(utf8);
    // jsize is a signed 32-bit number; a longer text would not survive the cast below.
    if (text.size() > static_cast<size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    const std::vector<jchar> units(text.begin(), text.end());
    // An empty vector may have a null data(); this gives NewString a real address with length 0.
    static const jchar kNone = 0;
    jstring str = env->NewString(units.empty() ? &kNone : units.data(), static_cast<jsize>(units.size()));
    if (!str) env->ExceptionClear();  // OutOfMemoryError
    return str;
}

void JniHelper::reportError(const std::string& className, const std::string& methodName,
                            const std::string& signature) {
    report(JniReport::Kind::MethodNotFound,
           JniStaticMethod{className.c_str(), methodName.c_str(), signature.c_str()});
}

void JniHelper::report(JniReport::Kind kind, const JniStaticMethod& method) {
    // A null name becomes "", since neither %s nor std::string accepts null.
    const char* cls = method.className ? method.className : "";
    const char* name = method.methodName ? method.methodName : "";
    const char* sig = method.signature ? method.signature : "";
    log("JniHelper: %s %s.%s %s", kindText(kind), cls, name, sig);
    JniReportCapture::record(JniReport{kind, cls, name, sig});
}

bool JniHelper::clearPendingException(JNIEnv* env, const JniStaticMethod& method) {
    if (!env || !env->ExceptionCheck()) return false;
    // Describing needs the exception still pending, so it comes before the clear.
    env->ExceptionDescribe();
    env->ExceptionClear();
    report(JniReport::Kind::JavaException, method);
    return true;
}

int JniHelper::attachedThreadCount() { return s_attached; }

}  // namespace engine
