/*
 * Holds the registered listeners and offers touches and keys to them in priority order. A dispatch
 * collects the eligible listeners into _ordered, sorts them, and calls handlers until the event is
 * stopped or a touch is swallowed. Listeners that claim a touch when it begins are the ones asked
 * about its moves and its end. Removal merely unregisters a listener; purgeRemoved releases it
 * once _dispatchDepth is back to zero, so running loops keep valid pointers.
 */
#include "platform/engine/scene/EventDispatcher.h"

#include <algorithm>

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Touch.h"

namespace engine {

namespace {
// Dispatch groups: fixed below 0, scene graph, fixed 0 and above.
int groupOf(const EventListener* l) {
    // The results are sort keys: priority -5 gives 0, a listener with a node gives 1, priority 0
    // gives 2, and they are called in that order.
    if (l->getAssociatedNode()) return 1;
    return l->getFixedPriority() < 0 ? 0 : 2;
}

// Keeps a listener and its node alive across one handler call.
class HandlerGuard {
public:
    // The node is remembered here because a handler may unregister its own listener, which clears
    // the listener's _node. The destructor must release the node that was retained.
    HandlerGuard(EventListener* listener, Node* node) : _listener(listener), _node(node) {
        _listener->retain();
        if (_node) _node->retain();
    }
    ~HandlerGuard() {
        if (_node) _node->release();
        _listener->release();
    }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

private:
    EventListener* _listener;
    Node* _node;
};
}  // namespace

// Unregistered entries still awaiting a purge are released as well, since being listed is what
// carries the retain.
EventDispatcher::~EventDispatcher() {
    for (EventListener* l : _listeners) l->release();
}

void EventDispatcher::addListener(EventListener* listener) {
    if (!listener) {
        log("EventDispatcher: null listener ignored");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: listener already registered; ignored");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener has no handler; ignored");
        return;
    }
    listener->_registered = true;
    // Registering again gives a new number, so a listener that was removed and added back goes
    // behind others of equal priority.
    listener->_registrationOrder = ++_registrationCounter;
    // Removed during this dispatch and added again: the entry awaiting the
    // purge (and its retain) serves again, so it is never listed twice.
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    listener->retain();
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node ignored");
        return;
    }
    // A listener already in use must keep its present node and priority, so it is turned away
    // before those fields are written.
    if (!listener || listener->_registered) {
        addListener(listener);  // logs
        return;
    }
    // The node is not retained here, so its listeners have to be removed before it is destroyed.
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
    // The listener was refused for lack of a handler, so it must not stay tied to the node.
    if (!listener->_registered) listener->_node = nullptr;
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || listener->_registered) {
        addListener(listener);  // logs
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

// During a dispatch the listener stays in the list (unregistered) so the
// dispatch loop never sees a freed pointer; the purge lets it go.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Compares addresses before reading any field, so a pointer that is not in the list is not
    // dereferenced.
    for (EventListener* l : _listeners) {
        if (l == listener && l->_registered) {
            l->_registered = false;
            l->_node = nullptr;
            _hasRemoved = true;
            break;
        }
    }
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (EventListener* l : _listeners) {
        if (l->_registered && l->_node == node) {
            l->_registered = false;
            l->_node = nullptr;
            _hasRemoved = true;
        }
    }
    if (recursive) {
        // The loop over _listeners above is finished by now, so the purge at the end of each
        // nested call cannot shrink the list under it.
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : _listeners) {
        l->_registered = false;
        l->_node = nullptr;
    }
    // Without this flag purgeRemoved would return early. Inside a dispatch it returns anyway, and
    // the flag stays set for the purge when the outermost dispatch ends.
    _hasRemoved = !_listeners.empty();
    purgeRemoved();
}

size_t EventDispatcher::getListenerCount() const {
    size_t n = 0;
    for (const EventListener* l : _listeners) n += l->_registered ? 1 : 0;
    return n;
}

