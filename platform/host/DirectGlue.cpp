/*
 * Drives the library by calling its exported JNI functions as plain C functions. load opens the
 * library, looks up every entry point into a member pointer and runs the load hook; the other
 * methods then forward to those pointers, converting bool and text arguments on the way. They call
 * the pointers unchecked, so load must have answered an empty text first.
 */
#include "platform/host/DirectGlue.h"

#include <dlfcn.h>

namespace {

// JNI's symbol naming: Java_, then package and class joined by underscores, then the method name.
constexpr const char* kPrefix = "Java_com_taviolab_stub_EngineGlue_";

// F is deduced from the member passed as out, so that member's declared type alone fixes the
// signature used for the call; dlsym cannot check it.
template <typename F>
bool find(void* library, const char* method, F& out, std::string& missing) {
    const std::string name = std::string(kPrefix) + method;
    out = reinterpret_cast<F>(dlsym(library, name.c_str()));
    if (!out && missing.empty()) missing = name;
    return out != nullptr;
}

}  // namespace

std::string DirectGlue::load(const std::string& library) {
    // RTLD_NOW resolves undefined symbols here, so a missing one fails the load with a message
    // instead of ending the run at a later call.
    _library = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_library) {
        // Read at once and only once, because dlerror clears its message when read. It may answer
        // null, which must not reach the string concatenation.
        const char* why = dlerror();
        return "cannot load " + library + ": " + (why ? why : "unknown error");
    }
    using OnLoad = jint (*)(JavaVM*, void*);
    auto onLoad = reinterpret_cast<OnLoad>(dlsym(_library, "JNI_OnLoad"));
    // Shared by the lookups below and keeps the first name not found: if nativeInit and
    // nativeRender are both absent, only nativeInit is reported.
    std::string missing;
    find(_library, "nativeSetPaths", _setPaths, missing);
    find(_library, "nativeSetTrace", _setTrace, missing);
    find(_library, "nativeSetOffline", _setOffline, missing);
    find(_library, "nativeSetSeed", _setSeed, missing);
    find(_library, "nativeInit", _init, missing);
    find(_library, "nativeRender", _render, missing);
    find(_library, "nativeTouchesBegin", _touchBegan, missing);
    find(_library, "nativeTouchesMove", _touchMoved, missing);
    find(_library, "nativeTouchesEnd", _touchEnded, missing);
    find(_library, "nativeKeyEvent", _key, missing);
    find(_library, "nativeOnPause", _pause, missing);
    find(_library, "nativeOnResume", _resume, missing);
    find(_library, "nativeScreenshot", _screenshot, missing);
    find(_library, "nativeIsEnded", _isEnded, missing);
    if (!onLoad) return library + " has no JNI_OnLoad";
    if (!missing.empty()) return library + " lacks " + missing;
    // As the JVM would, once, before any native is called.
    if (onLoad(nullptr, nullptr) != JNI_VERSION_1_6) return "JNI_OnLoad of " + library + " failed";
    return {};
}

void DirectGlue::setPaths(const std::string& assetsRoot, const std::string& writablePath) {
    // text hands over the string's own characters, not a copy, so the pointers hold only while the
    // caller's strings live unchanged.
    _setPaths(nullptr, nullptr, text(assetsRoot), text(writablePath));
}

bool DirectGlue::setTrace(const std::string& path) { return _setTrace(nullptr, nullptr, text(path)) == JNI_TRUE; }
void DirectGlue::setOffline(bool offline) { _setOffline(nullptr, nullptr, offline ? JNI_TRUE : JNI_FALSE); }
// A jlong holds any uint32_t unchanged; a jint would turn seeds from 2147483648 upwards negative.
void DirectGlue::setSeed(uint32_t seed) { _setSeed(nullptr, nullptr, static_cast<jlong>(seed)); }
void DirectGlue::init(int width, int height) { _init(nullptr, nullptr, width, height); }
void DirectGlue::render(float dt) { _render(nullptr, nullptr, dt); }
void DirectGlue::touchBegan(int id, float x, float y) { _touchBegan(nullptr, nullptr, id, x, y); }
void DirectGlue::touchMoved(int id, float x, float y) { _touchMoved(nullptr, nullptr, id, x, y); }
void DirectGlue::touchEnded(int id, float x, float y) { _touchEnded(nullptr, nullptr, id, x, y); }
void DirectGlue::keyEvent(int code, bool pressed) { _key(nullptr, nullptr, code, pressed ? JNI_TRUE : JNI_FALSE); }
void DirectGlue::pause() { _pause(nullptr, nullptr); }
void DirectGlue::resume() { _resume(nullptr, nullptr); }
bool DirectGlue::screenshot(const std::string& path) { return _screenshot(nullptr, nullptr, text(path)) == JNI_TRUE; }
bool DirectGlue::isEnded() { return _isEnded(nullptr, nullptr) == JNI_TRUE; }
