/*
 * Turns PNG, JPEG or raw RGBA bytes into one pixel buffer and writes that buffer out again as PNG
 * or JPEG. The init functions reset the image first, and the fields are filled in only once
 * decoding has worked, so a failure leaves it empty. Files are read whole and go through the
 * in-memory path, where the leading bytes, not the file name, pick the decoder. Both decoders and
 * the raw path also set the opacity flag and the content bounds.
 */
#include "platform/engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/render/JpegCodec.h"

namespace engine {

// Negative sides become 0. All texels start clear, so the default members already fit: not opaque,
// with empty content bounds.
Image::Image(int width, int height)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0) {
    _pixels.assign(static_cast<size_t>(_width) * _height * 4, 0);
}

Image::Format Image::detectFormat(const uint8_t* data, size_t size) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::PNG;
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return Format::JPEG;
    return Format::UNKNOWN;
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
    *this = Image();
    switch (detectFormat(data, size)) {
        case Format::PNG: return decodePng(data, size);
        case Format::JPEG: return decodeJpeg(data, size);
        default: return false;
    }
}

bool Image::initWithImageFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        *this = Image();
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file may pass a null pointer here; detectFormat answers UNKNOWN for it.
    return initWithImageData(bytes.data(), bytes.size());
}

// The caller's buffer must hold width * height * 4 bytes and must not be this image's own pixels,
// because the reset comes before the copy. The source format stays UNKNOWN.
bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    *this = Image();
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    _width = width;
    _height = height;
    _pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    checkAlpha();
    return true;
}

// One pass over the alpha bytes settles both answers. The bounds start inverted, x0 at the width
// and x1 at 0, so the first visible texel sets them through min and max. If only (1, 1) and (2, 1)
// are visible in a 4 x 3 picture, the result is x 1 to 3 and y 1 to 2, ends excluded.
void Image::checkAlpha() {
    _opaque = !_pixels.empty();
    _content = TexelBounds{_width, _height, 0, 0};
    const uint8_t* p = _pixels.data();
    for (int y = 0; y < _height; ++y) {
        int first = -1, last = -1;
        // The pointer advances in the loop header, so the continue below still steps to the next
        // pixel.
        for (int x = 0; x < _width; ++x, p += 4) {
            if (p[3] != 255) _opaque = false;
            if (p[3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        _content.x0 = std::min(_content.x0, first);
        _content.x1 = std::max(_content.x1, last + 1);
        _content.y0 = std::min(_content.y0, y);
        _content.y1 = y + 1;
    }
    // With no visible texel the bounds are still inverted; a plain empty rectangle replaces them.
    if (_content.x0 >= _content.x1) _content = TexelBounds{};
}

uint32_t Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool Image::decodePng(const uint8_t* data, size_t size) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // This reads only the header, so the side limits are checked before memory for the pixels is
    // allocated.
    if (!png_image_begin_read_from_memory(&img, data, size)) return false;
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide) {
        png_image_free(&img);
        return false;
    }
    // Asking for RGBA makes libpng convert palette, grey and 16-bit files, with alpha 255 where
    // the file has none.
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    _width = static_cast<int>(img.width);
    _height = static_cast<int>(img.height);
    _pixels = std::move(pixels);
    _format = Format::PNG;
    checkAlpha();
    return true;
}

bool Image::decodeJpeg(const uint8_t* data, size_t size) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (!jpeg_codec::decodeRgba(data, size, kMaxSide, &w, &h, &pixels)) return false;
    _width = w;
    _height = h;
    _pixels = std::move(pixels);
    _format = Format::JPEG;
    // The codec writes alpha 255 for each pixel, so the scan in checkAlpha is not needed.
    _opaque = true;
    _content = TexelBounds{0, 0, _width, _height};
    return true;
}

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> out;
    if (isEmpty()) return out;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(_width);
    img.height = static_cast<png_uint_32>(_height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t len = 0;
    // With a null buffer libpng only works out the size and puts it in len; the second call does
    // the writing.
    if (!png_image_write_to_memory(&img, nullptr, &len, 0, _pixels.data(), 0, nullptr)) return out;
    out.resize(len);
    if (!png_image_write_to_memory(&img, out.data(), &len, 0, _pixels.data(), 0, nullptr)) {
        out.clear();
        return out;
    }
    out.resize(len);
    return out;
}

bool Image::saveToPng(const std::string& path) const {
    // Encoding comes before opening, so a failed encode does not truncate a file already at that
    // path.
    std::vector<uint8_t> bytes = encodePng();
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a late write error shows in the stream state only
    // after this.
    out.close();
    return static_cast<bool>(out);
}

// The codec clamps the quality to 1..100.
bool Image::saveToJpeg(const std::string& path, int quality) const {
    if (isEmpty()) return false;
    std::vector<uint8_t> bytes;
    if (!jpeg_codec::encodeRgba(_pixels.data(), _width, _height, quality, &bytes)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace engine
