#pragma once
// Interval actions on progress bars: move the percentage to a value, or
// from one value to another. On a node that is no progress bar they do
// nothing.
#include "platform/engine/scene/Action.h"

namespace engine {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;  // null: an absolute action
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTo() = default;
    float _to = 0.f;
    float _from = 0.f;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;  // to and from swapped
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    float _from = 0.f;
    float _to = 0.f;
};

}  // namespace engine
