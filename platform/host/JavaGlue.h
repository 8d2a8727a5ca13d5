#pragma once
// The glue through a JVM, as on the device: the host starts a JVM with the
// Java stand-in on its class path, the stand-in's NativeLoader loads the
// library with System.load (so JNI_OnLoad runs and the call-outs reach the
// stand-in's classes), and every glue call is a call of the native methods of
// com/taviolab/stub/EngineGlue, which the JVM links to the library's exports.
// libjvm is opened only here, so a run without Java never loads it.
#include <jni.h>

#include "platform/host/GlueDriver.h"

class JavaGlue : public GlueDriver {
public:
    JavaGlue(std::string jvmLibrary, std::string classPath);

    std::string load(const std::string& library) override;
    void setPaths(const std::string& assetsRoot, const std::string& writablePath) override;
    bool setTrace(const std::string& path) override;
    void setOffline(bool offline) override;
    void setSeed(uint32_t seed) override;
    void init(int width, int height) override;
    void render(float dt) override;
    void touchBegan(int id, float x, float y) override;
    void touchMoved(int id, float x, float y) override;
    void touchEnded(int id, float x, float y) override;
    void keyEvent(int androidKeyCode, bool pressed) override;
    void pause() override;
    void resume() override;
    bool screenshot(const std::string& path) override;
    bool isEnded() override;

protected:
    // Has the JVM load the library (NativeLoader.load), so that its load hook
    // runs and the glue's natives link. A driver whose system is linked in
    // puts its own way of linking them here.
    virtual std::string loadLibrary(const std::string& library);
    JavaVM* vm() const { return _vm; }
    JNIEnv* env() const { return _env; }
    // Describes and clears a pending Java exception; true when there was one.
    bool failed(const char* what);

private:
    struct Methods {
        jmethodID setPaths, setTrace, setOffline, setSeed, init, render, touchBegan, touchMoved, touchEnded, key, pause,
            resume, screenshot, isEnded;
    };

    std::string startJvm();
    std::string findMethods();
    jstring text(const std::string& s);
    void drop(jobject ref);
    void plain(jmethodID method);
    void touch(jmethodID method, int id, float x, float y);
    bool answer(jmethodID method, const std::string& textArgument);

    std::string _jvmLibrary;
    std::string _classPath;
    JavaVM* _vm = nullptr;
    JNIEnv* _env = nullptr;
    jclass _glue = nullptr;  // global reference
    Methods _m{};
};
