#pragma once
// The glue without Java: the library is opened with dlopen, its load hook is
// called with no JavaVM, and the natives are called through their symbols
// with no JNI environment (text arguments as C strings). The system's
// call-outs then report that Java cannot be reached and answer their
// failure values.
#include <jni.h>

#include "platform/host/GlueDriver.h"

class DirectGlue : public GlueDriver {
public:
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

private:
    using Plain = void (*)(JNIEnv*, jclass);
    using Texts = void (*)(JNIEnv*, jclass, jstring, jstring);
    using TextAnswer = jboolean (*)(JNIEnv*, jclass, jstring);
    using Flag = void (*)(JNIEnv*, jclass, jboolean);
    using Seed = void (*)(JNIEnv*, jclass, jlong);
    using Size = void (*)(JNIEnv*, jclass, jint, jint);
    using Frame = void (*)(JNIEnv*, jclass, jfloat);
    using Touch = void (*)(JNIEnv*, jclass, jint, jfloat, jfloat);
    using Key = void (*)(JNIEnv*, jclass, jint, jboolean);
    using Answer = jboolean (*)(JNIEnv*, jclass);

    static jstring text(const std::string& s) { return reinterpret_cast<jstring>(const_cast<char*>(s.c_str())); }

    void* _library = nullptr;
    Texts _setPaths = nullptr;
    TextAnswer _setTrace = nullptr;
    Flag _setOffline = nullptr;
    Seed _setSeed = nullptr;
    Size _init = nullptr;
    Frame _render = nullptr;
    Touch _touchBegan = nullptr;
    Touch _touchMoved = nullptr;
    Touch _touchEnded = nullptr;
    Key _key = nullptr;
    Plain _pause = nullptr;
    Plain _resume = nullptr;
    TextAnswer _screenshot = nullptr;
    Answer _isEnded = nullptr;
};
