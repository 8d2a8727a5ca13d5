/*
 * Holds a screen's frame size together with the design resolution that was asked for, and derives
 * the geometry from the two. Each setter stores its input and then calls relayout, which
 * recomputes everything and passes the result to the director if this is its view. Touches take
 * the opposite path: screen points go through that geometry and are queued on the director.
 * Context attributes and default settings are process-wide and are copied into a view when it is
 * created.
 */
#include "platform/engine/app/GLView.h"

#include <new>

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"

namespace engine {

namespace {

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

GLViewSettings& defaultSettings() {
    static GLViewSettings settings;
    return settings;
}

}  // namespace

GLView* GLView::create(const std::string& viewName) {
    return createWithFrameSize(viewName, defaultSettings().frameSize);
}

// The view is autoreleased, so a caller that wants to keep it must retain it. Null comes back when
// the allocation fails.
GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    auto* view = new (std::nothrow) GLView(viewName, frameSize);
    if (view) view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }
void GLView::setDefaultSettings(const GLViewSettings& settings) { defaultSettings() = settings; }
GLViewSettings GLView::getDefaultSettings() { return defaultSettings(); }

// Views that already exist keep the attributes and frame size they copied.
void GLView::resetForTests() {
    contextAttrs() = GLContextAttrs();
    defaultSettings() = GLViewSettings();
}

GLView::GLView(const std::string& viewName, const Size& frameSize)
    : _viewName(viewName), _contextAttrs(contextAttrs()), _frameSize(frameSize) {
    // Until a design resolution is set, one design unit is one pixel.
    _requestedDesignSize = frameSize;
    // The policy is still UNKNOWN, so this gives scale 1 and a viewport of the whole frame. The
    // director cannot hold this view yet, which is why the geometry has to be handed over again
    // after setOpenGLView.
    relayout();
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    relayout();
}

// A size with a zero or negative side leaves the earlier resolution and policy in force.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) {
        log("GLView: design resolution %gx%g ignored", width, height);
        return;
    }
    // The request is kept apart from _geometry.designSize, which a policy may adjust. Laying out
    // again from the adjusted size would carry one frame's rounding and width into the next.
    _requestedDesignSize = Size(width, height);
    _requestedPolicy = policy;
    relayout();
}

void GLView::relayout() {
    _geometry = DesignResolution::compute(_frameSize, _requestedDesignSize, _requestedPolicy);
    updateDirectorGeometry();
}

void GLView::updateDirectorGeometry() const {
    Director* director = Director::getInstance();
    // A view that is not the director's may change freely without disturbing the geometry of the
    // one on screen.
    if (director->getOpenGLView() != this) return;
    director->setDesignGeometry(_geometry.designSize, _geometry.visibleSize, _geometry.visibleOrigin);
}

Vec2 GLView::convertToDesign(const Vec2& screenPoint) const {
    return _geometry.screenToDesign(screenPoint);
}

void GLView::handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::BEGAN, num, ids, xs, ys);
}

void GLView::handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::MOVED, num, ids, xs, ys);
}

void GLView::handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::ENDED, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::CANCELLED, num, ids, xs, ys);
}

void GLView::handleTouches(TouchPhase phase, int num, const intptr_t ids[], const float xs[],
                           const float ys[]) {
    // A missing array drops the whole batch, since the three arrays are read in parallel by index.
    if (num <= 0 || !ids || !xs || !ys) return;
    Director* director = Director::getInstance();
    for (int i = 0; i < num; ++i) {
        int id = static_cast<int>(ids[i]);
        // Converted on arrival, so a queued touch keeps the geometry in force at that moment even
        // if the view is laid out again before the director's tick.
        Vec2 point = convertToDesign(Vec2(xs[i], ys[i]));
        switch (phase) {
            case TouchPhase::BEGAN: director->queueTouchBegan(id, point); break;
            case TouchPhase::MOVED: director->queueTouchMoved(id, point); break;
            case TouchPhase::ENDED: director->queueTouchEnded(id, point); break;
            case TouchPhase::CANCELLED: director->queueTouchCancelled(id, point); break;
        }
    }
}

}  // namespace engine
