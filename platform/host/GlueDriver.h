#pragma once
// The host's way into the library's Android glue: the native methods of
// com/taviolab/stub/EngineGlue, called either through a JVM (JavaGlue, as the
// device's renderer calls them) or straight from their exported symbols
// (DirectGlue, without Java).
#include <cstdint>
#include <string>

class GlueDriver {
public:
    virtual ~GlueDriver() = default;

    // Loads the library (its load hook runs the system's init entry).
    // Answers an error text; "" when loaded.
    virtual std::string load(const std::string& library) = 0;

    virtual void setPaths(const std::string& assetsRoot, const std::string& writablePath) = 0;
    virtual bool setTrace(const std::string& path) = 0;
    virtual void setOffline(bool offline) = 0;
    virtual void setSeed(uint32_t seed) = 0;
    virtual void init(int width, int height) = 0;
    virtual void render(float dt) = 0;
    virtual void touchBegan(int id, float x, float y) = 0;
    virtual void touchMoved(int id, float x, float y) = 0;
    virtual void touchEnded(int id, float x, float y) = 0;
    virtual void keyEvent(int androidKeyCode, bool pressed) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool screenshot(const std::string& path) = 0;
    virtual bool isEnded() = 0;
};
