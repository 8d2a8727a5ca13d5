#pragma once
// Actions made of actions: sequence, spawn, repeat, repeat forever.
//
// They work in seconds, not in fractions, so one long tick finishes every
// step that falls due, in order, and carries the overshoot into the next.
#include <cstddef>
#include <vector>

#include "platform/engine/scene/Action.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null steps are skipped (so a trailing nullptr is harmless).
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Sequence* clone() const override;
    Sequence* reverse() const override;  // null if a step has no reverse
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(float time) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

protected:
    Sequence() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<float> _ends;                 // end time of each step
    size_t _current = 0;                      // step being run
    bool _currentStarted = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;  // null if an action has no reverse
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(float time) override;

protected:
    Spawn() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<char> _finished;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(float time) override;

    FiniteTimeAction* getInnerAction() const { return _inner; }

protected:
    Repeat() = default;
    FiniteTimeAction* _inner = nullptr;  // retained
    unsigned _times = 0;
    unsigned _completed = 0;
    bool _innerRunning = false;
};

// Never done; restarts its action each time it ends, carrying the overshoot.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return _inner; }

protected:
    RepeatForever() = default;
    ActionInterval* _inner = nullptr;  // retained
};

}  // namespace engine
