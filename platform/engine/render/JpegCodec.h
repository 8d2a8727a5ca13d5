#pragma once
// libjpeg's error handling jumps with longjmp; it is kept inside this file
// pair, in functions that hold no C++ objects across the jump.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace jpeg_codec {

bool decodeRgba(const uint8_t* data, size_t size, int maxSide, int* width, int* height,
                std::vector<uint8_t>* rgba);
bool encodeRgba(const uint8_t* rgba, int width, int height, int quality, std::vector<uint8_t>* out);

}  // namespace jpeg_codec
}  // namespace engine
