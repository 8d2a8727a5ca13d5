// The native methods of the Java side's engine glue class
// com/taviolab/stub/EngineGlue, exported under the JNI naming rule. Each
// converts its arguments and hands over to AndroidGlue.
//
// A host that runs the library without Java calls these directly with no
// environment (env null); a text argument is then a NUL-terminated UTF-8 C
// string passed in place of the jstring, an array argument a pointer to its
// elements, and a buffer answered is the pointer to its bytes.
#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/android/AndroidGlue.h"
#include "platform/engine/audio/AudioBackend.h"
#include "platform/jni/JniHelper.h"

using engine::AndroidGlue;

namespace {

std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    if (!env) return std::string(reinterpret_cast<const char*>(text));
    return engine::JniHelper::jstring2string(env, text);
}

constexpr jsize kLayoutValues = 6;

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
    AndroidGlue::setOffline(offline == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeSetSeed(JNIEnv*, jclass, jlong seed) {
    AndroidGlue::setSeed(static_cast<uint32_t>(seed));
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    AndroidGlue::init(width, height);
}

// A host's own sound outlet: the address of an engine::AudioBackend built
// against this engine, which the host keeps alive until it sets 0 again.
JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeSetAudioBackend(JNIEnv*, jclass, jlong backend) {
    auto* outlet = reinterpret_cast<engine::AudioBackend*>(static_cast<intptr_t>(backend));
    // Not owned: the host ends its life.
    AndroidGlue::setAudioOutlet(outlet ? std::shared_ptr<engine::AudioBackend>(outlet, [](engine::AudioBackend*) {})
                                       : nullptr);
}

JNIEXPORT void JNICALL Java_com_taviolab_stub_EngineGlue_nativeOnSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                                jint height) {
    AndroidGlue::surfaceChanged(width, height);
}

// Six values: the viewport's x, y, width and height (surface pixels, origin
// at the lower left), then the design width and height.
JNIEXPORT jboolean JNICALL Java_com_taviolab_stub_EngineGlue_nativeGetLayout(JNIEnv* env, jclass, jfloatArray out) {
    engine::SurfaceLayout layout;
    if (!out || !AndroidGlue::layout(&layout)) return JNI_FALSE;
    const jfloat values[kLayoutValues] = {layout.viewportX,     layout.viewportY,   layout.viewportWidth,
                                          layout.viewportHeight, layout.designWidth, layout.designHeight};
    if (!env) {
        std::copy(values, values + kLayoutValues, reinterpret_cast<jfloat*>(out));
        return JNI_TRUE;
    }
    if (env->GetArrayLength(out) < kLayoutValues) return JNI_FALSE;
    env->SetFloatArrayRegion(out, 0, kLayoutValues, values);
    return env->ExceptionCheck() ? JNI_FALSE : JNI_TRUE;
}

// The frame's RGBA bytes as a direct buffer over the renderer's own frame
// (no copy), valid until the next draw; null for a refused size.
JNIEXPORT jobject JNICALL Java_com_taviolab_stub_EngineGlue_nativeDrawFrame(JNIEnv* env, jclass, jint width,
                                                                           jint height) {
    const uint8_t* pixels = AndroidGlue::drawFrame(width, height);
    if (!pixels) return nullptr;
    void* bytes = const_cast<uint8_t*>(pixels);
    if (!env) return reinterpret_cast<jobject>(bytes);
    return env->NewDirectByteBuffer(bytes, static_cast<jlong>(width) * height * 4);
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
