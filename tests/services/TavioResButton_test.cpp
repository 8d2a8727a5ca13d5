/*
 * Builds menu buttons from small pictures and reads their state images back to pin down colour,
 * scale, offset and size. The fixture first writes two PNG files of different sizes, so an image's
 * content size tells which file it came from. TavioRes makes or refills the button, and GlobalVar
 * then hangs a decoration on its images, either at an offset from the image centre or at the place
 * the node had beside the button. Missing pictures are followed through the captured log and the
 * stored assetLoaded flag.
 */
#include <gtest/gtest.h>

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "services/GlobalVar.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"
#include "tests/services/ResTestEnv.h"

using namespace engine;

namespace {

// The tint expected on images that the button code derives from a picture. White means the picture
// was left as loaded, so comparing against these two colours shows whether the look was applied.
const Color3B kGrey(166, 166, 166);
const char kFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Gives the tests a wide 200 x 100 picture and a small 50 x 40 one. With the 0.9 pressed scale
// they leave 20 x 10 and 5 x 4 free, which keeps the expected offsets easy to check by hand.
class TavioResButtonTest : public restest::ResTestEnv {
protected:
    // The base set-up runs before the first writePng, because that helper belongs to the base
    // class and works on what it has prepared.
    void SetUp() override {
        restest::ResTestEnv::SetUp();
        writePng("gfx/ButtonHome.png", 200, 100);
        writePng("gfx/ButtonOff.png", 50, 40);
    }
    static Sprite* picture(Node* image) { return dynamic_cast<Sprite*>(image); }
};

// One name serves all three states: plain for normal, grey and shrunk for selected, grey at full
// size for disabled.
TEST_F(TavioResButtonTest, PressedPictureIsGreyShrunkAndCentred) {
    int clicks = 0;
    Ref* clicked = nullptr;
    MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", [&](Ref* item) { ++clicks; clicked = item; }, 0, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(200, 100));
    Node* normal = button->getNormalImage();
    Node* selected = button->getSelectedImage();
    Node* disabled = button->getDisabledImage();
    ASSERT_TRUE(normal && selected && disabled);
    EXPECT_EQ(normal->getColor(), Color3B::WHITE);
    EXPECT_FLOAT_EQ(normal->getScale(), 1.f);
    EXPECT_EQ(selected->getColor(), kGrey);
    EXPECT_FLOAT_EQ(selected->getScale(), 0.9f);
    // Scaling 200 x 100 by 0.9 gives 180 x 90 and leaves 20 x 10 free. Half of that on each side
    // is (10, 5), so the middle lies at 10 + 90 = 100 and 5 + 45 = 50.
    EXPECT_EQ(selected->getPosition(), Vec2(10, 5));
    // The shrunken picture stays centred in the button.
    const Rect box = selected->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), 100.f);
    EXPECT_FLOAT_EQ(box.getMidY(), 50.f);
    EXPECT_EQ(disabled->getColor(), kGrey);
    EXPECT_FLOAT_EQ(disabled->getScale(), 1.f);
    // The handler has run by the time activate returns, and it receives the button itself as its
    // argument.
    button->activate();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, button);
}

// The type chooses where the shrunken picture sits inside the full-size one, with y pointing up.
// The free space is 20 x 10: type 0 centres the picture, types 1 to 8 go clockwise from the top
// middle to the top left.
TEST_F(TavioResButtonTest, ButtonPositionFollowsThePositionType) {
    Sprite* sprite = TavioRes::createSprite("ButtonHome.png", false);  // 200 x 100
    ASSERT_NE(sprite, nullptr);
    struct Case {
        int type;
        Vec2 offset;
    };
    // Type 2 takes the whole free space in both directions, (20, 10), and type 6 takes none. The
    // values 9 and -1 lie outside the range and land on the same offset as type 8.
    const Case cases[] = {
        {0, Vec2(10, 5)}, {1, Vec2(10, 10)}, {2, Vec2(20, 10)}, {3, Vec2(20, 5)}, {4, Vec2(20, 0)},
        {5, Vec2(10, 0)}, {6, Vec2(0, 0)},   {7, Vec2(0, 5)},   {8, Vec2(0, 10)}, {9, Vec2(0, 10)},
        {-1, Vec2(0, 10)},
    };
    for (const Case& c : cases) EXPECT_EQ(TavioRes::getButtonPosition(sprite, c.type), c.offset) << c.type;
    // With no sprite there is no size to work from, and the answer is the zero vector.
    EXPECT_EQ(TavioRes::getButtonPosition(nullptr, 0), Vec2::ZERO);
}

