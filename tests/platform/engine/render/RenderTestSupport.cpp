/*
 * Supplies the drawing tests with files and pictures. The picture helpers build on one another:
 * the PNG and JPEG writers encode a solidImage(), which is itself a makeImage() with a constant
 * colour.
 */
#include "RenderTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace rendertest {

TempDir::TempDir() {
    const char* base = std::getenv("LK_TEST_TMP");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/render-XXXXXX";
    // mkdtemp() replaces the X characters in place, so it needs a writable, zero-terminated
    // buffer. It does not create parent folders, hence the next step.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    std::filesystem::create_directories(std::string(base && *base ? base : "/tmp"));
    const char* made = mkdtemp(buf.data());
    _path = made ? made : "/tmp";
}

TempDir::~TempDir() {
    std::error_code ec;
    // When mkdtemp() failed, _path is the shared /tmp, which must not be deleted. The error code
    // overload keeps remove_all() from throwing out of the destructor.
    if (_path != "/tmp") std::filesystem::remove_all(_path, ec);
}

engine::Image makeImage(int w, int h, const std::function<uint32_t(int, int)>& color) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = color(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c >> 24;
            p[1] = (c >> 16) & 0xFF;
            p[2] = (c >> 8) & 0xFF;
            p[3] = c & 0xFF;
        }
    engine::Image img;
    img.initWithRawData(px.data(), w, h);
    return img;
}

engine::Image solidImage(int w, int h, uint32_t rgba) {
    return makeImage(w, h, [rgba](int, int) { return rgba; });
}

bool writePng(const std::string& path, int w, int h, uint32_t rgba) {
    return solidImage(w, h, rgba).saveToPng(path);
}

bool writeJpeg(const std::string& path, int w, int h, uint32_t rgb) {
    // Adds an opaque alpha byte: 0x112233 becomes 0x112233FF.
    return solidImage(w, h, (rgb << 8) | 0xFF).saveToJpeg(path, 95);
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string dejaVuSans() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

}  // namespace rendertest
