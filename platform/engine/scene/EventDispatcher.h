#pragma once
// Delivers touch and keyboard events to listeners.
//
// Order: fixed priorities below 0 (lowest first), then scene-graph listeners
// with the node drawn on top first (children at z >= 0 above their parent,
// later siblings above earlier ones), then fixed priorities 0 and above.
// Scene-graph listeners of nodes outside the running scene are skipped.
// Each touch is dispatched on its own. Listeners may be added or removed, and
// their nodes destroyed, from inside a handler.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/scene/Event.h"
#include "platform/engine/scene/EventListener.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Both retain the listener; a listener may be registered only once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);  // pointer compare only
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    size_t getListenerCount() const;

    // Dispatches at once (the director calls these for queued input).
    void dispatchTouchEvent(EventTouch::EventCode code, Touch* touch, Node* runningScene);
    void dispatchKeyboardEvent(EventKeyboard::KeyCode code, bool pressed, Node* runningScene);

    // Drops listeners removed during dispatch (the director's deferred phase).
    void purgeRemoved();

private:
    void addListener(EventListener* listener);
    void collectOrdered(EventListener::Type type, Node* runningScene);
    void markDrawOrder(Node* root);
    bool isEligible(EventListener* listener, Node* runningScene) const;
    void dispatchTouchBegan(Touch* touch, EventTouch& event);
    void dispatchTouchFollowUp(EventTouch::EventCode code, Touch* touch, EventTouch& event);

    std::vector<EventListener*> _listeners;  // retained, registration order
    std::vector<EventListener*> _ordered;    // scratch: one dispatch's order
    std::vector<Node*> _walkStack;           // scratch for the draw-order walk
    uint64_t _registrationCounter = 0;
    uint64_t _walkStamp = 0;
    size_t _walkCounter = 0;
    int _dispatchDepth = 0;
    bool _hasRemoved = false;
    bool _enabled = true;
};

}  // namespace engine
