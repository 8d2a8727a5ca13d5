#pragma once
// One finger's touch, in design units.
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _previousPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _previousPoint; }

    // Starts a touch at a point (start = previous = current).
    void setTouchInfo(int id, const Vec2& point);
    // Moves it on (previous = the old current).
    void moveTo(const Vec2& point);

private:
    int _id = 0;
    Vec2 _point;
    Vec2 _previousPoint;
    Vec2 _startPoint;
};

}  // namespace engine
