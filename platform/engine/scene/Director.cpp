/*
 * Runs the engine tick and carries scene replacement, input and removals through it. Callers
 * mostly leave requests behind (a pending scene, queued input, nodes to remove), and mainLoop
 * applies them in a fixed order, so callbacks seldom see state change under them. A replacement
 * moves from _pendingScene to _runningScene, either directly or with _transition holding the
 * outgoing scene meanwhile. The scene slots own references, so the order of retain, pointer
 * change, callback and release matters throughout. After end(), the next mainLoop call purges
 * everything instead of ticking.
 */
#include "platform/engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/scene/Transition.h"

namespace engine {

namespace {
const Size kDefaultWinSize{1024.f, 768.f};
constexpr double kDefaultAnimationInterval = 1.0 / 60.0;
}  // namespace

Director::Director() = default;

// Created on first use and never destroyed, so nodes that outlive main()
// never reach a dead director.
Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

void Director::resetForTests() { getInstance()->resetState(); }

// --- scenes ----------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene ignored");
        return;
    }
    if (_endRequested) return;
    // Leaving before the observer line below matters: replaceScene tells the observer itself, so a
    // scene handed over here is reported once.
    if (_runningScene || _transition || _pendingScene) {
        replaceScene(scene);
        return;
    }
    if (_sceneObserver) _sceneObserver(scene);
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        startTransition(transition);
        return;
    }
    swapWithoutTransition(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene ignored");
        return;
    }
    if (_endRequested) return;
    if (_sceneObserver) _sceneObserver(scene);
    // Retain before release: asking again for the scene that is already pending must not drop its
    // last reference in between.
    scene->retain();
    if (_pendingScene) _pendingScene->release();
    _pendingScene = scene;
}

Scene* Director::getSceneToDraw() const {
    if (_transition) return _transition;
    return _runningScene;
}

// Needs a pending scene; advanceTransition checks that. The slot is emptied first, so a
// replaceScene made from the new scene's onEnter is kept as a fresh request. The request's own
// reference is held in the local until the last line, while the two start paths take references of
// their own.
void Director::startPendingReplace() {
    Scene* scene = _pendingScene;
    _pendingScene = nullptr;
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    Scene* incoming = transition ? transition->getInScene() : scene;
    // For a transition the test looks at the scene it brings in. Entering a scene that is already
    // running would give it a second onEnter without an onExit between.
    if (incoming == _runningScene || incoming->isRunning()) {
        log("Director::replaceScene: the scene is already running; ignored");
    } else if (transition) {
        startTransition(transition);
    } else {
        swapWithoutTransition(scene);
    }
    scene->release();
}

// _runningScene changes before any callback, so getRunningScene() already answers the new scene
// during the old one's onExit, and a runWithScene made in these callbacks becomes a deferred
// replace. The old scene is fully gone before the new one enters.
void Director::swapWithoutTransition(Scene* scene) {
    scene->retain();
    Scene* old = _runningScene;
    _runningScene = scene;
    if (old) exitAndRelease(old);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitAndRelease(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
    // Gives up the reference the running slot held, so this comes last: the scene may be destroyed
    // here.
    scene->release();
}

// The outgoing scene gets no onExit here and keeps running; endTransition does that part. It is
// null when the very first scene arrives through a transition. The incoming scene is retained
// separately because _runningScene outlives the transition.
void Director::startTransition(TransitionScene* transition) {
    transition->retain();
    _transition = transition;
    Scene* out = _runningScene;
    transition->setOutScene(out);
    Scene* in = transition->getInScene();
    in->retain();
    _runningScene = in;
    if (out) {
        out->onExitTransitionDidStart();
        out->release();  // the transition holds it now
    }
    in->onEnter();
}

// Kept apart from endTransition because purge also ends a transition, but must not tell the
// incoming scene that it finished entering.
void Director::finishTransition() {
    endTransition();
    if (_runningScene) _runningScene->onEnterTransitionDidFinish();
}

// Lets the transition go; its outgoing scene exits and is cleaned up.
void Director::endTransition() {
    TransitionScene* transition = _transition;
    // Cleared before the callbacks, so onExit and cleanup of the outgoing scene see no transition
    // running.
    _transition = nullptr;
    if (Scene* out = transition->getOutScene()) {
        // This reference carries the scene through onExit and cleanup after the transition has let
        // go of it.
        out->retain();
        transition->setOutScene(nullptr);
        out->onExit();
        out->cleanup();
        out->release();
    }
    transition->release();
}

// A transition that ends here frees the way for a waiting replace in the same call. One that
// starts here gets its first advance on the next tick, so it is not charged the dt of the tick it
// began in.
void Director::advanceTransition(float dt) {
    if (_transition) {
        _transition->advance(dt);
        if (_transition->isFinished()) finishTransition();
    }
    if (!_transition && _pendingScene && !_endRequested) startPendingReplace();
}

// --- the tick ----------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (_inTick) return;  // never re-entered from a callback
    // Tested before _animating, so an ended director is purged even while stopped. _purged turns
    // the calls after that into no-ops.
    if (_endRequested) {
        if (!_purged) purge();
        return;
    }
    if (!_animating) return;
    // The negated comparison also catches NaN, which dt < 0 would let through. A dt of -0.5, NaN
    // or infinity becomes 0: the tick still runs and counts as a frame, but time stands still.
    if (!(dt >= 0.f) || std::isinf(dt)) dt = 0.f;

    _inTick = true;
    _totalTime += dt;
    ++_frameCount;
    // Both brackets open before the first callback; otherwise an action started by a posted task
    // or an input handler would be stepped by the update further down in this same tick.
    _scheduler.beginTick();
    _actionManager.beginTick();

    _mainThreadQueue.runPosted();
    processInput();
    _scheduler.update(dt);
    _actionManager.update(dt);

    // Removals go before the purges, so entries they stop can be freed in this tick rather than
    // the next.
    runDeferredRemovals();
    _scheduler.purgeRemoved();
    _actionManager.purgeRemoved();
    _eventDispatcher.purgeRemoved();

    advanceTransition(dt);
    runTickHooks(dt);

    _scheduler.endTick();
    _actionManager.endTick();
    _inTick = false;
    PoolManager::drain();
}

