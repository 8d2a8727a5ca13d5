/*
 * Encodes small pictures into a temporary directory, decodes them with Image and compares size,
 * format and pixels. Damaged input is made in memory from the bytes of a good file and goes to
 * initWithImageData, which must either refuse it and leave the image empty or deliver a complete
 * pixel buffer. Each test has its own directory, so none depends on the files of another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/engine/render/Image.h"

using namespace engine;
using rendertest::TempDir;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, which is why the callers assert the write first.
std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ImageDecode, PngAndJpegGiveTheirPixelSize) {
    TempDir dir;
    struct Case { const char* name; int w, h; bool jpeg; };
    // JPEG codes blocks of 8 x 8 pixels, so 17 x 9 and 1 x 1 check that the padding of the last
    // blocks is not counted in the size.
    const Case cases[] = {{"a.png", 3, 5, false}, {"b.png", 1, 1, false}, {"c.jpg", 17, 9, true}, {"d.jpg", 1, 1, true}};
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        ASSERT_TRUE(c.jpeg ? rendertest::writeJpeg(path, c.w, c.h, 0x3060C0) : rendertest::writePng(path, c.w, c.h, 0x11223344));
        Image img;
        ASSERT_TRUE(img.initWithImageFile(path)) << c.name;
        EXPECT_EQ(img.getWidth(), c.w) << c.name;
        EXPECT_EQ(img.getHeight(), c.h) << c.name;
        EXPECT_EQ(img.getSourceFormat(), c.jpeg ? Image::Format::JPEG : Image::Format::PNG);
    }
}

TEST(ImageDecode, PixelsRoundTrip) {
    TempDir dir;
    // Each channel follows its own formula, so swapped channels or axes show up. Pixel (3, 2) has
    // red 180, green 160, blue 127 and alpha 62, which is 0xB4A07F3E. Pixel (0, 0) has alpha 0 and
    // must still keep its blue.
    Image src = rendertest::makeImage(4, 3, [](int x, int y) { return uint32_t(x * 60) << 24 | uint32_t(y * 80) << 16 | 0x7F00 | uint32_t(x * 20 + y); });
    ASSERT_TRUE(src.saveToPng(dir.file("p.png")));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(dir.file("p.png")));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(back.pixelAt(x, y), src.pixelAt(x, y)) << x << "," << y;
    // JPEG is lossy but a flat colour comes back close and opaque.
    ASSERT_TRUE(rendertest::writeJpeg(dir.file("j.jpg"), 8, 8, 0x3060C0));
    ASSERT_TRUE(back.initWithImageFile(dir.file("j.jpg")));
    const uint32_t p = back.pixelAt(4, 4);
    EXPECT_NEAR(int(p >> 24), 0x30, 4);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x60, 4);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 0xC0, 4);
    EXPECT_EQ(p & 0xFF, 0xFFu);
}

TEST(ImageDecode, BadInputIsRefusedWithoutCrashing) {
    TempDir dir;
    ASSERT_TRUE(rendertest::writePng(dir.file("ok.png"), 20, 20, 0xFF0000FF));
    ASSERT_TRUE(rendertest::writeJpeg(dir.file("ok.jpg"), 20, 20, 0x00FF00));
    const std::vector<uint8_t> png = readAll(dir.file("ok.png"));
    const std::vector<uint8_t> jpg = readAll(dir.file("ok.jpg"));
    std::vector<uint8_t> corruptPng = png;
    // The signature and the header chunk fill the first 33 bytes, so from byte 40 on the damage
    // leaves the picture's size readable and hits what follows.
    for (size_t i = 40; i < corruptPng.size(); i += 3) corruptPng[i] ^= 0x5A;
    std::vector<uint8_t> corruptJpg = jpg;
    for (size_t i = 30; i < corruptJpg.size(); i += 2) corruptJpg[i] = 0xFF;
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"empty", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"corrupt png", corruptPng},
        {"jpeg marker only", {0xFF, 0xD8, 0xFF}},
        {"truncated jpeg header", std::vector<uint8_t>(jpg.begin(), jpg.begin() + 20)},
        {"corrupt jpeg", corruptJpg},
    };
    for (const Case& c : cases) {
        Image img;
        const bool ok = img.initWithImageData(c.bytes.data(), c.bytes.size());
        // Both outcomes are accepted; what must not happen is a refused image that holds pixels,
        // or an accepted one with a buffer of the wrong length.
        if (!ok) {
            EXPECT_TRUE(img.isEmpty()) << c.what;
        } else {
            // libjpeg may fill a damaged scan with grey; it must still be whole.
            EXPECT_EQ(img.getDataLen(), size_t(img.getWidth()) * img.getHeight() * 4) << c.what;
        }
    }
    Image missing;
    EXPECT_FALSE(missing.initWithImageFile(dir.file("absent.png")));
    EXPECT_FALSE(missing.initWithImageData(nullptr, 100));
}

TEST(ImageDecode, OversizedHeaderIsRefused) {
    // A PNG header claiming 100000 x 1 pixels must not be allocated.
    TempDir dir;
    ASSERT_TRUE(rendertest::writePng(dir.file("small.png"), 2, 1, 0xFFFFFFFF));
    // PNG stores numbers high byte first, so the patched bytes 00 01 86 A0 read as 0x186A0 =
    // 100000, while the height stays 1.
    std::vector<uint8_t> bytes = readAll(dir.file("small.png"));
    // IHDR width lives at bytes 16..19 (the CRC is then wrong as well).
    bytes[16] = 0x00; bytes[17] = 0x01; bytes[18] = 0x86; bytes[19] = 0xA0;
    Image img;
    EXPECT_FALSE(img.initWithImageData(bytes.data(), bytes.size()));
    // The buffer is far smaller than a row of that width, so the side must be checked before
    // pixels are read.
    EXPECT_FALSE(img.initWithRawData(bytes.data(), Image::kMaxSide + 1, 1));
}
