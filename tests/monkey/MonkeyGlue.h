#pragma once
// The host's two glue drivers with the system linked into this process
// instead of loaded from liblumakisa.so, so that the monkey sees the running
// screens, the director and the audio engine from the inside.
//   LinkedGlue      as the host's --no-java: the load hook with no JavaVM,
//                   then the glue's natives called with no environment.
//   LinkedJavaGlue  as the host's Java mode: a JVM with the Java stand-in
//                   (the host's own JVM start), the load hook run with that
//                   JVM, and the glue's natives registered on
//                   com/taviolab/stub/EngineGlue and called through Java.
#include <string>

#include "platform/host/DirectGlue.h"
#include "platform/host/JavaGlue.h"

class LinkedGlue : public GlueDriver {
public:
    // `library` is not used: the system is linked in.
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
};

class LinkedJavaGlue : public JavaGlue {
public:
    using JavaGlue::JavaGlue;

protected:
    std::string loadLibrary(const std::string& library) override;
};
