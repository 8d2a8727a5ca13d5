/*
 * Drives the app's native entry points from inside the test process, in two ways. LinkedGlue calls
 * them as plain functions with null for the environment and the class, and passes C strings where
 * Java would pass string objects. LinkedJavaGlue replaces only the loading step: it runs the load
 * hook with a real JVM and binds the same functions to their Java class, after which the inherited
 * driver can call them through Java. In both, loading comes first and an empty string returned
 * from it means success.
 */
#include "tests/monkey/MonkeyGlue.h"

#include <iterator>

// The library's exports, linked in.
extern "C" {
// C linkage keeps these names unmangled, so that they match the exported symbols at link time. The
// parameter lists are repeated here by hand and the linker does not compare them, so a changed
// native must be changed here and in the signature table below.
jint JNI_OnLoad(JavaVM* vm, void* reserved);
void Java_com_taviolab_stub_EngineGlue_nativeSetPaths(JNIEnv*, jclass, jstring, jstring);
jboolean Java_com_taviolab_stub_EngineGlue_nativeSetTrace(JNIEnv*, jclass, jstring);
void Java_com_taviolab_stub_EngineGlue_nativeSetOffline(JNIEnv*, jclass, jboolean);
void Java_com_taviolab_stub_EngineGlue_nativeSetSeed(JNIEnv*, jclass, jlong);
void Java_com_taviolab_stub_EngineGlue_nativeInit(JNIEnv*, jclass, jint, jint);
void Java_com_taviolab_stub_EngineGlue_nativeRender(JNIEnv*, jclass, jfloat);
void Java_com_taviolab_stub_EngineGlue_nativeTouchesBegin(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_taviolab_stub_EngineGlue_nativeTouchesMove(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_taviolab_stub_EngineGlue_nativeTouchesEnd(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_taviolab_stub_EngineGlue_nativeTouchesCancel(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_taviolab_stub_EngineGlue_nativeKeyEvent(JNIEnv*, jclass, jint, jboolean);
void Java_com_taviolab_stub_EngineGlue_nativeOnPause(JNIEnv*, jclass);
void Java_com_taviolab_stub_EngineGlue_nativeOnResume(JNIEnv*, jclass);
jboolean Java_com_taviolab_stub_EngineGlue_nativeScreenshot(JNIEnv*, jclass, jstring);
jboolean Java_com_taviolab_stub_EngineGlue_nativeIsEnded(JNIEnv*, jclass);
}

namespace {

// As DirectGlue hands a text over: a C string in place of the jstring.
jstring text(const std::string& s) { return reinterpret_cast<jstring>(const_cast<char*>(s.c_str())); }

}  // namespace

std::string LinkedGlue::load(const std::string&) {
    // With no JVM the hook gets null, and its answer is still compared with the JNI version, as a
    // JVM would check that the version is one it supports.
    if (JNI_OnLoad(nullptr, nullptr) != JNI_VERSION_1_6) return "the load hook failed";
    return {};
}

void LinkedGlue::setPaths(const std::string& assetsRoot, const std::string& writablePath) {
    Java_com_taviolab_stub_EngineGlue_nativeSetPaths(nullptr, nullptr, text(assetsRoot), text(writablePath));
}
bool LinkedGlue::setTrace(const std::string& path) {
    // JNI_TRUE is 1 and the comparison is exact, so another nonzero value would count as false.
    return Java_com_taviolab_stub_EngineGlue_nativeSetTrace(nullptr, nullptr, text(path)) == JNI_TRUE;
}
void LinkedGlue::setOffline(bool offline) {
    Java_com_taviolab_stub_EngineGlue_nativeSetOffline(nullptr, nullptr, offline ? JNI_TRUE : JNI_FALSE);
}
void LinkedGlue::setSeed(uint32_t seed) {
    // Widening from unsigned keeps the seed positive: 4294967295 arrives as that number and not as
    // -1.
    Java_com_taviolab_stub_EngineGlue_nativeSetSeed(nullptr, nullptr, static_cast<jlong>(seed));
}
// The monkey sets the paths, the offline switch and the seed before this call, and renders only
// after it.
void LinkedGlue::init(int width, int height) { Java_com_taviolab_stub_EngineGlue_nativeInit(nullptr, nullptr, width, height); }
void LinkedGlue::render(float dt) { Java_com_taviolab_stub_EngineGlue_nativeRender(nullptr, nullptr, dt); }
void LinkedGlue::touchBegan(int id, float x, float y) {
    Java_com_taviolab_stub_EngineGlue_nativeTouchesBegin(nullptr, nullptr, id, x, y);
}
void LinkedGlue::touchMoved(int id, float x, float y) {
    Java_com_taviolab_stub_EngineGlue_nativeTouchesMove(nullptr, nullptr, id, x, y);
}
void LinkedGlue::touchEnded(int id, float x, float y) {
    Java_com_taviolab_stub_EngineGlue_nativeTouchesEnd(nullptr, nullptr, id, x, y);
}
void LinkedGlue::keyEvent(int code, bool pressed) {
    Java_com_taviolab_stub_EngineGlue_nativeKeyEvent(nullptr, nullptr, code, pressed ? JNI_TRUE : JNI_FALSE);
}
void LinkedGlue::pause() { Java_com_taviolab_stub_EngineGlue_nativeOnPause(nullptr, nullptr); }
void LinkedGlue::resume() { Java_com_taviolab_stub_EngineGlue_nativeOnResume(nullptr, nullptr); }
bool LinkedGlue::screenshot(const std::string& path) {
    return Java_com_taviolab_stub_EngineGlue_nativeScreenshot(nullptr, nullptr, text(path)) == JNI_TRUE;
}
bool LinkedGlue::isEnded() { return Java_com_taviolab_stub_EngineGlue_nativeIsEnded(nullptr, nullptr) == JNI_TRUE; }

// Takes the place of a System.load call. The JVM has no library of its own to search for these
// functions, so they are registered by hand, and this must be done before Java calls the first of
// them.
std::string LinkedJavaGlue::loadLibrary(const std::string&) {
    // What System.load does with the library: the load hook with the JVM, on
    // the loading thread, then the natives linked to their class.
    if (JNI_OnLoad(vm(), nullptr) != JNI_VERSION_1_6) return "the load hook failed";
    JNIEnv* e = env();
    jclass glue = e->FindClass("com/taviolab/stub/EngineGlue");
    // `failed` stands first, so it is asked even when the class was found.
    if (failed("finding the glue class") || !glue) return "com/taviolab/stub/EngineGlue not found";
    // The natives have different types, while JNINativeMethod holds a plain void pointer.
    auto fn = [](auto f) { return reinterpret_cast<void*>(f); };
    const JNINativeMethod natives[] = {
        {const_cast<char*>("nativeSetPaths"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeSetPaths)},
        {const_cast<char*>("nativeSetTrace"), const_cast<char*>("(Ljava/lang/String;)Z"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeSetTrace)},
        {const_cast<char*>("nativeSetOffline"), const_cast<char*>("(Z)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeSetOffline)},
        {const_cast<char*>("nativeSetSeed"), const_cast<char*>("(J)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeSetSeed)},
        {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"), fn(&Java_com_taviolab_stub_EngineGlue_nativeInit)},
        {const_cast<char*>("nativeRender"), const_cast<char*>("(F)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeRender)},
        {const_cast<char*>("nativeTouchesBegin"), const_cast<char*>("(IFF)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeTouchesBegin)},
        {const_cast<char*>("nativeTouchesMove"), const_cast<char*>("(IFF)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeTouchesMove)},
        {const_cast<char*>("nativeTouchesEnd"), const_cast<char*>("(IFF)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeTouchesEnd)},
        {const_cast<char*>("nativeTouchesCancel"), const_cast<char*>("(IFF)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeTouchesCancel)},
        {const_cast<char*>("nativeKeyEvent"), const_cast<char*>("(IZ)V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeKeyEvent)},
        {const_cast<char*>("nativeOnPause"), const_cast<char*>("()V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeOnPause)},
        {const_cast<char*>("nativeOnResume"), const_cast<char*>("()V"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeOnResume)},
        {const_cast<char*>("nativeScreenshot"), const_cast<char*>("(Ljava/lang/String;)Z"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeScreenshot)},
        {const_cast<char*>("nativeIsEnded"), const_cast<char*>("()Z"),
         fn(&Java_com_taviolab_stub_EngineGlue_nativeIsEnded)},
    };
    const jint registered = e->RegisterNatives(glue, natives, static_cast<jint>(std::size(natives)));
    // The class reference is given back before the outcome is looked at, so the failing path
    // releases it too. JNI allows this call even with an exception pending.
    e->DeleteLocalRef(glue);
    if (failed("linking the glue's natives") || registered != JNI_OK) return "the glue's natives could not be linked";
    return {};
}
