/*
 * Checks the helpers of GlobalVar: number and timer texts, node placement, layer clean-up, random
 * draws, shuffling and the stored language. Tables of inputs are compared with exact results where
 * the outcome is fixed. Where it is random, the call is repeated many times, each result is
 * checked against its limits and the distinct ones are counted. The clean-up test steps the
 * director by hand, so its timing does not depend on the real clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/scene/ActionInterval.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "tests/services/ResTestEnv.h"

using namespace engine;

namespace {

// The labels are made from this font file, so it has to exist on the machine that runs the tests.
const char kFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GlobalVarTest : public restest::ResTestEnv {
protected:
    Label* label() {
        Label* made = Label::createWithTTF("start", kFont, 12);
        // ASSERT_NE cannot be used in a function that returns a value, so this only records the
        // failure and the callers assert again to stop. The text "start" is what the test for
        // refused digit counts expects to find unchanged.
        EXPECT_NE(made, nullptr);
        return made;
    }
};

TEST_F(GlobalVarTest, ValuesArePaddedToTheirDigits) {
    struct Case {
        int value;
        int digits;
        const char* text;
    };
    // Digits are a minimum width, so longer numbers are never cut. A negative value gets one zero
    // fewer than the digit count, whatever its length, and then its own text with the sign: -5
    // with 4 gives "000" and "-5", -123 with 6 gives "00000" and "-123".
    const Case cases[] = {
        {7, 4, "0007"},     {123, 4, "0123"},   {12345, 4, "12345"}, {0, 3, "000"},      {-5, 4, "000-5"},
        {9, 1, "9"},        {10, 1, "10"},      {99, 2, "99"},       {100, 2, "100"},    {9999, 4, "9999"},
        {10000, 6, "010000"}, {99999, 6, "099999"}, {100000, 6, "100000"}, {2000000, 6, "2000000"},
        {-123, 6, "00000-123"}, {5, 6, "000005"},
    };
    Label* text = label();
    ASSERT_NE(text, nullptr);
    for (const Case& c : cases) {
        GlobalVar::setLabelWithValue(text, c.value, c.digits);
        EXPECT_EQ(text->getString(), c.text) << c.value << " with " << c.digits;
    }
}

TEST_F(GlobalVarTest, DigitsOutsideOneToSixLeaveTheLabel) {
    Label* text = label();
    ASSERT_NE(text, nullptr);
    // 0 and 7 are the nearest values on either side of the accepted range.
    for (int digits : {0, 7, -1, 100}) {
        GlobalVar::setLabelWithValue(text, 7, digits);
        EXPECT_EQ(text->getString(), "start") << digits;
    }
}

TEST_F(GlobalVarTest, TimerShowsMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes do not roll over into hours: 6009 s is 100 minutes and 9 seconds, shown as "100:09".
    // Two digits are the least shown for each part.
    const Case cases[] = {
        {0, "00:00"}, {9, "00:09"}, {10, "00:10"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"},
        {599, "09:59"}, {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}, {6009, "100:09"},
    };
    Label* text = label();
    ASSERT_NE(text, nullptr);
    for (const Case& c : cases) {
        GlobalVar::setLabelTimer(text, c.seconds);
        EXPECT_EQ(text->getString(), c.text) << c.seconds;
    }
}

TEST_F(GlobalVarTest, SetAnchorKeepsTheNodeWhereItLooks) {
    Node* node = Node::create();
    node->setContentSize(Size(50, 20));
    node->setScale(2);
    node->setAnchorPoint(Vec2(0, 0));
    node->setPosition(100, 100);
    const Rect before = node->getBoundingBox();
    GlobalVar::setAnchor(node, Vec2(0.5f, 0.5f));
    // The scaled node covers 100 x 40, so moving the anchor from the corner to the middle shifts
    // the position by half of that, 50 and 20, to keep the box in place.
    EXPECT_EQ(node->getPosition(), Vec2(150, 120));
    const Rect after = node->getBoundingBox();
    EXPECT_FLOAT_EQ(after.origin.x, before.origin.x);
    EXPECT_FLOAT_EQ(after.origin.y, before.origin.y);
    EXPECT_FLOAT_EQ(after.size.width, before.size.width);
}

TEST_F(GlobalVarTest, ChildrenArePlacedFromTheParent) {
    struct Case {
        const char* form;
        Vec2 expected;
    };
    // Parent 200 x 100 at (500, 300); child at (10, 20) before adding.
    const Case cases[] = {
        {"centre", Vec2(110, 70)},
        {"parent space", Vec2(10 - 500 + 100, 20 - 300 + 50)},
        {"z order", Vec2(110, 70)},
        {"offset", Vec2(113, 66)},
    };
    // The centre form adds half the parent's size to the child's position: 10 + 100 and 20 + 50
    // give (110, 70). Parent space first subtracts the parent's position, ending at (-390, -230).
    // The offset form adds 3 and -4 to the centred place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Node* parent = Node::create();
        parent->setContentSize(Size(200, 100));
        parent->setPosition(500, 300);
        Node* child = Node::create();
        child->setPosition(10, 20);
        std::string form = c.form;
        // The argument types choose the overload: a bool selects centring or parent space, an int
        // is a z order and two floats are an offset. Passing 1 for true would therefore set a z
        // order.
        if (form == "centre") GlobalVar::addChildFromParent(child, parent, true);
        if (form == "parent space") GlobalVar::addChildFromParent(child, parent, false);
        if (form == "z order") GlobalVar::addChildFromParent(child, parent, 7);
        if (form == "offset") GlobalVar::addChildFromParent(child, parent, 3.f, -4.f);
        EXPECT_EQ(child->getParent(), parent);
        EXPECT_EQ(child->getPosition(), c.expected);
        EXPECT_EQ(child->getLocalZOrder(), form == "z order" ? 7 : 0);
    }
}

TEST_F(GlobalVarTest, ScaledBoxGrowsAwayFromItsLowerLeftCorner) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 40));
    node->setAnchorPoint(Vec2(0, 0));
    node->setPosition(10, 20);
    EXPECT_TRUE(GlobalVar::cloneBoundingBoxWithScale(node, 0.5f).equals(Rect(10, 20, 50, 20)));
    // Width and height scale separately, 100 * 2 and 40 * 0.25, and the last two arguments move
    // the corner from (10, 20) to (15, 15).
    EXPECT_TRUE(GlobalVar::cloneBoundingBoxWithScale(node, 2.f, 0.25f, 5.f, -5.f).equals(Rect(15, 15, 200, 10)));
}

TEST_F(GlobalVarTest, LayerCleanupStopsTheLayerAndItsChildrenButNotGrandchildren) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    scene->addChild(layer);
    layer->addChild(child);
    child->addChild(grandchild);
    Director::getInstance()->runWithScene(scene);
    int layerTicks = 0, childTicks = 0;
    layer->schedule([&](float) { ++layerTicks; }, 0.f, "tick");
    child->schedule([&](float) { ++childTicks; }, 0.f, "tick");
    layer->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    child->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    grandchild->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    Director::getInstance()->mainLoop(0.1f);
    // The values are noted after one tick with everything running, so the checks below show that
    // nothing moved on after the clean-up, whatever that first tick did.
    const int layerBefore = layerTicks, childBefore = childTicks;
    const float childX = child->getPositionX();

    GlobalVar::layerCleanup(layer);
    // At most 0.6 s of the one-second moves has been stepped by the end, so the grandchild's
    // action cannot have finished and must still be counted as running.
    for (int i = 0; i < 5; ++i) Director::getInstance()->mainLoop(0.1f);

    EXPECT_EQ(layerTicks, layerBefore);
    EXPECT_EQ(childTicks, childBefore);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(child->getPositionX(), childX);
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 1u);
    EXPECT_GT(grandchild->getPositionX(), 50.f);
}

TEST_F(GlobalVarTest, GetRandomStaysInsideItsEnds) {
    struct Case {
        int a, b, low, high;
    };
    // Both ends are included, and reversed ends draw from the same range: {5, 1} has to yield the
    // five values 1 to 5, just as {1, 5} does.
    const Case cases[] = {{3, 3, 3, 3}, {1, 5, 1, 5}, {5, 1, 1, 5}, {-2, 2, -2, 2}, {0, 2, 0, 2}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            int v = GlobalVar::getRandom(c.a, c.b);
            ASSERT_GE(v, c.low) << c.a << ".." << c.b;
            ASSERT_LE(v, c.high) << c.a << ".." << c.b;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << "every value drawn";
    }
}

TEST_F(GlobalVarTest, RandomLettersStayInsideTheTable) {
    struct Case {
        int from, to;
        char low, high;
    };
    // Indexes run from 0 for A to 25 for Z. Ends outside are clamped, so 30 and 40 both become 25
    // and only Z is left, and reversed ends are swapped: 5 and 2 give C to F.
    const Case cases[] = {
        {0, 0, 'A', 'A'},   {25, 25, 'Z', 'Z'}, {-5, 40, 'A', 'Z'}, {30, 40, 'Z', 'Z'},
        {-9, -3, 'A', 'A'}, {5, 2, 'C', 'F'},   {2, 5, 'C', 'F'},
    };
    for (const Case& c : cases) {
        std::set<char> seen;
        for (int i = 0; i < 2000; ++i) {
            std::string letter = GlobalVar::getRandomHuruf(c.from, c.to);
            ASSERT_EQ(letter.size(), 1u);
            ASSERT_GE(letter[0], c.low) << c.from << ".." << c.to;
            ASSERT_LE(letter[0], c.high) << c.from << ".." << c.to;
            seen.insert(letter[0]);
        }
        // The distinct count shows that the whole range is reachable: C to F needs four letters,
        // and the clamped full range all 26.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << c.from << ".." << c.to;
    }
}

TEST_F(GlobalVarTest, ShuffleKeepsTheElementsAndMovesThem) {
    int none[1] = {42};
    // Lengths 0 and 1 leave nothing to swap, and a null array must be left alone even with a
    // length of 5.
    GlobalVar::shuffle(none, 0);
    GlobalVar::shuffle(none, 1);
    GlobalVar::shuffle(nullptr, 5);
    EXPECT_EQ(none[0], 42);

    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> values{1, 2, 3, 4};
        GlobalVar::shuffle(values.data(), static_cast<unsigned>(values.size()));
        // A copy is sorted to compare the contents, because the shuffled order itself is still
        // needed for the set of orders.
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
        orders.insert(values);
    }
    EXPECT_EQ(orders.size(), 24u);  // every order of four turns up
}

TEST_F(GlobalVarTest, LanguageIsStoredUnderUserLang) {
    EXPECT_EQ(GlobalVar::getLanguage(), 0);
    GlobalVar::setLanguage(1);
    EXPECT_EQ(GlobalVar::language, 1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("USER_LANG", 0), 1);
    // Clearing the static proves that getLanguage reads the stored setting and writes it back to
    // the static, rather than returning what setLanguage left in memory.
    GlobalVar::language = 0;
    EXPECT_EQ(GlobalVar::getLanguage(), 1);
    EXPECT_EQ(GlobalVar::language, 1);
}

}  // namespace
