// The native methods of the Java side's engine glue class
// com/taviolab/stub/EngineGlue, exported under the JNI naming rule. Each
// converts its arguments and hands over to AndroidGlue.
//
// A host that runs the library without Java calls these directly with no
// environment (env null); a text argument is then a NUL-terminated UTF-8 C
// string passed in place of the jstring.
#include <jni.h>

#include <cstdint>
#include <string>

#include "platform/android/AndroidGlue.h"
#include "platform/jni/JniHelper.h"

using engine::AndroidGlue;

namespace {

// Turns a native's text argument into a std::string under either calling convention, so the
// natives that take text need no case of their own for a host without Java.
std::string textOf(JNIEnv* env, jstring text) {
    // Tested before env, because building a std::string from a null pointer is undefined. A null
    // argument thus acts like an empty text: a null trace path closes the trace, and a null root
    // or writable path leaves that default in place.
    if (!text) return {};
    // The cast only holds while env is null: a real jstring is an opaque handle of the virtual
    // machine, not the address of its characters.
    if (!env) return std::string(reinterpret_cast<const char*>(text));
    return engine::JniHelper::jstring2string(env, text);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeSetPaths(JNIEnv* env, jclass, jstring assetsRoot,
                                                                        jstring writablePath) {
    AndroidGlue::setPaths(textOf(env, assetsRoot), textOf(env, writablePath));
}

JNIEXPORT jboolean JNICALL Java_com_taviolab_stub_EngineGlue_nativeSetTrace(JNIEnv* env, jclass, jstring path) {
    return AndroidGlue::setTrace(textOf(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeSetOffline(JNIEnv*, jclass, jboolean offline) {
    // Only JNI_TRUE, which is 1, switches offline on; any other non-zero byte counts as false.
    AndroidGlue::setOffline(offline == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeSetSeed(JNIEnv*, jclass, jlong seed) {
    // Java has no unsigned int, so the seed comes as a jlong and keeps its low 32 bits: 4294967295
    // stays whole, 4294967296 becomes 0 and -1 becomes 4294967295.
    AndroidGlue::setSeed(static_cast<uint32_t>(seed));
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    AndroidGlue::init(width, height);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeRender(JNIEnv*, jclass, jfloat dt) {
    AndroidGlue::render(dt);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                            jfloat y) {
    AndroidGlue::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeTouchesMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    AndroidGlue::touchMoved(id, x, y);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                          jfloat y) {
    AndroidGlue::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeTouchesCancel(JNIEnv*, jclass, jint id, jfloat x,
                                                                             jfloat y) {
    AndroidGlue::touchCancelled(id, x, y);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeKeyEvent(JNIEnv*, jclass, jint keyCode,
                                                                        jboolean pressed) {
    // The key code goes on unfiltered, so which keys count is decided behind AndroidGlue alone.
    AndroidGlue::keyEvent(keyCode, pressed == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeOnPause(JNIEnv*, jclass) { AndroidGlue::onPause(); }

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeOnResume(JNIEnv*, jclass) { AndroidGlue::onResume(); }

JNIEXPORT jboolean JNICALL Java_com_taviolab_stub_EngineGlue_nativeScreenshot(JNIEnv* env, jclass, jstring path) {
    return AndroidGlue::screenshot(textOf(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_taviolab_stub_EngineGlue_nativeIsEnded(JNIEnv*, jclass) {
    return AndroidGlue::isEnded() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
