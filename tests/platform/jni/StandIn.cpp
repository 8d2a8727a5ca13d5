/*
 * Drives static methods of Java classes through raw JNI and turns Java exceptions into text. A
 * recorder operation looks the class up again, makes its call, passes through check() and deletes
 * the local references it made, so that repeated use does not fill the thread's reference table.
 * check() has to follow a call that can throw, since most JNI functions may not be used while an
 * exception is pending. The JNIEnv is kept, so an instance belongs to the thread that env came
 * from.
 */
#include "tests/platform/jni/StandIn.h"

namespace {
constexpr const char* kRecorder = "com/taviolab/stub/Recorder";
}

StandIn::StandIn(JNIEnv* env, jobject classLoader) : _env(env), _classLoader(classLoader) {}

jclass StandIn::findClass(const char* className) {
    if (!_classLoader) {
        jclass cls = _env->FindClass(className);
        return check("FindClass") ? cls : nullptr;
    }
    // loadClass expects the name with dots where FindClass takes slashes:
    // "com/taviolab/stub/Recorder" becomes "com.taviolab.stub.Recorder".
    std::string dotted = className;
    for (char& c : dotted)
        if (c == '/') c = '.';
    jclass loaderClass = _env->GetObjectClass(_classLoader);
    jmethodID loadClass = _env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    _env->DeleteLocalRef(loaderClass);
    jstring name = str(dotted);
    auto cls = static_cast<jclass>(_env->CallObjectMethod(_classLoader, loadClass, name));
    _env->DeleteLocalRef(name);
    return check("ClassLoader.loadClass") ? cls : nullptr;
}

jclass StandIn::recorder() { return findClass(kRecorder); }

bool StandIn::check(const char* what) {
    if (!_env->ExceptionCheck()) return true;
    jthrowable error = _env->ExceptionOccurred();
    // Cleared before the lookups below, because FindClass and GetMethodID must not run with an
    // exception pending; the local reference in error keeps the throwable reachable.
    _env->ExceptionClear();
    jclass objectClass = _env->FindClass("java/lang/Object");
    jmethodID toString = _env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(_env->CallObjectMethod(error, toString));
    // Drops an exception thrown by toString() itself, so that check() leaves none pending. A null
    // text is recorded as "null".
    _env->ExceptionClear();
    _lastError = std::string(what) + ": " + utf(text);
    if (text) _env->DeleteLocalRef(text);
    _env->DeleteLocalRef(objectClass);
    _env->DeleteLocalRef(error);
    return false;
}

std::string StandIn::utf(jstring s) {
    if (!s) return "null";
    const char* chars = _env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) _env->ReleaseStringUTFChars(s, chars);
    return out;
}

jstring StandIn::str(const std::string& ascii) { return _env->NewStringUTF(ascii.c_str()); }

void StandIn::reset() {
    jclass cls = recorder();
    if (!cls) return;
    _env->CallStaticVoidMethod(cls, _env->GetStaticMethodID(cls, "reset", "()V"));
    check("Recorder.reset");
    _env->DeleteLocalRef(cls);
}

std::vector<std::string> StandIn::calls() {
    std::vector<std::string> out;
    jclass cls = recorder();
    if (!cls) return out;
    jmethodID size = _env->GetStaticMethodID(cls, "size", "()I");
    jmethodID call = _env->GetStaticMethodID(cls, "call", "(I)Ljava/lang/String;");
    const jint n = _env->CallStaticIntMethod(cls, size);
    const bool sized = check("Recorder.size");
    // n means something only if size() did not throw, hence the test of sized. With n = 3 the
    // indices 0, 1 and 2 are read; if call(1) threw, the list would hold just entry 0.
    for (jint i = 0; sized && i < n; ++i) {
        auto s = static_cast<jstring>(_env->CallStaticObjectMethod(cls, call, i));
        if (!check("Recorder.call")) break;
        out.push_back(utf(s));
        _env->DeleteLocalRef(s);
    }
    _env->DeleteLocalRef(cls);
    return out;
}

