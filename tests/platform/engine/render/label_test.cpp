/*
 * Lays out text with a real font and checks labels mostly by comparison: longer text is wider, a
 * narrower box gives more lines, a doubled font size about doubles the width. Settings are changed
 * on a live label and the results read back at once, with no frame drawn in between, so the
 * getters must already reflect the last setter.
 */
#include "RenderFixture.h"
#include "platform/engine/render/Label.h"

using namespace engine;

class LabelTest : public RenderFixture {};

TEST_F(LabelTest, MissingFontGivesNoLabel) {
    // This file exists but holds no font, which is a different failure from a path with no file;
    // both must give null.
    rendertest::writeText(dir.file("fake.ttf"), "no font here");
    EXPECT_EQ(Label::createWithTTF("x", dir.file("absent.ttf"), 18), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", dir.file("fake.ttf"), 18), nullptr);
    EXPECT_EQ(Label::createWithTTF(TTFConfig(dir.file("absent.ttf"), 18), "x"), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", rendertest::dejaVuSans(), 0), nullptr);
}

TEST_F(LabelTest, ContentSizeIsTheTextsOrTheBox) {
    Label* one = Label::createWithTTF("Tito", rendertest::dejaVuSans(), 18);
    Label* two = Label::createWithTTF("Tito dan Kakak", rendertest::dejaVuSans(), 18);
    Label* big = Label::createWithTTF("Tito", rendertest::dejaVuSans(), 36);
    ASSERT_TRUE(one && two && big);
    EXPECT_GT(one->getContentSize().width, 20.f);
    EXPECT_GT(two->getContentSize().width, one->getContentSize().width * 2);
    // The slack of 3 allows for glyph widths that do not scale exactly with the font size.
    EXPECT_NEAR(big->getContentSize().width, 2 * one->getContentSize().width, 3.f);
    EXPECT_NEAR(one->getContentSize().height, one->getLineHeight(), 1.f);
    // The image width is rounded up, so a text 41.3 wide needs 42 columns and its last one is not
    // cut off.
    EXPECT_EQ(one->getTextImage().getWidth(), static_cast<int>(std::ceil(one->getContentSize().width)));

    Label* boxed = Label::createWithTTF("Tito", rendertest::dejaVuSans(), 60, Size(170, 72),
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getContentSize(), Size(170, 72));

    // Kept as a copy, because the label's own size changes with the next string.
    const Size before = one->getContentSize();
    one->setString("Tito Tito");
    EXPECT_GT(one->getContentSize().width, before.width);
    one->setString("");
    EXPECT_EQ(one->getContentSize().width, 0.f);
    // FF and FE never occur in UTF-8, and C3 announces a second byte that the end of the string
    // cuts off, so the decoder must not read on past the end.
    one->setString("\xFF\xFE broken \xC3");  // malformed UTF-8 still lays out
    EXPECT_GT(one->getContentSize().width, 0.f);
}

TEST_F(LabelTest, WrapsInsideItsBox) {
    const std::string moral = "\"Keterbatasan bukanlah hambatan, sebaliknya manfaatkanlah sebagai ide\"";
    Label* l = Label::createWithTTF(moral, rendertest::dejaVuSans(), 53, Size(700, 400), TextHAlignment::CENTER,
                                    TextVAlignment::TOP);
    ASSERT_NE(l, nullptr);
    EXPECT_GE(l->getStringNumLines(), 3);
    for (float w : l->getLayout().lineWidths) EXPECT_LE(w, 700.f);
    // A narrower box gives more lines; a wide one gives one.
    const int lines = l->getStringNumLines();
    l->setDimensions(400, 400);
    EXPECT_GT(l->getStringNumLines(), lines);
    // A dimension of 0 means no limit, so the text goes back to a single line.
    l->setDimensions(0, 0);
    EXPECT_EQ(l->getStringNumLines(), 1);
    // A line limit wraps the text without any box, and the content size is then that of the
    // wrapped text.
    l->setMaxLineWidth(500);
    EXPECT_GT(l->getStringNumLines(), 1);
    EXPECT_LE(l->getContentSize().width, 500.f);
}

TEST_F(LabelTest, OverflowModes) {
    const std::string text = "satu dua tiga empat lima enam tujuh delapan";
    Label* l = Label::createWithTTF(text, rendertest::dejaVuSans(), 30, Size(120, 40));
    ASSERT_NE(l, nullptr);
    // The width stays fixed and the height grows, since the text needs more room than 40 at this
    // font size.
    l->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_EQ(l->getContentSize().width, 120.f);
    EXPECT_GT(l->getContentSize().height, 40.f);
    // The size must return to 120 x 40, so the growth of the mode before must not have replaced
    // the requested box.
    l->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(l->getContentSize(), Size(120, 40));
    EXPECT_LT(l->getRenderedFontSize(), 30.f);
    EXPECT_LE(l->getLayout().textHeight, 40.f);
}

TEST_F(LabelTest, SystemFontAndSettings) {
    Label* l = Label::createWithSystemFont("Halo", "Arial", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isSystemFont());
    // The requested name is reported back, while the font file comes from the shared settings, as
    // the changed path below shows.
    EXPECT_EQ(l->getSystemFontName(), "Arial");
    EXPECT_GT(l->getContentSize().width, 0.f);
    FontCache::getInstance()->settings().systemFontPath = dir.file("none.ttf");
    EXPECT_EQ(Label::createWithSystemFont("Halo", "Arial", 20), nullptr);
    // A font file given by name is used as it is.
    EXPECT_NE(Label::createWithSystemFont("Halo", rendertest::dejaVuSans(), 20), nullptr);
}

TEST_F(LabelTest, CopyableSettings) {
    Label* l = Label::createWithTTF("00:00", rendertest::dejaVuSans(), 60, Size(170, 72), TextHAlignment::CENTER,
                                    TextVAlignment::CENTER);
    ASSERT_NE(l, nullptr);
    l->setTextColor(Color4B(0, 0, 0, 255));
    // This call carries over the font, the string and the horizontal alignment. The box, vertical
    // alignment, overflow and colour need the setters that follow, or the two images could differ.
    Label* copy = Label::createWithTTF(l->getTTFConfig(), l->getString(), l->getHorizontalAlignment());
    ASSERT_NE(copy, nullptr);
    copy->setDimensions(l->getDimensions().width, l->getDimensions().height);
    copy->setVerticalAlignment(l->getVerticalAlignment());
    copy->setOverflow(l->getOverflow());
    copy->setTextColor(l->getTextColor());
    EXPECT_EQ(copy->getContentSize(), l->getContentSize());
    EXPECT_EQ(copy->getTextImage().getDataLen(), l->getTextImage().getDataLen());
    EXPECT_TRUE(std::equal(copy->getTextImage().getData(),
                           copy->getTextImage().getData() + copy->getTextImage().getDataLen(),
                           l->getTextImage().getData()));
    // A configuration that cannot be loaded is refused and the old one stays in force.
    EXPECT_FALSE(copy->setTTFConfig(TTFConfig(dir.file("absent.ttf"), 10)));
    EXPECT_EQ(copy->getTTFConfig().fontFilePath, rendertest::dejaVuSans());
}