TEST_F(TavioResButtonTest, ToggleStateButtonsHaveAQuietHandler) {
    // The first number here is the position type. Type 3 is the right middle, so a 50 x 40 picture
    // moves by 50 * 0.1 = 5 and 40 * 0.05 = 2; centring would have given x = 2.5.
    MenuItemSprite* button = TavioRes::createButton("ButtonOff.png", 3, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSelectedImage()->getPosition(), Vec2(5, 2));
    button->activate();  // nothing to run, nothing to crash
}

// The second name supplies the disabled picture. The last argument swaps the look: when it is true
// the normal image is grey and shrunk, and the selected and disabled ones stay white.
TEST_F(TavioResButtonTest, TwoNameFormsPutTheLookWhereAsked) {
    struct Case {
        bool invert;
        Color3B normal, selected, disabled;
        float normalScale, selectedScale;
    };
    const Case cases[] = {
        {false, Color3B::WHITE, kGrey, kGrey, 1.f, 0.9f},
        {true, kGrey, Color3B::WHITE, Color3B::WHITE, 0.9f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invert ? "inverted" : "plain");
        // A null handler is accepted by this form.
        MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", "ButtonOff.png", nullptr, 0, false, c.invert);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getNormalImage()->getColor(), c.normal);
        EXPECT_EQ(button->getSelectedImage()->getColor(), c.selected);
        EXPECT_EQ(button->getDisabledImage()->getColor(), c.disabled);
        EXPECT_FLOAT_EQ(button->getNormalImage()->getScale(), c.normalScale);
        EXPECT_FLOAT_EQ(button->getSelectedImage()->getScale(), c.selectedScale);
        // 50 x 40 is the size of ButtonOff.png, so the disabled image comes from the second name
        // in both cases.
        EXPECT_EQ(button->getDisabledImage()->getContentSize(), Size(50, 40));
    }
}

// With a picture for each state there is nothing to derive, so tint, scale and offset are left
// alone. Type 4 would move a shrunken 200 x 100 picture by (20, 0), yet the position stays zero
// here.
TEST_F(TavioResButtonTest, ThreeNameFormUsesThePicturesAsTheyAre) {
    writePng("gfx/Sel.png", 30, 30);
    MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", "Sel.png", "ButtonOff.png", nullptr, 4, false);
    ASSERT_NE(button, nullptr);
    for (Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        EXPECT_EQ(image->getColor(), Color3B::WHITE);
        EXPECT_FLOAT_EQ(image->getScale(), 1.f);
        EXPECT_EQ(image->getPosition(), Vec2::ZERO);
    }
    // The names go in the order normal, selected, disabled; 30 x 30 belongs to the second one.
    EXPECT_EQ(button->getSelectedImage()->getContentSize(), Size(30, 30));
}

