/*
 * Turns RGBA frames into one video stream on disk. open() fixes the even frame size and writes the
 * header; write() brings each picture to that size, by cropping or through fit(), converts it with
 * toYuv420() and appends it. The two scratch vectors are reused from frame to frame. A failed
 * header, frame or close sets _failed, which stays set until the next open(), so close() also
 * reports a loss that happened earlier.
 */
#include "platform/host/Y4mWriter.h"

#include <algorithm>
#include <cstring>

namespace {

// BT.601, studio range, in 8.8 fixed point.
inline uint8_t luma(int r, int g, int b) { return static_cast<uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16); }
// The weights add up to 0, so a grey gives 128. Pure blue gives (28560 + 128) >> 8 = 112, thus
// 240; yellow gives -28432 >> 8 = -112, thus 16. The result stays within 16..240 and fits the
// byte.
inline uint8_t blueDiff(int r, int g, int b) {
    return static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
}
inline uint8_t redDiff(int r, int g, int b) {
    return static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
}

}  // namespace

Y4mWriter::~Y4mWriter() { close(); }

bool Y4mWriter::open(const std::string& path, int width, int height, int framesPerSecond) {
    close();
    _width = width & ~1;
    _height = height & ~1;
    _frames = 0;
    _failed = false;
    if (_width < 2 || _height < 2 || framesPerSecond < 1) return false;
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) return false;
    // C420jpeg: chroma sited between the luma samples, as the 2 x 2 average gives it.
    if (std::fprintf(_file, "YUV4MPEG2 W%d H%d F%d:1 Ip A1:1 C420jpeg\n", _width, _height, framesPerSecond) < 0)
        _failed = true;
    return !_failed;
}

bool Y4mWriter::write(const uint8_t* rgba, int width, int height) {
    // A call refused here leaves _failed alone, so close() does not count it as a lost frame.
    if (!_file || !rgba || width <= 0 || height <= 0) return false;
    const uint8_t* frame = rgba;
    // An odd side of the same frame is cut by its last row or column.
    if (width - (width & 1) != _width || height - (height & 1) != _height) {
        fit(rgba, width, height, _fitted, _width, _height);
        frame = _fitted.data();
        // The fitted rows are already packed, so this makes the crop below skip them. In a 640 x
        // 480 file, 1280 x 480 comes through here, while 641 x 481 goes to the crop.
        width = _width;
    }
    // Rows of `width` pixels; only the first _width x _height are taken.
    if (width != _width) {
        // toYuv420() takes the row length from the width, so a spare last column must be squeezed
        // out. A spare last row needs no copy: it is just not read.
        _fitted.resize(static_cast<size_t>(_width) * _height * 4);
        for (int y = 0; y < _height; ++y)
            std::memcpy(&_fitted[static_cast<size_t>(y) * _width * 4], rgba + static_cast<size_t>(y) * width * 4,
                        static_cast<size_t>(_width) * 4);
        frame = _fitted.data();
    }
    toYuv420(frame, _width, _height, _planes);
    const bool written = std::fputs("FRAME\n", _file) >= 0 &&
                         std::fwrite(_planes.data(), 1, _planes.size(), _file) == _planes.size();
    if (!written) _failed = true;
    else ++_frames;
    return written;
}

bool Y4mWriter::close() {
    if (!_file) return !_failed;
    // stdio buffers the output, so a full disk may show only here.
    if (std::fclose(_file) != 0) _failed = true;
    _file = nullptr;
    return !_failed;
}

void Y4mWriter::fit(const uint8_t* src, int sw, int sh, std::vector<uint8_t>& dst, int dw, int dh) {
    dst.assign(static_cast<size_t>(dw) * dh * 4, 0);
    for (size_t i = 3; i < dst.size(); i += 4) dst[i] = 255;
    // Checked after the fill, so an empty source still gives a black picture.
    if (!src || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    // The larger of the two side ratios decides: all of the frame is shown.
    int w = dw, h = dh;
    // Compares sw / sh with dw / dh by cross-multiplying, in 64 bits against overflow. 1280 x 480
    // into 640 x 480: 614400 > 307200, so h = 480 * 640 / 1280 = 240 and top = 120. The minimum of
    // 1 keeps a very thin source visible and the divisions below valid.
    if (static_cast<int64_t>(sw) * dh > static_cast<int64_t>(sh) * dw) h = std::max(1, static_cast<int>(int64_t(sh) * dw / sw));
    else w = std::max(1, static_cast<int>(int64_t(sw) * dh / sh));
    const int left = (dw - w) / 2, top = (dh - h) / 2;
    for (int y = 0; y < h; ++y) {
        const int sy = static_cast<int>(int64_t(y) * sh / h);
        const uint8_t* row = src + static_cast<size_t>(sy) * sw * 4;
        uint8_t* out = &dst[(static_cast<size_t>(top + y) * dw + left) * 4];
        for (int x = 0; x < w; ++x, out += 4) std::memcpy(out, row + static_cast<size_t>(int64_t(x) * sw / w) * 4, 4);
    }
}

// Both sides must be even. 640 x 480 takes 307200 luma bytes and two planes of 76800, 460800 in
// all.
void Y4mWriter::toYuv420(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& planes) {
    const size_t lumaSize = static_cast<size_t>(width) * height;
    const int cw = width / 2, ch = height / 2;
    planes.resize(lumaSize + 2 * static_cast<size_t>(cw) * ch);
    uint8_t* yPlane = planes.data();
    uint8_t* uPlane = yPlane + lumaSize;
    uint8_t* vPlane = uPlane + static_cast<size_t>(cw) * ch;
    for (size_t i = 0; i < lumaSize; ++i) {
        const uint8_t* p = rgba + i * 4;
        yPlane[i] = luma(p[0], p[1], p[2]);
    }
    for (int y = 0; y < ch; ++y) {
        const uint8_t* top = rgba + static_cast<size_t>(2 * y) * width * 4;
        const uint8_t* bottom = top + static_cast<size_t>(width) * 4;
        for (int x = 0; x < cw; ++x) {
            // Eight bytes are two pixels: a[0] and a[4] are red of the left and right one, b the
            // same a row below.
            const uint8_t* a = top + x * 8;
            const uint8_t* b = bottom + x * 8;
            // The + 2 rounds to the nearest: 10, 10, 11, 11 gives 44 / 4 = 11.
            const int r = (a[0] + a[4] + b[0] + b[4] + 2) / 4;
            const int g = (a[1] + a[5] + b[1] + b[5] + 2) / 4;
            const int bl = (a[2] + a[6] + b[2] + b[6] + 2) / 4;
            uPlane[static_cast<size_t>(y) * cw + x] = blueDiff(r, g, bl);
            vPlane[static_cast<size_t>(y) * cw + x] = redDiff(r, g, bl);
        }
    }
}
