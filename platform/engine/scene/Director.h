#pragma once
// The director: the running scene, scene replacement and transitions, the
// input queue, and the tick.
//
// Time moves only when the caller steps the director: mainLoop(dt) runs one
// tick, in this fixed order:
//   0. tasks posted to the main thread (postToMainThread, from any thread),
//      in the order posted; tasks posted meanwhile wait for the next tick,
//   1. queued input (touches, then keys, in the order queued; dropped while a
//      transition runs),
//   2. schedules, then actions,
//   3. deferred removals (RemoveSelf requests; entries stopped during the tick
//      are freed),
//   4. transition progress: a running transition advances by dt and may end;
//      then a pending replace starts (with no transition running),
//   5. tick hooks (engine services that want a per-tick call),
// then the autorelease pool is drained. Actions and schedules started at any
// point of a tick (an input handler, a schedule, a call step, a scene's
// onEnter) first advance on the next tick. While stopped (stopAnimation) or
// ended, a tick does nothing (posted tasks wait; ending drops them).
//
// Memory: create() functions return autoreleased objects (one release at the
// end of the tick, or at PoolManager::drain()); addChild, runAction, the
// listener registrations and replaceScene retain. A node being stepped by an
// action or a schedule, or answering an event, is kept alive until that call
// returns.
//
// Scene replacement is deferred: replaceScene records the request and phase 4
// of the current tick (or the next one, when asked between ticks) applies it.
// A request made while another is pending or a transition runs waits for it;
// the last request wins. The incoming scene enters (onEnter) when its
// transition starts and gets onEnterTransitionDidFinish when it ends; the
// outgoing scene keeps running during the transition, then gets onExit and
// cleanup. getRunningScene() answers the incoming scene from the moment its
// transition starts; getRunningTransition() answers the transition meanwhile.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/scene/ActionManager.h"
#include "platform/engine/scene/Event.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/MainThreadQueue.h"
#include "platform/engine/scene/Scheduler.h"

namespace engine {

class GLView;
class Node;
class Scene;
class TransitionScene;

class Director {
public:
    static Director* getInstance();
    // Tears down scenes, schedules, actions, listeners, input, posted tasks,
    // deferred removals, flags and geometry back to their defaults and drains
    // the autorelease pool. Tick hooks stay (they belong to engine services).
    static void resetForTests();

    // --- scenes ----------------------------------------------------------
    // The first scene enters at once; with a scene already running this is a
    // replaceScene.
    void runWithScene(Scene* scene);
    // Pass a TransitionScene to replace with a transition.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    // Told of each scene handed over (runWithScene or replaceScene, at the
    // call; a transition as itself), for hosts that trace the screens. One
    // observer; an empty one removes it. Kept by resetForTests.
    void setSceneObserver(std::function<void(Scene*)> observer) { _sceneObserver = std::move(observer); }
    TransitionScene* getRunningTransition() const { return _transition; }
    bool isTransitionRunning() const { return _transition != nullptr; }
    // What the renderer draws: the transition while one runs, else the scene.
    Scene* getSceneToDraw() const;
    bool hasPendingReplace() const { return _pendingScene != nullptr; }

    // --- the tick --------------------------------------------------------
    void mainLoop(float dt);
    double getTotalTime() const { return _totalTime; }  // sum of ticks' dt
    uint64_t getFrameCount() const { return _frameCount; }
    // Inside mainLoop (between its start and the pool drain).
    bool isInTick() const { return _inTick; }

    // Takes the node out of its parent in phase 3 of the current (or next)
    // tick; the node is retained until then.
    void removeNodeDeferred(Node* node, bool cleanup);

    // Per-tick engine services, run in phase 5 in the order added. Answers an
    // id for removeTickHook.
    int addTickHook(const std::function<void(float)>& hook);
    void removeTickHook(int id);

    // The one way from another thread into scene state: the task runs on the
    // main thread in phase 0 of the next tick. Thread-safe.
    void postToMainThread(std::function<void()> task) { _mainThreadQueue.post(std::move(task)); }
    MainThreadQueue* getMainThreadQueue() { return &_mainThreadQueue; }