TEST_F(TavioResButtonTest, MissingNormalPictureGivesNoButtonButIsReported) {
    LogCapture capture;
    EXPECT_EQ(TavioRes::createButton("Hilang.png", [](Ref*) {}, 0, 0), nullptr);
    EXPECT_EQ(capture.count("HILANG gfx/Hilang.png"), 3u);  // each of the three pictures
    // The default passed is true, so a false answer can come only from a stored value.
    EXPECT_FALSE(TavioUserData::LoadBoolData("assetLoaded", true));
    EXPECT_EQ(TavioRes::createButton("Hilang.png", 0, 0), nullptr);
    // Existing pictures for the other states do not help: without the normal picture there is no
    // button in the one, two and three name forms.
    EXPECT_EQ(TavioRes::createButton("Hilang.png", "ButtonOff.png", nullptr, 0, false, true), nullptr);
    EXPECT_EQ(TavioRes::createButton("Hilang.png", "ButtonOff.png", "ButtonOff.png", nullptr, 0, false), nullptr);
}

TEST_F(TavioResButtonTest, MissingDisabledPictureStillMakesAButton) {
    LogCapture capture;
    // Only the disabled picture is missing, so the button is made with a null image in that slot.
    // Code that walks the three images must allow for this.
    MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", "Hilang.png", nullptr, 0, false, false);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getDisabledImage(), nullptr);
    button->setEnabled(false);  // shows the normal picture instead
    // One lookup failed and one report was made; switching the button off adds no second one.
    EXPECT_EQ(capture.count("HILANG"), 1u);
}

// initButton puts new pictures on an existing button. Its one-name form differs from createButton:
// the disabled image stays white instead of grey. The two-name form tints it as createButton does.
TEST_F(TavioResButtonTest, InitButtonLeavesTheOneNameDisabledPicturePlain) {
    MenuItemSprite* button = TavioRes::createButton("ButtonOff.png", 0, 0);
    ASSERT_NE(button, nullptr);
    TavioRes::initButton(button, "ButtonHome.png", nullptr, 0, false);
    // The button was 50 x 40 before, so its size follows the new normal picture.
    EXPECT_EQ(button->getContentSize(), Size(200, 100));
    EXPECT_EQ(button->getSelectedImage()->getColor(), kGrey);
    EXPECT_EQ(button->getDisabledImage()->getColor(), Color3B::WHITE);
    TavioRes::initButton(button, "ButtonOff.png", "ButtonHome.png", nullptr, 0, false, false);
    EXPECT_EQ(button->getDisabledImage()->getColor(), kGrey);
    // Missing pictures or no button change nothing.
    TavioRes::initButton(button, "Hilang.png", nullptr, 0, false);
    TavioRes::initButton(nullptr, "ButtonHome.png", nullptr, 0, false);
    // 50 x 40 comes from the last call that succeeded. The failed one kept the old pictures and
    // their size.
    EXPECT_EQ(button->getContentSize(), Size(50, 40));
}

TEST_F(TavioResButtonTest, DecorationGoesOnEveryPictureOfTheButton) {
    MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", nullptr, 0, 0);
    ASSERT_NE(button, nullptr);
    // A position away from zero would show up in the result if the button's own place were wrongly
    // mixed into the offset.
    button->setPosition(300, 200);
    writePng("internal/AdColor.png", 20, 20);
    Sprite* badge = Sprite::create("internal/AdColor.png");
    ASSERT_NE(badge, nullptr);
    badge->setScale(0.65f);
    badge->setOpacity(120);
    badge->setName("badge");
    // With false, the two numbers count from the centre of the image: 100 + 80 = 180 and 50 + 35 =
    // 85.
    GlobalVar::addChildNodeToButton(badge, button, false, 80.f, 35.f);
    for (Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        ASSERT_EQ(image->getChildrenCount(), 1u);
        Node* copy = image->getChildren()[0];
        EXPECT_EQ(copy->getPosition(), Vec2(180, 85));
        EXPECT_FLOAT_EQ(copy->getScaleX(), 0.65f);
        EXPECT_EQ(copy->getOpacity(), 120);
        EXPECT_EQ(copy->getName(), "badge");
        // Cascading makes the decoration take the tint and opacity of the image it sits on, so it
        // greys together with the button.
        EXPECT_TRUE(image->isCascadeColorEnabled());
        EXPECT_TRUE(image->isCascadeOpacityEnabled());
    }
    // A node can have one parent, so the other images need copies of the badge.
    EXPECT_NE(button->getSelectedImage()->getChildren()[0], badge);
}