// Each entry holds its own reference, so a node queued twice is retained and released twice.
void Director::removeNodeDeferred(Node* node, bool cleanup) {
    if (!node) return;
    node->retain();
    _removals.push_back(DeferredRemoval{node, cleanup});
}

void Director::runDeferredRemovals() {
    // The swap lets a callback queue further removals while the loop runs: they land in the other
    // vector and wait for the next tick. Clearing the scratch keeps its capacity for reuse.
    _removalsScratch.swap(_removals);
    for (const DeferredRemoval& r : _removalsScratch) {
        r.node->removeFromParentAndCleanup(r.cleanup);
        r.node->release();
    }
    _removalsScratch.clear();
}

int Director::addTickHook(const std::function<void(float)>& hook) {
    // Ids start at 1, which leaves 0 free to mean both "not added" here and "removed" in the hook
    // list.
    if (!hook) return 0;
    const int id = _nextHookId++;
    _hooks.push_back(TickHook{id, hook});
    return id;
}

// A hook may remove hooks while they run: entries are blanked, then dropped.
void Director::removeTickHook(int id) {
    for (TickHook& h : _hooks) {
        if (h.id == id) h.id = 0;
    }
}

void Director::runTickHooks(float dt) {
    // The count is fixed up front: if the second of three hooks adds a fourth, the loop still ends
    // after three and the new one first runs next tick. Appending to a deque leaves the hook being
    // called in place.
    const size_t count = _hooks.size();
    for (size_t i = 0; i < count; ++i) {
        if (_hooks[i].id == 0) continue;
        _hooks[i].hook(dt);
    }
    // Only after the loop: erasing would move the hook being called.
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [](const TickHook& h) { return h.id == 0; }),
                 _hooks.end());
}

// --- flags -------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("Director::setAnimationInterval: %f ignored", seconds);
        return;
    }
    _animationInterval = seconds;
}

// Only sets a flag, so a handler may call it in mid-tick. The rest of that tick still runs, but
// delivers no more input and starts no pending replace.
void Director::end() { _endRequested = true; }

void Director::setDesignGeometry(const Size& winSize, const Size& visibleSize, const Vec2& visibleOrigin) {
    _winSize = winSize;
    _visibleSize = visibleSize;
    _visibleOrigin = visibleOrigin;
}

// Both arguments are the same object under two types: GLView is only declared in the header, so
// its reference count is reached through the Ref pointer.
void Director::setOpenGLViewRef(GLView* view, Ref* ref) {
    if (ref == _viewRef) return;
    if (ref) ref->retain();
    if (_viewRef) _viewRef->release();
    _viewRef = ref;
    _view = view;
}

// --- input -------------------------------------------------------------------------

void Director::queueTouch(EventTouch::EventCode code, int id, const Vec2& point) {
    InputEvent e{};
    e.kind = InputEvent::Kind::TOUCH;
    e.touchCode = code;
    e.touchId = id;
    e.point = point;
    _input.push_back(e);
}

void Director::queueTouchBegan(int id, const Vec2& point) { queueTouch(EventTouch::EventCode::BEGAN, id, point); }
void Director::queueTouchMoved(int id, const Vec2& point) { queueTouch(EventTouch::EventCode::MOVED, id, point); }
void Director::queueTouchEnded(int id, const Vec2& point) { queueTouch(EventTouch::EventCode::ENDED, id, point); }
void Director::queueTouchCancelled(int id, const Vec2& point) {
    queueTouch(EventTouch::EventCode::CANCELLED, id, point);
}

void Director::queueKey(EventKeyboard::KeyCode code, bool pressed) {
    InputEvent e{};
    e.kind = InputEvent::Kind::KEY;
    e.keyCode = code;
    e.pressed = pressed;
    _input.push_back(e);
}