// Closes the gaps in place and keeps the order: with A, B, C and B removed, A stays at 0, C moves
// to 1 and the list shrinks to two. A listener added back before the purge is registered again and
// is kept.
void EventDispatcher::purgeRemoved() {
    if (_dispatchDepth > 0 || !_hasRemoved) return;
    _hasRemoved = false;
    size_t out = 0;
    for (size_t i = 0; i < _listeners.size(); ++i) {
        EventListener* l = _listeners[i];
        if (l->_registered) {
            _listeners[out++] = l;
        } else {
            l->release();
        }
    }
    _listeners.resize(out);
}

// Numbers the running scene's nodes in draw order: children below 0 first,
// then the node, then the others; later numbers are drawn on top.
void EventDispatcher::markDrawOrder(Node* node) {
    // Example: a node with children at z -1 and z 0 gives the first child 1, itself 2 and the
    // second child 3. A child's whole subtree is numbered before the next sibling, and the stamp
    // records which walk reached the node.
    const std::vector<Node*>& children = node->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) markDrawOrder(children[i]);
    node->_dispatchStamp = _walkStamp;
    node->_dispatchOrder = ++_walkCounter;
    for (; i < children.size(); ++i) markDrawOrder(children[i]);
}

bool EventDispatcher::isEligible(EventListener* l, Node* runningScene) const {
    if (!l->_registered || !l->_enabled) return false;
    Node* node = l->_node;
    if (!node) return true;
    // The stamp matches only if the latest walk reached the node, so a running node outside the
    // running scene's tree is left out, as is a number from an older walk. Fixed-priority
    // listeners need no scene.
    return runningScene && node->isRunning() && node->_dispatchStamp == _walkStamp;
}

void EventDispatcher::collectOrdered(EventListener::Type type, Node* runningScene) {
    _ordered.clear();
    // A new stamp outdates all earlier marks at once, without visiting the nodes to clear them.
    ++_walkStamp;
    _walkCounter = 0;
    bool walked = false;
    for (EventListener* l : _listeners) {
        if (l->_type != type || !l->_registered || !l->_enabled) continue;
        // The tree is walked at most once per dispatch, and not at all when the enabled listeners
        // of this type all have fixed priority.
        if (l->_node && !walked) {
            if (runningScene) markDrawOrder(runningScene);
            walked = true;
        }
        if (isEligible(l, runningScene)) _ordered.push_back(l);
    }
    // Listeners on the same node, or with equal fixed priority, fall back to registration order.
    // Those numbers differ between listeners, so the result is definite although std::sort is not
    // stable.
    std::sort(_ordered.begin(), _ordered.end(), [](const EventListener* a, const EventListener* b) {
        int ga = groupOf(a), gb = groupOf(b);
        if (ga != gb) return ga < gb;
        if (ga == 1) {
            size_t oa = a->_node->_dispatchOrder, ob = b->_node->_dispatchOrder;
            if (oa != ob) return oa > ob;  // on top first
        } else if (a->_fixedPriority != b->_fixedPriority) {
            return a->_fixedPriority < b->_fixedPriority;
        }
        return a->_registrationOrder < b->_registrationOrder;
    });
}

void EventDispatcher::dispatchTouchEvent(EventTouch::EventCode code, Touch* touch, Node* runningScene) {
    if (!_enabled || !touch) return;
    touch->retain();
    ++_dispatchDepth;
    // A nested dispatch (from a handler) must not clobber the outer order.
    std::vector<EventListener*> saved;
    // The outer loop goes on by index into _ordered once the handler returns, so the same contents
    // must be swapped back below. The saved pointers stay valid because no purge runs while the
    // depth is above zero.
    if (_dispatchDepth > 1) saved = _ordered;
    collectOrdered(EventListener::Type::TOUCH_ONE_BY_ONE, runningScene);
    EventTouch event(code, touch);
    if (code == EventTouch::EventCode::BEGAN) {
        dispatchTouchBegan(touch, event);
    } else {
        dispatchTouchFollowUp(code, touch, event);
    }
    if (_dispatchDepth > 1) _ordered.swap(saved);
    // Must drop before the purge, which does nothing while a dispatch is counted.
    --_dispatchDepth;
    purgeRemoved();
    touch->release();
}

