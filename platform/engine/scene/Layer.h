#pragma once
// A full-window container; its lower-left corner sits at its position.
//
// Screens override the touch and key handlers below and bind them with
// listenForTouches / listenForKeys in their set-up step; the listeners go away
// with the layer (cleanup or destruction), so a handler never runs on a layer
// that is gone.
#include "platform/engine/scene/Event.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    // Answers whether the touch is claimed; only a claimed touch reaches the
    // moved, ended and cancelled handlers.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(EventKeyboard::KeyCode code, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode code, Event* event);

protected:
    Layer() = default;

    // A one-by-one touch listener bound to the four touch handlers, at this
    // layer's scene-graph priority.
    EventListenerTouchOneByOne* listenForTouches(bool swallowTouches);
    // A keyboard listener bound to both key handlers, at this layer's
    // scene-graph priority.
    EventListenerKeyboard* listenForKeys();
};

}  // namespace engine
