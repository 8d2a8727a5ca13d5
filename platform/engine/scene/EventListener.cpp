/*
 * Builds autoreleased listeners and keeps, per touch listener, the ids of the touches it has
 * claimed.
 */
#include "platform/engine/scene/EventListener.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    // The caller owns no reference; registration retains the listener.
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimedTouch(int touchId) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touchId) != _claimedTouches.end();
}

void EventListenerTouchOneByOne::claimTouch(int touchId) {
    // Each id is stored at most once, so claiming 3 twice still leaves one entry.
    if (!hasClaimedTouch(touchId)) _claimedTouches.push_back(touchId);
}

void EventListenerTouchOneByOne::releaseTouch(int touchId) {
    _claimedTouches.erase(std::remove(_claimedTouches.begin(), _claimedTouches.end(), touchId),
                          _claimedTouches.end());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace engine
