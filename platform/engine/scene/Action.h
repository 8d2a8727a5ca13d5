#pragma once
// Base classes of the action library.
//
// An action is started on a target by the action manager, then stepped once
// per tick with the tick's dt until isDone(); then the manager calls stop().
// Interval actions map their elapsed time to update(t), t in 0..1, and end on
// update(1) exactly. Instant actions run update(1) at their first step.
// Composite actions drive their children through advanceTo(seconds), so that
// overshoot carries exactly from one child to the next.
//
// After stop(), getTarget() is null: composites check it after every child
// call, so an action stopped from inside one of its own call steps takes no
// further step.
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // Null where an action has no meaningful reverse (absolute "to" actions).
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // dt in seconds since the previous step.
    virtual void step(float dt);
    // t: progress 0..1 (eases may pass values slightly outside).
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;          // null when not running
    Node* _originalTarget = nullptr;  // the node it was last started on
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    // A negative or NaN duration counts as none.
    void setDuration(float duration) { _duration = duration > 0.f ? duration : 0.f; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

    // Moves the action to `time` seconds after its start (0..duration).
    // The default is update(time / duration), or update(1) for no duration.
    virtual void advanceTo(float time);

protected:
    FiniteTimeAction() = default;
    float _duration = 0.f;
};

class ActionInterval : public FiniteTimeAction {
public:
    float getElapsed() const { return static_cast<float>(_elapsed); }
    bool isDone() const override { return _started && isTimeReached(_elapsed, _duration); }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

    // Summed in double: in float, long runs of ticks drift off the time.
    double _elapsed = 0.0;
    bool _started = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;
    bool _done = false;
};

}  // namespace engine
