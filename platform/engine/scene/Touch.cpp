/*
 * Tracks a touch's points; moveTo saves the old current point before overwriting it, for getDelta.
 */
#include "platform/engine/scene/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& point) {
    _id = id;
    _point = point;
    _previousPoint = point;
    _startPoint = point;
}

void Touch::moveTo(const Vec2& point) {
    _previousPoint = _point;
    _point = point;
}

}  // namespace engine