    // --- flags -----------------------------------------------------------
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    // Purges the scenes at the next tick; after that ticks do nothing.
    void end();
    bool isEnded() const { return _endRequested; }

    // --- geometry (design units) -----------------------------------------
    const Size& getWinSize() const { return _winSize; }
    const Size& getVisibleSize() const { return _visibleSize; }
    const Vec2& getVisibleOrigin() const { return _visibleOrigin; }
    void setDesignGeometry(const Size& winSize, const Size& visibleSize, const Vec2& visibleOrigin);

    // --- the view (a Ref; retained) --------------------------------------
    template <class View = GLView>
    void setOpenGLView(View* view) {
        setOpenGLViewRef(view, static_cast<Ref*>(view));
    }
    void setOpenGLView(std::nullptr_t) { setOpenGLViewRef(nullptr, nullptr); }
    GLView* getOpenGLView() const { return _view; }

    // --- services --------------------------------------------------------
    Scheduler* getScheduler() { return &_scheduler; }
    ActionManager* getActionManager() { return &_actionManager; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }

    // --- input queue (design units), processed at the next tick ----------
    void queueTouchBegan(int id, const Vec2& point);
    void queueTouchMoved(int id, const Vec2& point);
    void queueTouchEnded(int id, const Vec2& point);
    void queueTouchCancelled(int id, const Vec2& point);
    void queueKeyPressed(EventKeyboard::KeyCode code);
    void queueKeyReleased(EventKeyboard::KeyCode code);
    size_t getQueuedInputCount() const { return _input.size(); }

private:
    Director();
    ~Director() = delete;  // lives for the whole process

    struct InputEvent {
        enum class Kind { TOUCH, KEY } kind;
        EventTouch::EventCode touchCode;
        int touchId;
        Vec2 point;
        EventKeyboard::KeyCode keyCode;
        bool pressed;
    };
    struct DeferredRemoval {
        Node* node;  // retained
        bool cleanup;
    };
    struct TickHook {
        int id;
        std::function<void(float)> hook;
    };

    void setOpenGLViewRef(GLView* view, Ref* ref);
    void queueTouch(EventTouch::EventCode code, int id, const Vec2& point);
    void queueKey(EventKeyboard::KeyCode code, bool pressed);
    void processInput();
    void dispatchTouch(const InputEvent& input);
    Touch* obtainTouch();
    void retireTouch(Touch* touch);
    void runDeferredRemovals();
    void advanceTransition(float dt);
    void startPendingReplace();
    void startTransition(TransitionScene* transition);
    void swapWithoutTransition(Scene* scene);
    void finishTransition();
    void endTransition();
    void exitAndRelease(Scene* scene);
    void runTickHooks(float dt);
    void purge();
    void resetState();

    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;
    MainThreadQueue _mainThreadQueue;

    Scene* _runningScene = nullptr;      // retained
    TransitionScene* _transition = nullptr;  // retained
    Scene* _pendingScene = nullptr;      // retained
    GLView* _view = nullptr;
    Ref* _viewRef = nullptr;             // retained

    std::vector<InputEvent> _input;
    std::vector<InputEvent> _inputScratch;
    std::vector<Touch*> _touches;        // retained, active touches
    std::vector<Touch*> _spareTouches;   // ended touches nobody else holds, for reuse
    std::vector<DeferredRemoval> _removals;
    std::vector<DeferredRemoval> _removalsScratch;
    std::deque<TickHook> _hooks;  // stable while hooks add hooks
    std::function<void(Scene*)> _sceneObserver;
    int _nextHookId = 1;

    double _totalTime = 0.0;
    uint64_t _frameCount = 0;
    double _animationInterval = 1.0 / 60.0;
    bool _depthTest = false;
    bool _displayStats = false;
    bool _animating = true;
    bool _endRequested = false;
    bool _purged = false;
    bool _inTick = false;

    Size _winSize{1024.f, 768.f};
    Size _visibleSize{1024.f, 768.f};
    Vec2 _visibleOrigin;
};

}  // namespace engine
