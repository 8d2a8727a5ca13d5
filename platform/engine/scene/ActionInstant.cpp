/*
 * Applies one immediate change to the node, or calls a function, when update runs; the progress
 * value passed in is ignored. Each create returns an autoreleased object, so whoever keeps it must
 * retain it. An update without a target does nothing.
 */
#include "platform/engine/scene/ActionInstant.h"

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Node.h"

namespace engine {

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    Place* a = new Place();
    a->_position = position;
    return autoreleased(a);
}
Place* Place::clone() const { return create(_position); }
// The position the node had before is not recorded, so there is nothing to go back to.
Place* Place::reverse() const { return clone(); }
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = new RemoveSelf();
    a->_cleanup = cleanup;
    return autoreleased(a);
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
RemoveSelf* RemoveSelf::reverse() const { return clone(); }
void RemoveSelf::update(float) {
    // Hands the node to the Director instead of detaching it here, because the node may still be
    // in the middle of running this very action.
    if (_target) Director::getInstance()->removeNodeDeferred(_target, _cleanup);
}

CallFunc* CallFunc::create(const std::function<void()>& func) {
    CallFunc* a = new CallFunc();
    a->_function = func;
    return autoreleased(a);
}
CallFunc* CallFunc::clone() const { return create(_function); }
CallFunc* CallFunc::reverse() const { return clone(); }
void CallFunc::update(float) {
    // An empty std::function would throw when called, so it is skipped.
    if (_target && _function) _function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    CallFuncN* a = new CallFuncN();
    a->_function = func;
    return autoreleased(a);
}
CallFuncN* CallFuncN::clone() const { return create(_function); }
CallFuncN* CallFuncN::reverse() const { return clone(); }
void CallFuncN::update(float) {
    if (_target && _function) _function(_target);
}

}  // namespace engine