TEST_F(TavioResButtonTest, PictureDecorationCopiesKeepScaleTurnColourOrderAndVisibility) {
    MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", nullptr, 0, 0);
    ASSERT_NE(button, nullptr);
    writePng("internal/AdColor.png", 20, 20);
    Sprite* badge = Sprite::create("internal/AdColor.png");
    ASSERT_NE(badge, nullptr);
    // The values from here on differ from a new sprite's defaults, and the two scales differ from
    // each other, so a property left out of the copy is noticed.
    badge->setScaleX(0.5f);
    badge->setScaleY(1.75f);
    badge->setRotation(30.f);
    badge->setColor(Color3B(10, 200, 30));
    badge->setLocalZOrder(4);
    badge->setVisible(false);
    GlobalVar::addChildNodeToButton(badge, button, false, 0.f, 0.f);
    // The normal image is left out because it holds the badge itself, which is checked after the
    // loop.
    const std::pair<const char*, Node*> images[] = {{"selected", button->getSelectedImage()},
                                                    {"disabled", button->getDisabledImage()}};
    for (const auto& [which, image] : images) {
        SCOPED_TRACE(which);
        ASSERT_EQ(image->getChildrenCount(), 1u);
        Node* copy = image->getChildren()[0];
        EXPECT_NE(copy, badge);
        EXPECT_FLOAT_EQ(copy->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(copy->getScaleY(), 1.75f);
        EXPECT_FLOAT_EQ(copy->getRotation(), 30.f);
        EXPECT_EQ(copy->getColor(), Color3B(10, 200, 30));
        EXPECT_EQ(copy->getLocalZOrder(), 4);
        EXPECT_FALSE(copy->isVisible());
    }
    EXPECT_EQ(badge->getParent(), button->getNormalImage());
    EXPECT_EQ(badge->getLocalZOrder(), 4);
}

// With true, the label stays where it appeared next to the button, and the two offset numbers are
// ignored.
TEST_F(TavioResButtonTest, LabelDecorationKeepsItsPlaceInTheButtonsParent) {
    MenuItemSprite* button = TavioRes::createButton("ButtonHome.png", nullptr, 0, 0);
    ASSERT_NE(button, nullptr);
    button->setPosition(300, 200);
    Label* label = Label::createWithTTF("Main", kFont, 20, Size(120, 30), TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    label->setPosition(310, 190);
    label->setTextColor(Color4B(10, 20, 30, 255));
    label->setTag(5);
    GlobalVar::addChildNodeToButton(label, button, true, 99.f, 99.f);
    for (Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        ASSERT_EQ(image->getChildrenCount(), 1u);
        auto* copy = dynamic_cast<Label*>(image->getChildren()[0]);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getString(), "Main");
        // The position is carried over from the parent to the image: the distance to the button is
        // (10, -10), and adding the image centre (100, 50) gives (110, 40). The 99s leave no
        // trace.
        EXPECT_EQ(copy->getPosition(), Vec2(100 - 300 + 310, 50 - 200 + 190));
        EXPECT_EQ(copy->getDimensions(), Size(120, 30));
        EXPECT_EQ(copy->getHorizontalAlignment(), TextHAlignment::CENTER);
        EXPECT_EQ(copy->getVerticalAlignment(), TextVAlignment::CENTER);
        EXPECT_EQ(copy->getTextColor(), Color4B(10, 20, 30, 255));
        EXPECT_EQ(copy->getTag(), 5);
        EXPECT_EQ(copy->getTTFConfig().fontSize, 20.f);
    }
}

}  // namespace
