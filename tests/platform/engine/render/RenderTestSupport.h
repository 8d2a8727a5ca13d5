#pragma once
// Fixtures for the drawing tests: a fresh temporary folder and tiny pictures
// written with the real encoders.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/render/Image.h"

namespace rendertest {

// mkdtemp below $LK_TEST_TMP (or /tmp); removed with its contents on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// A picture whose pixel (x, y) is `color(x, y)` as 0xRRGGBBAA.
engine::Image makeImage(int w, int h, const std::function<uint32_t(int, int)>& color);
engine::Image solidImage(int w, int h, uint32_t rgba);
bool writePng(const std::string& path, int w, int h, uint32_t rgba);
bool writeJpeg(const std::string& path, int w, int h, uint32_t rgb);
bool writeText(const std::string& path, const std::string& text);

std::string dejaVuSans();  // the font the label tests use

}  // namespace rendertest
