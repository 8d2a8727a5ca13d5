#pragma once
// Instant actions: they act once, at their first step (or when a sequence
// reaches them).
#include <functional>

#include "platform/engine/base/Types.h"
#include "platform/engine/scene/Action.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    ActionInstant* reverse() const override;  // a Hide
    void update(float t) override;

protected:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // a Show
    void update(float t) override;

protected:
    Hide() = default;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    Place* reverse() const override;  // a copy
    void update(float t) override;

protected:
    Place() = default;
    Vec2 _position;
};

// Takes the node out of its parent in the tick's deferred-removal phase, so
// the rest of the running sequence still runs in this tick and the node is
// never freed inside its own update.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;  // a copy
    void update(float t) override;

protected:
    RemoveSelf() = default;
    bool _cleanup = true;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;  // a copy
    void update(float t) override;

protected:
    CallFunc() = default;
    std::function<void()> _function;
};

// Passes the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;  // a copy
    void update(float t) override;

protected:
    CallFuncN() = default;
    std::function<void(Node*)> _function;
};

}  // namespace engine