bool StandIn::argumentUnits(int call, int k, std::u16string& units) {
    jclass cls = recorder();
    if (!cls) return false;
    jmethodID argument = _env->GetStaticMethodID(cls, "argument", "(II)Ljava/lang/Object;");
    jobject value = _env->CallStaticObjectMethod(cls, argument, call, k);
    bool ok = check("Recorder.argument");
    jclass stringClass = _env->FindClass("java/lang/String");
    // The null test has to come first: IsInstanceOf answers true for a null object, which would
    // then be read as a string.
    ok = ok && value && _env->IsInstanceOf(value, stringClass);
    if (ok) {
        auto s = static_cast<jstring>(value);
        // The length counts UTF-16 units, so U+1FA81 takes two entries, and unpaired surrogates
        // are copied unchanged.
        std::vector<jchar> buffer(static_cast<size_t>(_env->GetStringLength(s)));
        _env->GetStringRegion(s, 0, static_cast<jsize>(buffer.size()), buffer.data());
        units.assign(buffer.begin(), buffer.end());
    }
    _env->DeleteLocalRef(stringClass);
    if (value) _env->DeleteLocalRef(value);
    _env->DeleteLocalRef(cls);
    return ok;
}

// Shared by the typed setters. A jvalue array lets one body pass on different value types,
// provided the caller filled the union member that the signature names: z for Z, i for I, f for F,
// l for an object.
void StandIn::callSetter(const char* name, const char* signature, const std::string& key, jvalue value) {
    jclass cls = recorder();
    if (!cls) return;
    jstring jkey = str(key);
    jvalue args[2];
    args[0].l = jkey;
    args[1] = value;
    _env->CallStaticVoidMethodA(cls, _env->GetStaticMethodID(cls, name, signature), args);
    // The outcome is not returned: a setter that throws shows only in lastError(), under the
    // setter's name.
    check(name);
    _env->DeleteLocalRef(jkey);
    _env->DeleteLocalRef(cls);
}

void StandIn::setBoolean(const std::string& key, bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    callSetter("setBoolean", "(Ljava/lang/String;Z)V", key, v);
}

void StandIn::setInt(const std::string& key, int value) {
    jvalue v;
    v.i = value;
    callSetter("setInt", "(Ljava/lang/String;I)V", key, v);
}

void StandIn::setFloat(const std::string& key, float value) {
    jvalue v;
    v.f = value;
    callSetter("setFloat", "(Ljava/lang/String;F)V", key, v);
}

void StandIn::setString(const std::string& key, const std::u16string& units) {
    const std::vector<jchar> buffer(units.begin(), units.end());
    static const jchar kNone = 0;
    // data() of an empty vector may be null, so an empty text passes the address of one unused
    // unit with length 0.
    jstring s = _env->NewString(buffer.empty() ? &kNone : buffer.data(), static_cast<jsize>(buffer.size()));
    jvalue v;
    v.l = s;
    callSetter("setString", "(Ljava/lang/String;Ljava/lang/String;)V", key, v);
    _env->DeleteLocalRef(s);
}

void StandIn::setThrows(const std::string& key) {
    jclass cls = recorder();
    if (!cls) return;
    jstring jkey = str(key);
    _env->CallStaticVoidMethod(cls, _env->GetStaticMethodID(cls, "setThrows", "(Ljava/lang/String;)V"), jkey);
    check("Recorder.setThrows");
    _env->DeleteLocalRef(jkey);
    _env->DeleteLocalRef(cls);
}

bool StandIn::loadLibrary(const std::string& path) {
    jclass cls = findClass("com/taviolab/stub/NativeLoader");
    if (!cls) return false;
    jstring jpath = str(path);
    _env->CallStaticVoidMethod(cls, _env->GetStaticMethodID(cls, "load", "(Ljava/lang/String;)V"), jpath);
    const bool ok = check("NativeLoader.load");
    _env->DeleteLocalRef(jpath);
    _env->DeleteLocalRef(cls);
    return ok;
}

bool StandIn::callStaticVoid(const char* className, const char* method) {
    jclass cls = findClass(className);
    if (!cls) return false;
    jmethodID id = _env->GetStaticMethodID(cls, method, "()V");
    // An unknown method name raises NoSuchMethodError; it is cleared here and the call is skipped,
    // as id is then null.
    bool ok = check("GetStaticMethodID");
    if (ok) {
        _env->CallStaticVoidMethod(cls, id);
        ok = check(method);
    }
    _env->DeleteLocalRef(cls);
    return ok;
}

bool StandIn::pendingException() const { return _env->ExceptionCheck(); }
