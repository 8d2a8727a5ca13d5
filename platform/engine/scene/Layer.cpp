/*
 * Sets up a window-sized node and connects its virtual input handlers to event listeners. Each
 * listen call creates a listener whose lambdas forward to the handlers, then registers it for this
 * layer, so an override in a subclass is what runs.
 */
#include "platform/engine/scene/Layer.h"

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    return autoreleasedIfInit(layer, layer->init());
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// Claims nothing by default, so the other three touch handlers stay silent until a subclass
// overrides this one.
bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

EventListenerTouchOneByOne* Layer::listenForTouches(bool swallowTouches) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches);
    // The lambda holds a plain pointer to the layer. That holds up because Node's cleanup and
    // destructor both remove the listeners registered for it.
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // Registration comes after the handlers are set, since a listener without onTouchBegan is not
    // registered.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

EventListenerKeyboard* Layer::listenForKeys() {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](EventKeyboard::KeyCode c, Event* e) { onKeyPressed(c, e); };
    listener->onKeyReleased = [this](EventKeyboard::KeyCode c, Event* e) { onKeyReleased(c, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

}  // namespace engine
