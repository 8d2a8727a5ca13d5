/*
 * Bends the progress of an inner interval action. The ease runs on its own clock, set to the inner
 * action's duration, and update() hands over ease(t) in place of t; it never steps the inner
 * action, so that one's own elapsed time does not count. Each ease retains its inner action,
 * starts and stops it along with itself, and clones or reverses by wrapping a clone or reverse of
 * it.
 */
#include "platform/engine/scene/ActionEase.h"

#include <cmath>

#include "platform/engine/base/Log.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;


// Four parabolas that meet at 1: the first reaches it at t = 1 / 2.75, the later ones dip to 0.75,
// 0.9375 and 0.984375 at the offset taken from t.
float bounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

// --- bases ---------------------------------------------------------------------

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: null action");
        return false;
    }
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Comes before the base stop(), which clears _target; a second stop() therefore leaves the
    // inner action alone.
    if (_target) _inner->stop();
    ActionInterval::stop();
}

// The ends bypass the curve because some curves miss them: elastic in with period 0.3 gives about
// -0.0005 at t = 0. This also cuts off overshoot from an outer ease.
void ActionEase::update(float t) {
    if (t <= 0.f) {
        _inner->update(0.f);
    } else if (t >= 1.f) {
        _inner->update(1.f);
    } else {
        _inner->update(ease(t));
    }
}

// The rate must not be zero, as EaseOut::ease() and the reverses of EaseIn and EaseOut divide by
// it.
bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    // A period of zero, below zero or NaN becomes 0.3, since the elastic curves divide by it.
    _period = period > 0.f ? period : 0.3f;
    return ActionEase::initWithAction(action);
}

// --- rate eases ----------------------------------------------------------------------

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    EaseIn* e = new EaseIn();
    return autoreleasedIfInit(e, e->initWithAction(action, rate));
}
EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }
EaseIn* EaseIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    // Rate 2 reverses to 0.5, so a slow start turns into a fast one: t = 0.25 gives 0.5 instead of
    // 0.0625.
    return r ? create(r, 1.f / _rate) : nullptr;
}
float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    EaseOut* e = new EaseOut();
    return autoreleasedIfInit(e, e->initWithAction(action, rate));
}
EaseOut* EaseOut::clone() const { return create(_inner->clone(), _rate); }
EaseOut* EaseOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r, 1.f / _rate) : nullptr;
}
float EaseOut::ease(float t) const { return std::pow(t, 1.f / _rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    EaseInOut* e = new EaseInOut();
    return autoreleasedIfInit(e, e->initWithAction(action, rate));
}
EaseInOut* EaseInOut::clone() const { return create(_inner->clone(), _rate); }
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r, _rate) : nullptr;
}
// Two halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. This
// symmetry lets reverse() keep the rate.
float EaseInOut::ease(float t) const {
    t *= 2.f;
    if (t < 1.f) return 0.5f * std::pow(t, _rate);
    return 1.f - 0.5f * std::pow(2.f - t, _rate);
}

// --- curve eases -----------------------------------------------------------------------

#define LK_EASE_BASICS(Name, Reverse)                                     \
    Name* Name::create(ActionInterval* action) {                          \
        Name* e = new Name();                                             \
        return autoreleasedIfInit(e, e->initWithAction(action));          \
    }                                                                     \
    Name* Name::clone() const { return create(_inner->clone()); }         \
    ActionEase* Name::reverse() const {                                   \
        ActionInterval* r = _inner->reverse();                            \
        return r ? static_cast<ActionEase*>(Reverse::create(r)) : nullptr; \
    }

// The second name is the class reverse() wraps with. In pairs with out because out(t) equals 1 -
// in(1 - t); sine in-out is its own mirror.
LK_EASE_BASICS(EaseSineIn, EaseSineOut)
LK_EASE_BASICS(EaseSineOut, EaseSineIn)
LK_EASE_BASICS(EaseSineInOut, EaseSineInOut)
LK_EASE_BASICS(EaseBackIn, EaseBackOut)
LK_EASE_BASICS(EaseBackOut, EaseBackIn)
LK_EASE_BASICS(EaseBounceIn, EaseBounceOut)
LK_EASE_BASICS(EaseBounceOut, EaseBounceIn)
#undef LK_EASE_BASICS

float EaseSineIn::ease(float t) const { return 1.f - std::cos(t * kPi / 2.f); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2.f); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.f); }

// Falls to about -0.1 near t = 0.42 before it rises, so the inner action must accept progress
// below 0.
float EaseBackIn::ease(float t) const {
    const float s = kBackOvershoot;
    return t * t * ((s + 1.f) * t - s);
}

float EaseBackOut::ease(float t) const {
    const float s = kBackOvershoot;
    t -= 1.f;
    return t * t * ((s + 1.f) * t + s) + 1.f;
}

float EaseBounceIn::ease(float t) const { return 1.f - bounceOut(1.f - t); }
float EaseBounceOut::ease(float t) const { return bounceOut(t); }

// --- elastic eases -------------------------------------------------------------------------

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    EaseElasticIn* e = new EaseElasticIn();
    return autoreleasedIfInit(e, e->initWithAction(action, period));
}
EaseElasticIn* EaseElasticIn::clone() const { return create(_inner->clone(), _period); }
EaseElastic* EaseElasticIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? static_cast<EaseElastic*>(EaseElasticOut::create(r, _period)) : nullptr;
}
// The quarter-period shift s makes the result 1 at t = 1, while the power term grows the swing
// from almost nothing.
float EaseElasticIn::ease(float t) const {
    const float s = _period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * kPi * 2.f / _period);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    EaseElasticOut* e = new EaseElasticOut();
    return autoreleasedIfInit(e, e->initWithAction(action, period));
}
EaseElasticOut* EaseElasticOut::clone() const { return create(_inner->clone(), _period); }
EaseElastic* EaseElasticOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? static_cast<EaseElastic*>(EaseElasticIn::create(r, _period)) : nullptr;
}
// Starts at 0, then swings around 1 with shrinking width; with period 0.3, t = 0.15 gives about
// 1.35.
float EaseElasticOut::ease(float t) const {
    const float s = _period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kPi * 2.f / _period) + 1.f;
}

}  // namespace engine
