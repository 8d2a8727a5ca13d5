/*
 * Lays out text with a real font face and checks its size, line breaks, alignment and the drawn
 * pixels. Every layout goes through lay(), which fills a request and passes it to
 * TextLayout::make() with the face loaded in SetUp; rasterize() then turns the result into an
 * image. The font cache is one shared object, so it is reset before use, and again after the last
 * test has changed its settings.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/engine/render/FontCache.h"
#include "platform/engine/render/TextLayout.h"

using namespace engine;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontCache::getInstance()->resetForTests();
        face = FontCache::getInstance()->getFace(rendertest::dejaVuSans(), 20);
        // lay() dereferences the face, so a missing font must stop the test here.
        ASSERT_TRUE(face);
    }
    // A width or box of zero sets no limit; the result then has the size of the text itself.
    TextLayout lay(const std::string& text, float maxWidth = 0, Size box = Size::ZERO,
                   TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP) {
        TextLayoutRequest r;
        r.text = text;
        r.maxLineWidth = maxWidth;
        r.box = box;
        r.hAlign = h;
        r.vAlign = v;
        return TextLayout::make(*face, r);
    }
    std::shared_ptr<FontFace> face;
};

TEST_F(TextLayoutTest, SizeIsTheRealSizeOfTheText) {
    const TextLayout one = lay("Kakak");
    const TextLayout two = lay("Kakak Kakak");
    EXPECT_GT(one.size.width, 20.f);
    // Two words are wider than twice one word, because the blank between them counts too.
    EXPECT_GT(two.size.width, 2 * one.size.width);
    EXPECT_FLOAT_EQ(one.size.height, std::ceil(face->getLineHeight()));
    const TextLayout lines = lay("Kakak\nTito");
    EXPECT_EQ(lines.lines.size(), 2u);
    // The sum is rounded up, not each line: with a line height of 23.3, two lines take 47 and not
    // 48.
    EXPECT_FLOAT_EQ(lines.size.height, std::ceil(2 * face->getLineHeight()));
    EXPECT_EQ(lay("").size.width, 0.f);
}

TEST_F(TextLayoutTest, WrapsAtBlanksInsideTheBox) {
    const std::string text = "Tito bermain layang-layang bersama Kakak";
    const TextLayout wrapped = lay(text, 0, Size(150, 0));
    ASSERT_GE(wrapped.lines.size(), 2u);
    for (float w : wrapped.lineWidths) EXPECT_LE(w, 150.f);
    // The reported width is that of the box, even when every line is shorter.
    EXPECT_FLOAT_EQ(wrapped.size.width, 150.f);
    // No line starts or ends with the blank it broke at.
    for (const auto& line : wrapped.lines) {
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), U' ');
        EXPECT_NE(line.back(), U' ');
    }
    // A word wider than the box is cut inside the word, never lost.
    const TextLayout cut = lay("Keterbatasan", 30);
    size_t chars = 0;
    for (const auto& line : cut.lines) chars += line.size();
    EXPECT_EQ(chars, 12u);
    EXPECT_GT(cut.lines.size(), 2u);
}

TEST_F(TextLayoutTest, AlignsInsideTheBox) {
    const Size box(300, 100);
    struct Case { TextHAlignment h; TextVAlignment v; float x; float top; };
    // Measured without a box, so the expected positions rest on the text's own width.
    const float w = lay("Tito").textWidth;
    const float lh = face->getLineHeight();
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, (300 - w) / 2, (100 - lh) / 2},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 300 - w, 100 - lh},
    };
    for (const Case& c : cases) {
        const TextLayout l = lay("Tito", 0, box, c.h, c.v);
        ASSERT_FALSE(l.glyphs.empty());
        // FreeType measures in steps of 1/64 pixel, so the pen may be off by one such step.
        EXPECT_NEAR(l.glyphs.front().penX, c.x, 1.0 / 64 + 1e-3);
        // The baseline lies one ascender below the top of the line.
        EXPECT_NEAR(l.glyphs.front().baseline, c.top + face->getAscender(), 1e-3);
        EXPECT_EQ(l.size, box);
    }
}

TEST_F(TextLayoutTest, RasterHasInkOnlyWhereTheTextIs) {
    const TextLayout l = lay("I", 0, Size(40, 30), TextHAlignment::CENTER, TextVAlignment::CENTER);
    const Image img = l.rasterize(*face);
    ASSERT_EQ(img.getWidth(), 40);
    ASSERT_EQ(img.getHeight(), 30);
    EXPECT_EQ(img.pixelAt(0, 0) & 0xFF, 0u);
    uint32_t ink = 0;
    int inkedColumns = 0;
    for (int x = 0; x < 40; ++x) {
        // Row 15 is the middle of 30, where the stem must cross it. The low byte is alpha.
        ink = std::max(ink, img.pixelAt(x, 15) & 0xFF);
        inkedColumns += (img.pixelAt(x, 15) & 0xFF) > 0;
        // The colour is white even where nothing is drawn; only alpha carries the shape.
        EXPECT_EQ(img.pixelAt(x, 15) >> 8, 0xFFFFFFu);
    }
    EXPECT_EQ(ink, 255u);
    EXPECT_GE(inkedColumns, 2);
    EXPECT_LE(inkedColumns, 5);  // one narrow stem, near the middle
    EXPECT_GT(img.pixelAt(19, 15) & 0xFF, 0u);
}

TEST(FontCache, MissingOrBadFontsGiveNoFace) {
    rendertest::TempDir dir;
    rendertest::writeText(dir.file("fake.ttf"), "not a font");
    FontCache::getInstance()->resetForTests();
    EXPECT_FALSE(FontCache::getInstance()->getFace(dir.file("absent.ttf"), 18));
    EXPECT_FALSE(FontCache::getInstance()->getFace(dir.file("fake.ttf"), 18));
    // A size of zero or less gives no face, even for a good font file.
    EXPECT_FALSE(FontCache::getInstance()->getFace(rendertest::dejaVuSans(), 0));
    EXPECT_FALSE(FontCache::getInstance()->getFace(rendertest::dejaVuSans(), -3));
    // The same file and size is one shared face.
    EXPECT_EQ(FontCache::getInstance()->getFace(rendertest::dejaVuSans(), 18),
              FontCache::getInstance()->getFace(rendertest::dejaVuSans(), 18));
    // A system-font name that is no file falls back to the setting.
    auto sys = FontCache::getInstance()->getSystemFace("Arial", 18);
    ASSERT_TRUE(sys);
    EXPECT_EQ(sys->getPath(), FontCache::getInstance()->settings().systemFontPath);
    // This changes the shared settings. The same name and size worked a moment ago, so the lookup
    // must follow the new path and not return the earlier face. The reset below keeps the absent
    // path away from later tests.
    FontCache::getInstance()->settings().systemFontPath = dir.file("absent.ttf");
    EXPECT_FALSE(FontCache::getInstance()->getSystemFace("Arial", 18));
    FontCache::getInstance()->resetForTests();
}
