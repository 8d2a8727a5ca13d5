/*
 * Runs timed changes on a node's position, scale, rotation, color, opacity or visibility.
 * startWithTarget captures the node's current value where one is needed, and update blends from it
 * by the progress t, so update depends on an earlier start. The By moves and turns also remember
 * the last value they wrote, while the To types overwrite from a fixed start. clone and reverse
 * build new actions from the configured values only, leaving out anything captured from a running
 * node.
 */
#include "platform/engine/scene/ActionInterval.h"

#include <cmath>

#include "platform/engine/scene/Node.h"

namespace engine {

namespace {
// Blends in float because an ease can push t below 0 or above 1, and the clamps must catch the
// result before it is narrowed to a byte. From 0 to 255 at t = 1.1 gives 280.5, returned as 255;
// from 255 to 0 at t = 0.5 gives 127.5, rounded to 128.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float v = from + (static_cast<float>(to) - from) * t;
    if (v <= 0.f) return 0;
    if (v >= 255.f) return 255;
    return static_cast<uint8_t>(std::lround(v));
}
}  // namespace

// --- MoveBy ----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* a = new MoveBy();
    a->initWithDuration(duration);
    a->_delta = delta;
    return autoreleased(a);
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

// Whatever moved the node since the last update (another action, a setter)
// is folded into the start, so moves add up.
void MoveBy::update(float t) {
    if (!_target) return;
    Vec2 current = _target->getPosition();
    // With a delta of (100, 0) from (0, 0), t = 0.5 writes x = 50. If something else then moves
    // the node to 60, the next update at t = 0.6 shifts the start to 10 and writes 70 instead of
    // 60.
    _startPosition += current - _previousPosition;
    Vec2 next = _startPosition + _delta * t;
    _target->setPosition(next);
    // Must hold what was just written, or this action's own step would count as an outside move
    // next time.
    _previousPosition = next;
}

// --- MoveTo ----------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = new MoveTo();
    a->initWithDuration(duration);
    a->_endPosition = position;
    return autoreleased(a);
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }
// The end is absolute and the start is known only once a node runs the action, so no opposite can
// be built in advance. The null reverses below have the same reason.
MoveTo* MoveTo::reverse() const { return nullptr; }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
}

void MoveTo::update(float t) {
    if (!_target) return;
    // Start plus the full difference can miss the end by a rounding error, so t = 1 writes the
    // stored end value itself.
    if (t == 1.f) {
        _target->setPosition(_endPosition);
        return;
    }
    _target->setPosition(_startPosition + (_endPosition - _startPosition) * t);
}

// --- JumpBy / JumpTo -------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    JumpBy* a = new JumpBy();
    a->initWithDuration(duration);
    a->_delta = delta;
    a->_height = height;
    // A negative count becomes 0, which leaves a straight move without hops.
    a->_jumps = jumps < 0 ? 0 : jumps;
    return autoreleased(a);
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

// Returns the offset from the start: the straight share of the delta plus the arc of the current
// hop. With 2 jumps and height 50, t = 0.25 gives a fraction of 0.5 and an arc of 50 * 4 * 0.5 *
// 0.5 = 50, the top of the first hop.
Vec2 JumpBy::jumpOffset(float t) const {
    float frac = std::fmod(t * _jumps, 1.f);
    // From t = 1 on the arc is flat, so an ease that overshoots slides along the delta instead of
    // starting another hop.
    if (t >= 1.f) frac = 0.f;
    float y = _height * 4.f * frac * (1.f - frac) + _delta.y * t;
    return Vec2(_delta.x * t, y);
}

void JumpBy::update(float t) {
    if (!_target) return;
    Vec2 current = _target->getPosition();
    _startPosition += current - _previousPosition;
    Vec2 next = _startPosition + jumpOffset(t);
    _target->setPosition(next);
    _previousPosition = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    JumpTo* a = new JumpTo();
    a->initWithDuration(duration);
    a->_endPosition = position;
    a->_height = height;
    a->_jumps = jumps < 0 ? 0 : jumps;
    return autoreleased(a);
}

JumpTo* JumpTo::clone() const { return create(_duration, _endPosition, _height, _jumps); }
JumpTo* JumpTo::reverse() const { return nullptr; }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The offset depends on where the node stands, so it is worked out on each start, after the
    // base call has set _startPosition.
    _delta = _endPosition - _startPosition;
}

void JumpTo::update(float t) {
    if (!_target) return;
    if (t == 1.f) {
        _target->setPosition(_endPosition);
        return;
    }
    // Measured from the fixed start, without JumpBy's folding, so outside movement is overwritten.
    _target->setPosition(_startPosition + jumpOffset(t));
}

// --- ScaleTo / ScaleBy -----------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo();
    a->initWithDuration(duration);
    a->_endScaleX = scaleX;
    a->_endScaleY = scaleY;
    return autoreleased(a);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endScaleX, _endScaleY); }
ScaleTo* ScaleTo::reverse() const { return nullptr; }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    if (t == 1.f) {
        _target->setScale(_endScaleX, _endScaleY);
        return;
    }
    _target->setScale(_startScaleX + (_endScaleX - _startScaleX) * t,
                      _startScaleY + (_endScaleY - _startScaleY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* a = new ScaleBy();
    a->initWithDuration(duration);
    a->_byX = scaleX;
    a->_byY = scaleY;
    return autoreleased(a);
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _byX, _byY); }

