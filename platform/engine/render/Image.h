#pragma once
// A decoded picture: 8-bit RGBA, straight (not premultiplied) alpha, rows top
// to bottom. Decodes PNG (libpng) and JPEG (libjpeg-turbo) and encodes both,
// so tests can write their own fixtures and the renderer its frames.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    enum class Format { UNKNOWN, PNG, JPEG };

    // Largest side accepted from a file; bigger pictures are refused rather
    // than allocated.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height);  // transparent black

    // Both answer false (leaving the image empty) for unknown, corrupt or
    // oversized data.
    bool initWithImageData(const uint8_t* data, size_t size);
    bool initWithImageFile(const std::string& fullPath);
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    static Format detectFormat(const uint8_t* data, size_t size);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    const uint8_t* getData() const { return _pixels.data(); }
    // Writing through this forgets what was known of the alpha (opacity and
    // the content bounds).
    uint8_t* getData() {
        _opaque = false;
        _content = TexelBounds{0, 0, _width, _height};
        return _pixels.data();
    }
    // True when every pixel is known to have alpha 255 (checked on decode).
    bool isOpaque() const { return _opaque; }
    // Texels [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
    struct TexelBounds {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // The smallest rectangle that holds every texel that is not fully clear
    // (checked on decode; the whole picture when unknown). Drawing skips
    // what lies outside.
    const TexelBounds& getContentBounds() const { return _content; }
    size_t getDataLen() const { return _pixels.size(); }
    Format getSourceFormat() const { return _format; }

    // Pixel access for tests and tools; out-of-range reads give zero.
    uint32_t pixelAt(int x, int y) const;  // 0xRRGGBBAA

    std::vector<uint8_t> encodePng() const;  // empty on failure
    bool saveToPng(const std::string& path) const;
    // JPEG has no alpha: pixels are written as they are, alpha dropped.
    bool saveToJpeg(const std::string& path, int quality = 90) const;

private:
    bool decodePng(const uint8_t* data, size_t size);
    bool decodeJpeg(const uint8_t* data, size_t size);

    // Opacity and content bounds from the pixels.
    void checkAlpha();

    int _width = 0;
    int _height = 0;
    bool _opaque = false;
    TexelBounds _content;
    Format _format = Format::UNKNOWN;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
