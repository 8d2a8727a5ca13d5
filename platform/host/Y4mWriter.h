#pragma once
// A YUV4MPEG2 video file (what ffmpeg and most players read as raw video):
// 4:2:0 frames in BT.601 studio range, at a fixed size and rate. Frames of
// another size (a window resized during the recording) are fitted in whole,
// aspect kept, between black bands.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class Y4mWriter {
public:
    Y4mWriter() = default;
    ~Y4mWriter();
    Y4mWriter(const Y4mWriter&) = delete;
    Y4mWriter& operator=(const Y4mWriter&) = delete;

    // Sides are rounded down to even ones (the colour planes are halved);
    // false when the file cannot be made or the size is below 2 x 2.
    bool open(const std::string& path, int width, int height, int framesPerSecond);
    // One frame of RGBA rows top to bottom; false when it cannot be written.
    bool write(const uint8_t* rgba, int width, int height);
    // Flushes and closes; false when something was lost.
    bool close();

    bool isOpen() const { return _file != nullptr; }
    int width() const { return _width; }
    int height() const { return _height; }
    int frames() const { return _frames; }

    // Nearest-neighbour scaling of `src` into `dst` (its size), aspect kept,
    // centred on opaque black.
    static void fit(const uint8_t* src, int srcWidth, int srcHeight, std::vector<uint8_t>& dst, int dstWidth,
                    int dstHeight);
    // RGBA to the three planes (Y, then Cb and Cr at half size each way).
    static void toYuv420(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& planes);

private:
    std::FILE* _file = nullptr;
    int _width = 0, _height = 0;
    int _frames = 0;
    bool _failed = false;
    std::vector<uint8_t> _fitted;
    std::vector<uint8_t> _planes;
};
