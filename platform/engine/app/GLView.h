#pragma once
// The GL view: the screen the host gives (its frame size in pixels), the
// design resolution laid on it by a policy, and the touches that arrive on
// it, turned into design units and queued on the director.
//
// While it is the director's view, every change of frame or design
// resolution is handed to the director (win size, visible size and origin).
#include <cstdint>
#include <string>

#include "platform/engine/app/DesignResolution.h"
#include "platform/engine/app/GLContextAttrs.h"
#include "platform/engine/base/Ref.h"

namespace engine {

struct GLViewSettings {
    Size frameSize{1024.f, 768.f};  // what the host's screen gives, pixels
};

class GLView : public Ref {
public:
    // A view over the host's screen (the default settings' frame size).
    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);

    // Applies to every view created afterwards.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    static void setDefaultSettings(const GLViewSettings& settings);
    static GLViewSettings getDefaultSettings();
    // Back to the defaults above.
    static void resetForTests();

    const std::string& getViewName() const { return _viewName; }
    // The attributes in force when this view was created.
    const GLContextAttrs& getContextAttrs() const { return _contextAttrs; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // After the policy: fixed height and fixed width adjust one side.
    const Size& getDesignResolutionSize() const { return _geometry.designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _geometry.policy; }
    Size getVisibleSize() const { return _geometry.visibleSize; }
    Vec2 getVisibleOrigin() const { return _geometry.visibleOrigin; }
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    const Rect& getViewPortRect() const { return _geometry.viewport; }
    float getScaleX() const { return _geometry.scaleX; }
    float getScaleY() const { return _geometry.scaleY; }

    // A screen point (pixels, origin top-left, y down) in design units.
    Vec2 convertToDesign(const Vec2& screenPoint) const;

    // Touches as the platform delivers them: ids and screen points, queued on
    // the director in design units for its next tick.
    void handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]);

    // Hands the geometry to the director when this is its view (done on
    // every change; call it once after Director::setOpenGLView).
    void updateDirectorGeometry() const;

protected:
    GLView(const std::string& viewName, const Size& frameSize);

private:
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };
    void handleTouches(TouchPhase phase, int num, const intptr_t ids[], const float xs[], const float ys[]);
    void relayout();

    std::string _viewName;
    GLContextAttrs _contextAttrs;
    Size _frameSize;
    Size _requestedDesignSize;
    ResolutionPolicy _requestedPolicy = ResolutionPolicy::UNKNOWN;
    DesignResolution _geometry;
};

}  // namespace engine
