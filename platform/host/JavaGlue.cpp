#include "platform/host/JavaGlue.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

namespace {

constexpr const char* kGlueClass = "com/taviolab/stub/EngineGlue";
constexpr const char* kLoaderClass = "com/taviolab/stub/NativeLoader";

}  // namespace

JavaGlue::JavaGlue(std::string jvmLibrary, std::string classPath)
    : _jvmLibrary(std::move(jvmLibrary)), _classPath(std::move(classPath)) {}

std::string JavaGlue::load(const std::string& library) {
    std::string error = startJvm();
    if (error.empty()) error = loadLibrary(library);
    if (error.empty()) error = findMethods();
    return error;
}

std::string JavaGlue::startJvm() {
    void* jvm = dlopen(_jvmLibrary.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!jvm) {
        const char* why = dlerror();
        return "cannot load the JVM " + _jvmLibrary + ": " + (why ? why : "unknown error");
    }
    using Create = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<Create>(dlsym(jvm, "JNI_CreateJavaVM"));
    if (!create) return _jvmLibrary + " has no JNI_CreateJavaVM";
    std::string classPath = "-Djava.class.path=" + _classPath;
    // A short-lived process: a small collector and the quick compiler only;
    // checked JNI, so a misused call in the glue or the bridge is told.
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    if (create(&_vm, reinterpret_cast<void**>(&_env), &args) != JNI_OK) return "the JVM could not be started";
    return {};
}

std::string JavaGlue::loadLibrary(const std::string& library) {
    jclass loader = _env->FindClass(kLoaderClass);
    if (failed("finding the native loader") || !loader) return std::string(kLoaderClass) + " not on " + _classPath;
    jmethodID load = _env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V");
    if (failed("finding NativeLoader.load") || !load) return "NativeLoader.load(String) not found";
    jstring path = text(library);
    _env->CallStaticVoidMethod(loader, load, path);
    drop(path);
    drop(loader);
    if (failed("loading the library")) return "the JVM could not load " + library;
    return {};
}

std::string JavaGlue::findMethods() {
    jclass glue = _env->FindClass(kGlueClass);
    if (failed("finding the glue class") || !glue) return std::string(kGlueClass) + " not on " + _classPath;
    _glue = static_cast<jclass>(_env->NewGlobalRef(glue));
    drop(glue);
    struct Entry {
        jmethodID* id;
        const char* name;
        const char* signature;
    };
    const Entry entries[] = {
        {&_m.setPaths, "nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {&_m.setTrace, "nativeSetTrace", "(Ljava/lang/String;)Z"},
        {&_m.setOffline, "nativeSetOffline", "(Z)V"},
        {&_m.setSeed, "nativeSetSeed", "(J)V"},
        {&_m.init, "nativeInit", "(II)V"},
        {&_m.render, "nativeRender", "(F)V"},
        {&_m.touchBegan, "nativeTouchesBegin", "(IFF)V"},
        {&_m.touchMoved, "nativeTouchesMove", "(IFF)V"},
        {&_m.touchEnded, "nativeTouchesEnd", "(IFF)V"},
        {&_m.key, "nativeKeyEvent", "(IZ)V"},
        {&_m.pause, "nativeOnPause", "()V"},
        {&_m.resume, "nativeOnResume", "()V"},
        {&_m.screenshot, "nativeScreenshot", "(Ljava/lang/String;)Z"},
        {&_m.isEnded, "nativeIsEnded", "()Z"},
    };
    for (const Entry& e : entries) {
        *e.id = _env->GetStaticMethodID(_glue, e.name, e.signature);
        if (failed(e.name) || !*e.id) return std::string(kGlueClass) + "." + e.name + " not found";
    }
    return {};
}

bool JavaGlue::failed(const char* what) {
    if (!_env->ExceptionCheck()) return false;
    std::fprintf(stderr, "lumakisa: Java exception while %s:\n", what);
    _env->ExceptionDescribe();
    _env->ExceptionClear();
    return true;
}

jstring JavaGlue::text(const std::string& s) {
    jstring str = _env->NewStringUTF(s.c_str());
    if (!str) _env->ExceptionClear();
    return str;
}

void JavaGlue::drop(jobject ref) {
    if (ref) _env->DeleteLocalRef(ref);
}

void JavaGlue::plain(jmethodID method) {
    _env->CallStaticVoidMethod(_glue, method);
    failed("calling the glue");
}

void JavaGlue::touch(jmethodID method, int id, float x, float y) {
    _env->CallStaticVoidMethod(_glue, method, static_cast<jint>(id), static_cast<jfloat>(x), static_cast<jfloat>(y));
    failed("handing a touch over");
}

bool JavaGlue::answer(jmethodID method, const std::string& textArgument) {
    jstring arg = text(textArgument);
    const jboolean result = _env->CallStaticBooleanMethod(_glue, method, arg);
    drop(arg);
    return !failed("calling the glue") && result == JNI_TRUE;
}

void JavaGlue::setPaths(const std::string& assetsRoot, const std::string& writablePath) {
    jstring assets = text(assetsRoot);
    jstring writable = text(writablePath);
    _env->CallStaticVoidMethod(_glue, _m.setPaths, assets, writable);
    drop(assets);
    drop(writable);
    failed("setting the paths");
}

bool JavaGlue::setTrace(const std::string& path) { return answer(_m.setTrace, path); }

void JavaGlue::setOffline(bool offline) {
    _env->CallStaticVoidMethod(_glue, _m.setOffline, static_cast<jboolean>(offline ? JNI_TRUE : JNI_FALSE));
    failed("going offline");
}

void JavaGlue::setSeed(uint32_t seed) {
    _env->CallStaticVoidMethod(_glue, _m.setSeed, static_cast<jlong>(seed));
    failed("seeding");
}

void JavaGlue::init(int width, int height) {
    _env->CallStaticVoidMethod(_glue, _m.init, static_cast<jint>(width), static_cast<jint>(height));
    failed("starting the surface");
}

void JavaGlue::render(float dt) {
    _env->CallStaticVoidMethod(_glue, _m.render, static_cast<jfloat>(dt));
    failed("rendering a frame");
}

void JavaGlue::touchBegan(int id, float x, float y) { touch(_m.touchBegan, id, x, y); }
void JavaGlue::touchMoved(int id, float x, float y) { touch(_m.touchMoved, id, x, y); }
void JavaGlue::touchEnded(int id, float x, float y) { touch(_m.touchEnded, id, x, y); }

void JavaGlue::keyEvent(int androidKeyCode, bool pressed) {
    _env->CallStaticVoidMethod(_glue, _m.key, static_cast<jint>(androidKeyCode),
                               static_cast<jboolean>(pressed ? JNI_TRUE : JNI_FALSE));
    failed("handing a key over");
}

void JavaGlue::pause() { plain(_m.pause); }
void JavaGlue::resume() { plain(_m.resume); }
bool JavaGlue::screenshot(const std::string& path) { return answer(_m.screenshot, path); }

bool JavaGlue::isEnded() {
    const jboolean result = _env->CallStaticBooleanMethod(_glue, _m.isEnded);
    return !failed("asking for the end") && result == JNI_TRUE;
}