// A zero factor cannot be undone; its reverse keeps the scale.
ScaleBy* ScaleBy::reverse() const {
    // Reciprocal factors undo the scaling: with a factor of 2, a scale of 1.5 goes to 3, and the
    // reverse factor of 0.5 brings it back.
    return create(_duration, _byX != 0.f ? 1.f / _byX : 1.f, _byY != 0.f ? 1.f / _byY : 1.f);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Turns the factors into end scales once the base has read the start ones; ScaleTo::update
    // then does the blending.
    _endScaleX = _startScaleX * _byX;
    _endScaleY = _startScaleY * _byY;
}

// --- RotateBy / RotateTo ---------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    RotateBy* a = new RotateBy();
    a->initWithDuration(duration);
    a->_deltaAngle = deltaAngle;
    return autoreleased(a);
}

RotateBy* RotateBy::clone() const { return create(_duration, _deltaAngle); }
RotateBy* RotateBy::reverse() const { return create(_duration, -_deltaAngle); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target->getRotation();
    _previousAngle = _startAngle;
}

void RotateBy::update(float t) {
    if (!_target) return;
    // Folds outside turns into the start, as MoveBy does with positions. This needs the node to
    // report an angle as it was set: a wrap from 370 to 10 would count as a turn of -360.
    _startAngle += _target->getRotation() - _previousAngle;
    float next = _startAngle + _deltaAngle * t;
    _target->setRotation(next);
    _previousAngle = next;
}

RotateTo* RotateTo::create(float duration, float angle) {
    RotateTo* a = new RotateTo();
    a->initWithDuration(duration);
    a->_endAngle = angle;
    return autoreleased(a);
}

RotateTo* RotateTo::clone() const { return create(_duration, _endAngle); }
RotateTo* RotateTo::reverse() const { return nullptr; }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target->getRotation();
    // fmod drops whole turns and keeps the sign, and the two corrections bring the difference into
    // -180 to 180. From 350 to 10 the raw -340 becomes 20, so the node turns through 370 and the
    // last update writes 10.
    float diff = std::fmod(_endAngle - _startAngle, 360.f);
    if (diff > 180.f) diff -= 360.f;
    if (diff < -180.f) diff += 360.f;
    _diffAngle = diff;
}

void RotateTo::update(float t) {
    if (!_target) return;
    if (t == 1.f) {
        _target->setRotation(_endAngle);
        return;
    }
    _target->setRotation(_startAngle + _diffAngle * t);
}

// --- fades and tint --------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = new FadeTo();
    a->initWithDuration(duration);
    a->_toOpacity = opacity;
    return autoreleased(a);
}

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }
FadeTo* FadeTo::reverse() const { return nullptr; }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    _target->setOpacity(t == 1.f ? _toOpacity : lerpByte(_fromOpacity, _toOpacity, t));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = new FadeIn();
    a->initWithDuration(duration);
    // Only the end opacity is fixed; the fade begins at whatever opacity the node has when it
    // starts, without first setting it to 0.
    a->_toOpacity = 255;
    return autoreleased(a);
}

FadeIn* FadeIn::clone() const { return create(_duration); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = new FadeOut();
    a->initWithDuration(duration);
    a->_toOpacity = 0;
    return autoreleased(a);
}

FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* a = new TintTo();
    a->initWithDuration(duration);
    a->_to = color;
    return autoreleased(a);
}

TintTo* TintTo::clone() const { return create(_duration, _to); }
TintTo* TintTo::reverse() const { return nullptr; }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    if (t == 1.f) {
        _target->setColor(_to);
        return;
    }
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t),
                              lerpByte(_from.b, _to.b, t)));
}

// --- Blink -----------------------------------------------------------------

Blink* Blink::create(float duration, int times) {
    Blink* a = new Blink();
    a->initWithDuration(duration);
    a->_times = times < 0 ? 0 : times;
    return autoreleased(a);
}

Blink* Blink::clone() const { return create(_duration, _times); }
Blink* Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

// Each of the `times` slices is hidden in its first half, shown in the second.
void Blink::update(float t) {
    // The early return also keeps 1 / _times from dividing by zero.
    if (!_target || _times == 0) return;
    if (t >= 1.f) {
        _target->setVisible(_originalVisible);
        return;
    }
    float slice = 1.f / _times;
    // With 2 blinks a slice is 0.5: t = 0.1 falls in the hidden half, while t = 0.3 is above 0.25
    // and shows the node. A node that started hidden is shown in those halves too.
    float m = std::fmod(t, slice);
    _target->setVisible(m > slice / 2.f);
}

void Blink::stop() {
    // Covers a stop in mid-blink, when the node may be hidden. It comes before the base stop so as
    // not to depend on what that leaves in _target.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

// --- DelayTime -------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    DelayTime* a = new DelayTime();
    a->initWithDuration(duration);
    return autoreleased(a);
}

DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }
// Changes nothing on the node; only the duration matters.
void DelayTime::update(float) {}

}  // namespace engine