void Director::queueKeyPressed(EventKeyboard::KeyCode code) { queueKey(code, true); }
void Director::queueKeyReleased(EventKeyboard::KeyCode code) { queueKey(code, false); }

void Director::processInput() {
    if (_input.empty()) return;
    // Input queued by a handler goes to the emptied vector and is processed next tick. The
    // transition and end flags are read again for each event, because a handler may call end()
    // halfway through the batch.
    _inputScratch.swap(_input);
    for (const InputEvent& e : _inputScratch) {
        if (e.kind == InputEvent::Kind::TOUCH) {
            dispatchTouch(e);
        } else if (!_transition && !_endRequested) {
            _eventDispatcher.dispatchKeyboardEvent(e.keyCode, e.pressed, _runningScene);
        }
    }
    _inputScratch.clear();
}

// While a transition runs touches are not delivered, but their ends are
// still noted so the touch is forgotten.
void Director::dispatchTouch(const InputEvent& e) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](Touch* t) { return t->getID() == e.touchId; });
    Touch* touch = it == _touches.end() ? nullptr : *it;
    const bool blocked = _transition || _endRequested;
    if (e.touchCode == EventTouch::EventCode::BEGAN) {
        // A second BEGAN for a known id replaces the old touch, without sending an ENDED or
        // CANCELLED for it.
        if (touch) {
            _touches.erase(it);
            retireTouch(touch);
        }
        // A touch that begins while blocked is not recorded, so its later moves and its end find
        // no entry and are dropped, even if the block is over by then.
        if (blocked) return;
        touch = obtainTouch();
        touch->setTouchInfo(e.touchId, e.point);
        _touches.push_back(touch);
        _eventDispatcher.dispatchTouchEvent(e.touchCode, touch, _runningScene);
        return;
    }
    if (!touch) return;
    touch->moveTo(e.point);
    if (!blocked) _eventDispatcher.dispatchTouchEvent(e.touchCode, touch, _runningScene);
    if (e.touchCode != EventTouch::EventCode::MOVED) {
        // Looked up again because a handler may have changed _touches, for instance through
        // resetForTests, which empties it. The touch is retired only if it is still listed, so its
        // reference is given up once.
        auto again = std::find(_touches.begin(), _touches.end(), touch);
        if (again != _touches.end()) {
            _touches.erase(again);
            retireTouch(touch);
        }
    }
}

// Taps reuse their Touch objects, so steady input allocates nothing.
Touch* Director::obtainTouch() {
    if (_spareTouches.empty()) return new Touch();
    Touch* touch = _spareTouches.back();
    _spareTouches.pop_back();
    return touch;
}

// A handler that kept the touch owns it now; only an unshared one is reused.
void Director::retireTouch(Touch* touch) {
    // Callers must have taken the touch out of _touches first. A count of 1 is the reference that
    // list held, which passes to the spare list without a retain. With ten spares already kept,
    // the next touch is released.
    if (touch->getReferenceCount() == 1 && _spareTouches.size() < 10) {
        _spareTouches.push_back(touch);
    } else {
        touch->release();
    }
}

// --- teardown ------------------------------------------------------------------------

void Director::purge() {
    _purged = true;
    // Makes a mainLoop call from the exit callbacks below return at once.
    _inTick = true;
    // The transition goes first: it holds the outgoing scene, while _runningScene is the incoming
    // one and is torn down next.
    if (_transition) endTransition();
    if (_runningScene) {
        Scene* scene = _runningScene;
        _runningScene = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    // A pending scene was not entered by its request, so it is released without exit callbacks.
    if (_pendingScene) {
        _pendingScene->release();
        _pendingScene = nullptr;
    }
    for (const DeferredRemoval& r : _removals) r.node->release();
    _removals.clear();
    for (Touch* t : _touches) t->release();
    _touches.clear();
    for (Touch* t : _spareTouches) t->release();
    _spareTouches.clear();
    _input.clear();
    _mainThreadQueue.clear();
    // The services are emptied after the scenes, so whatever the exit callbacks scheduled or
    // registered is dropped too.
    _scheduler.unscheduleAll();
    _actionManager.removeAllActions();
    _eventDispatcher.removeAllEventListeners();
    setOpenGLViewRef(nullptr, nullptr);
    _animating = false;
    _inTick = false;
    PoolManager::drain();
}

void Director::resetState() {
    // The flags must be restored after this call, since purge leaves _purged set and _animating
    // off.
    purge();
    _scheduler.purgeRemoved();
    _actionManager.purgeRemoved();
    _eventDispatcher.purgeRemoved();
    _totalTime = 0.0;
    _frameCount = 0;
    _animationInterval = kDefaultAnimationInterval;
    _depthTest = false;
    _displayStats = false;
    _animating = true;
    _endRequested = false;
    _purged = false;
    _winSize = kDefaultWinSize;
    _visibleSize = kDefaultWinSize;
    _visibleOrigin = Vec2();
    PoolManager::drain();
}

}  // namespace engine
