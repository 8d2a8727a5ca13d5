#pragma once
// Eases reshape the progress t of the action they wrap. Every ease maps 0 to
// 0 and 1 to 1 exactly, so the wrapped action still ends on its end value.
#include "platform/engine/scene/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    ActionInterval* getInnerAction() const { return _inner; }
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The curve, for t strictly between 0 and 1.
    virtual float ease(float t) const = 0;

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    ActionInterval* _inner = nullptr;  // retained
};

// Eases with a rate: in t^rate, out t^(1/rate), in-out both halves.
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }

protected:
    EaseRateAction() = default;
    bool initWithAction(ActionInterval* action, float rate);
    float _rate = 2.f;
};

// The elastic eases take a period (0.3 by default).
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return _period; }

protected:
    EaseElastic() = default;
    bool initWithAction(ActionInterval* action, float period);
    float _period = 0.3f;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseIn* reverse() const override;  // EaseIn of the reverse, rate 1/rate
    float ease(float t) const override;

protected:
    EaseIn() = default;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseOut* reverse() const override;  // EaseOut of the reverse, rate 1/rate
    float ease(float t) const override;

protected:
    EaseOut() = default;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;  // EaseInOut of the reverse
    float ease(float t) const override;

protected:
    EaseInOut() = default;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;  // EaseSineOut of the reverse
    float ease(float t) const override;

protected:
    EaseSineIn() = default;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;  // EaseSineIn of the reverse
    float ease(float t) const override;

protected:
    EaseSineOut() = default;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;  // EaseSineInOut of the reverse
    float ease(float t) const override;

protected:
    EaseSineInOut() = default;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;  // EaseBackOut of the reverse
    float ease(float t) const override;

protected:
    EaseBackIn() = default;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;  // EaseBackIn of the reverse
    float ease(float t) const override;

protected:
    EaseBackOut() = default;
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;  // EaseBounceOut of the reverse
    float ease(float t) const override;

protected:
    EaseBounceIn() = default;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;  // EaseBounceIn of the reverse
    float ease(float t) const override;

protected:
    EaseBounceOut() = default;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;  // EaseElasticOut of the reverse
    float ease(float t) const override;

protected:
    EaseElasticIn() = default;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;  // EaseElasticIn of the reverse
    float ease(float t) const override;

protected:
    EaseElasticOut() = default;
};

}  // namespace engine
