/*
 * Checks easing curves by running eased one-second actions on a node and reading the node back
 * after a single tick. The tick length equals the raw progress t, so the eased progress can be
 * worked out directly from the property read. The first table wraps a relative move and compares
 * the eased fraction; the second eases absolute actions, whose curves may pass beyond the target.
 * A last test covers reverse() and null input without the fixture, so it resets the director
 * itself.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "platform/engine/scene/Actions.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

// A 1-second move by (1000, 0): x / 1000 is the eased progress.
struct EaseCase {
    // Becomes part of the test name, so it must be unique within its suite and use only letters,
    // digits and underscores.
    const char* name;
    // The inner action is passed in, so the table holds functions rather than live action objects.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float t;
    float expected;
};

class EaseValueTest : public SceneTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseValueTest, ReshapesProgress) {
    const EaseCase& c = GetParam();
    Node* n = addNode();
    n->runAction(c.wrap(MoveBy::create(1, Vec2(1000, 0))));
    // The move lasts one second, so ticking c.t seconds puts the raw progress at c.t, which the
    // ease then reshapes.
    tick(c.t);
    EXPECT_NEAR(n->getPositionX() / 1000.f, c.expected, 1e-4f);
}

const float kPi = 3.14159265f;

ActionInterval* in2(ActionInterval* a) { return EaseIn::create(a, 2); }
ActionInterval* in3(ActionInterval* a) { return EaseIn::create(a, 3); }
// The rate acts through its inverse here: 0.25 to the power 1 / 2 gives the 0.5 expected by
// out2_quarter.
ActionInterval* out2(ActionInterval* a) { return EaseOut::create(a, 2); }
// At 0.25 the first half gives 0.5 * 0.5^2 = 0.125; at 0.75 the second half mirrors it to 1 -
// 0.125 = 0.875.
ActionInterval* inOut2(ActionInterval* a) { return EaseInOut::create(a, 2); }
ActionInterval* sineIn(ActionInterval* a) { return EaseSineIn::create(a); }
ActionInterval* sineOut(ActionInterval* a) { return EaseSineOut::create(a); }
ActionInterval* sineInOut(ActionInterval* a) { return EaseSineInOut::create(a); }
ActionInterval* backIn(ActionInterval* a) { return EaseBackIn::create(a); }
ActionInterval* backOut(ActionInterval* a) { return EaseBackOut::create(a); }
ActionInterval* bounceOut(ActionInterval* a) { return EaseBounceOut::create(a); }
ActionInterval* bounceIn(ActionInterval* a) { return EaseBounceIn::create(a); }

// Penner's bounce-out, written out here apart from the engine's.
float pennerBounceOut(double t) {
    // The four parabolas share the steepness n, and d places the joins at 1 / d, 2 / d and 2.5 /
    // d. The checks must stay in ascending order, since each relies on the earlier ones having
    // failed.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return static_cast<float>(n * t * t);
    // The lowest point is 0.75 at t = 1.5 / 2.75; at t = 0.5 the square adds 0.015625, giving
    // 0.765625.
    if (t < 2 / d) return static_cast<float>(n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75);
    // For t = 0.8 this is 0.0025 + 0.9375 = 0.94, so the mirrored bounceIn case at 0.2 expects
    // 0.06.
    if (t < 2.5 / d) return static_cast<float>(n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375);
    return static_cast<float>(n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375);
}
ActionInterval* elasticOut(ActionInterval* a) { return EaseElasticOut::create(a); }
ActionInterval* elasticOut45(ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); }

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(
        EaseCase{"in2_half", in2, 0.5f, 0.25f}, EaseCase{"in3_half", in3, 0.5f, 0.125f},
        EaseCase{"out2_quarter", out2, 0.25f, 0.5f}, EaseCase{"out2_end", out2, 1.f, 1.f},
        EaseCase{"inOut2_quarter", inOut2, 0.25f, 0.125f}, EaseCase{"inOut2_half", inOut2, 0.5f, 0.5f},
        EaseCase{"inOut2_threeQuarters", inOut2, 0.75f, 0.875f},
        EaseCase{"sineIn_half", sineIn, 0.5f, 1.f - std::cos(kPi / 4)},
        EaseCase{"sineOut_half", sineOut, 0.5f, std::sin(kPi / 4)},
        EaseCase{"sineInOut_quarter", sineInOut, 0.25f, 0.5f * (1.f - std::cos(kPi / 4))},
        EaseCase{"sineInOut_half", sineInOut, 0.5f, 0.5f},
        // Back in dips below the start, back out overshoots the end.
        EaseCase{"backIn_third", backIn, 1.f / 3.f, -0.0890059f},
        EaseCase{"backOut_twoThirds", backOut, 2.f / 3.f, 1.0890059f},
        EaseCase{"backOut_end", backOut, 1.f, 1.f},
        EaseCase{"bounceOut_firstFall", bounceOut, 0.2f, 0.3025f},
        EaseCase{"bounceOut_firstBounce", bounceOut, 1.f / 2.75f * 1.5f, 0.75f},
        EaseCase{"bounceOut_half", bounceOut, 0.5f, 0.765625f},
        EaseCase{"bounceOut_end", bounceOut, 1.f, 1.f},
        // The third and fourth segments (from 2 / 2.75 and from 2.5 / 2.75).
        EaseCase{"bounceOut_thirdSegment", bounceOut, 0.8f, pennerBounceOut(0.8)},
        EaseCase{"bounceOut_fourthSegment", bounceOut, 0.95f, pennerBounceOut(0.95)},
        EaseCase{"bounceOut_fourthSegmentLate", bounceOut, 0.98f, pennerBounceOut(0.98)},
        EaseCase{"bounceIn_mirrorsTheFourth", bounceIn, 0.05f, 1.f - pennerBounceOut(0.95)},
        EaseCase{"bounceIn_mirrorsTheThird", bounceIn, 0.2f, 1.f - pennerBounceOut(0.8)},
        EaseCase{"elasticOut_overshoot", elasticOut, 0.15f, 1.f + std::pow(2.f, -1.5f)},
        EaseCase{"elasticOut_settles", elasticOut, 0.9f, 1.f + std::pow(2.f, -9.f) * std::sin(0.825f * 2 * kPi / 0.3f)},
        // With a period of 0.45 the first crest comes at t = 0.45 / 2.
        EaseCase{"elasticOut_period", elasticOut45, 0.225f, 1.f + std::pow(2.f, -2.25f)},
        EaseCase{"elasticOut_end", elasticOut, 1.f, 1.f}),
    [](const auto& info) { return std::string(info.param.name); });

// "To" actions follow an ease past their ends on the way, and still end on
// the end value (EndValueTest).
struct OvershootCase {
    const char* name;
    std::function<ActionInterval*()> make;
    float t;
    // Picks the property that the action changes, so one test body serves position, scale and
    // rotation.
    std::function<float(Node*)> read;
    float expected;
};

// GoogleTest finds this overload by argument lookup and prints the name for a case instead of the
// raw bytes of the struct.
void PrintTo(const OvershootCase& c, std::ostream* os) { *os << c.name; }

class OvershootTest : public SceneTest, public ::testing::WithParamInterface<OvershootCase> {};

TEST_P(OvershootTest, ToActionsFollowTheEasedProgress) {
    const OvershootCase& c = GetParam();
    Node* n = addNode();
    n->runAction(c.make());
    tick(c.t);
    // The tolerance grows with the expected value: near 1089 it is about 0.109, because
    // neighbouring floats there are already more than 1e-4 apart.
    EXPECT_NEAR(c.read(n), c.expected, 1e-4f * std::max(1.f, std::fabs(c.expected)));
}

float xOf(Node* n) { return n->getPositionX(); }
float scaleOf(Node* n) { return n->getScale(); }
float angleOf(Node* n) { return n->getRotation(); }

// Expected values are start + eased * (target - start). The scale runs from 1 to 2, so an eased
// 1.0890059 reads as 2.0890059; the rotation reaches 90 * 1.3536, about 121.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, OvershootTest,
    ::testing::Values(
        OvershootCase{"moveToBackOut", [] { return EaseBackOut::create(MoveTo::create(1, Vec2(1000, 0))); },
                      2.f / 3.f, xOf, 1089.0059f},
        OvershootCase{"moveToBackIn", [] { return EaseBackIn::create(MoveTo::create(1, Vec2(1000, 0))); },
                      1.f / 3.f, xOf, -89.0059f},
        OvershootCase{"jumpToBackOut", [] { return EaseBackOut::create(JumpTo::create(1, Vec2(1000, 0), 0, 1)); },
                      2.f / 3.f, xOf, 1089.0059f},
        OvershootCase{"scaleToBackOut", [] { return EaseBackOut::create(ScaleTo::create(1, 2)); }, 2.f / 3.f,
                      scaleOf, 2.0890059f},
        OvershootCase{"rotateToElasticOut", [] { return EaseElasticOut::create(RotateTo::create(1, 90)); }, 0.15f,
                      angleOf, 90.f * (1.f + std::pow(2.f, -1.5f))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseReverse, SwapsInAndOut) {
    Director::resetForTests();
    auto* sineIn = EaseSineIn::create(MoveBy::create(1, Vec2(1, 0)));
    // The cast gives null for an unrelated type, so this checks the class of the reversed ease.
    EXPECT_NE(dynamic_cast<EaseSineOut*>(sineIn->reverse()), nullptr);
    auto* in = EaseIn::create(MoveBy::create(1, Vec2(1, 0)), 2);
    // Reversing inverts the rate: 2 becomes 1 / 2.
    EXPECT_FLOAT_EQ(in->reverse()->getRate(), 0.5f);
    // With an absolute move inside, the ease has no reverse and returns null.
    EXPECT_EQ(EaseBackOut::create(MoveTo::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    Director::resetForTests();
}

}  // namespace
}  // namespace engine::testing