void EventDispatcher::dispatchTouchBegan(Touch* touch, EventTouch& event) {
    const int id = touch->getID();
    // A new touch with a known id supersedes whatever claimed the old one.
    for (EventListener* l : _listeners) {
        if (l->_type == EventListener::Type::TOUCH_ONE_BY_ONE) {
            static_cast<EventListenerTouchOneByOne*>(l)->releaseTouch(id);
        }
    }
    // Goes by index because a nested dispatch refills _ordered and then restores it, which would
    // leave iterators stale.
    for (size_t i = 0; i < _ordered.size(); ++i) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(_ordered[i]);
        // Checked again although collectOrdered did so: a handler called earlier in this loop may
        // have removed or disabled this listener, or taken its node out of the scene.
        if (!l->_registered || !l->_enabled || !l->onTouchBegan) continue;
        if (l->_node && !l->_node->isRunning()) continue;
        HandlerGuard guard(l, l->_node);
        event.setCurrentTarget(l->_node);
        const bool claimed = l->onTouchBegan(touch, &event);
        // A listener that unregistered itself in the handler gets no claim, but its answer still
        // counts for swallowing.
        if (claimed && l->_registered) l->claimTouch(id);
        // Swallowing takes effect only with a claim: a swallowing listener that returns false lets
        // the next one be asked. If it returns true, the listeners below it get no claim and hear
        // nothing more of this touch.
        if ((claimed && l->isSwallowTouches()) || event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchFollowUp(EventTouch::EventCode code, Touch* touch, EventTouch& event) {
    const int id = touch->getID();
    const bool last = code != EventTouch::EventCode::MOVED;
    for (size_t i = 0; i < _ordered.size(); ++i) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(_ordered[i]);
        // Example: A claims touch 3 when it begins and B declines. A move then calls only A's
        // onTouchMoved; the end drops A's claim and calls its onTouchEnded.
        if (!l->hasClaimedTouch(id)) continue;
        // Done before the checks below, so the claim ends even if the listener is then skipped,
        // and is already gone when its handler runs.
        if (last) l->releaseTouch(id);
        if (!l->_registered || !l->_enabled) continue;
        if (l->_node && !l->_node->isRunning()) continue;
        HandlerGuard guard(l, l->_node);
        event.setCurrentTarget(l->_node);
        const auto& handler = code == EventTouch::EventCode::MOVED   ? l->onTouchMoved
                              : code == EventTouch::EventCode::ENDED ? l->onTouchEnded
                                                                     : l->onTouchCancelled;
        if (handler) handler(touch, &event);
        if (l->isSwallowTouches() || event.isStopped()) break;
    }
    if (!last) return;
    // Claims of listeners that were skipped (disabled, out of the scene) end too.
    for (EventListener* l : _listeners) {
        if (l->_type == EventListener::Type::TOUCH_ONE_BY_ONE) {
            static_cast<EventListenerTouchOneByOne*>(l)->releaseTouch(id);
        }
    }
}

// Keys have no claims: press and release are each offered to all eligible listeners until one
// stops the event, so a listener may get a release whose press it did not see.
void EventDispatcher::dispatchKeyboardEvent(EventKeyboard::KeyCode code, bool pressed, Node* runningScene) {
    if (!_enabled) return;
    ++_dispatchDepth;
    std::vector<EventListener*> saved;
    if (_dispatchDepth > 1) saved = _ordered;
    collectOrdered(EventListener::Type::KEYBOARD, runningScene);
    EventKeyboard event(code, pressed);
    for (size_t i = 0; i < _ordered.size(); ++i) {
        auto* l = static_cast<EventListenerKeyboard*>(_ordered[i]);
        if (!l->_registered || !l->_enabled) continue;
        if (l->_node && !l->_node->isRunning()) continue;
        HandlerGuard guard(l, l->_node);
        event.setCurrentTarget(l->_node);
        // A listener may have just one of the two handlers; it is passed over for the other
        // without ending the loop.
        const auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(code, &event);
        if (event.isStopped()) break;
    }
    if (_dispatchDepth > 1) _ordered.swap(saved);
    --_dispatchDepth;
    purgeRemoved();
}

}  // namespace engine
