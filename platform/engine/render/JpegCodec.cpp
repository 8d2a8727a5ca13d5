/*
 * Converts between JPEG streams and RGBA pixels through libjpeg. The public functions deal in
 * vectors and pass plain pointers to decodeRgb and encodeRgb, which do the library calls on
 * three-byte RGB. A fatal library error jumps back to the setjmp of the running call, which then
 * reports failure. On success the inner function hands over a malloc'd buffer, and the public one
 * copies it and frees it.
 */
#include "platform/engine/render/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace engine {
namespace jpeg_codec {
namespace {

// The library is given the address of pub, and onError casts that pointer back to the whole
// struct, so pub must stay the first member.
struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process; the jump
// gives control back to the codec instead.
void onError(j_common_ptr info) {
    ErrorManager* err = reinterpret_cast<ErrorManager*>(info->err);
    longjmp(err->jump, 1);
}

void onMessage(j_common_ptr) {}  // warnings are not worth a log line

// Decodes into a malloc'd RGB buffer; no C++ objects live across setjmp.
unsigned char* decodeRgb(const uint8_t* data, size_t size, int maxSide, int* w, int* h) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    // Changed after setjmp and read after a jump, so it must be volatile to have a defined value
    // there. Null at the start makes the free harmless when the error comes before the allocation.
    unsigned char* volatile rgb = nullptr;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(rgb);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // CMYK and YCCK are refused because libjpeg has no conversion from them to RGB. The sides are
    // checked from the header, before the pixel buffer is allocated.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK ||
        cinfo.image_width == 0 || cinfo.image_height == 0 ||
        cinfo.image_width > static_cast<unsigned>(maxSide) ||
        cinfo.image_height > static_cast<unsigned>(maxSide)) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    // Greyscale and YCbCr sources are converted as well, so the stride of three bytes per pixel
    // holds for them.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const size_t stride = static_cast<size_t>(cinfo.output_width) * 3;
    rgb = static_cast<unsigned char*>(std::malloc(stride * cinfo.output_height));
    if (!rgb) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines advances output_scanline, which both picks the row and ends the
        // loop.
        JSAMPROW row = rgb + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    *w = static_cast<int>(cinfo.output_width);
    *h = static_cast<int>(cinfo.output_height);
    jpeg_destroy_decompress(&cinfo);
    return rgb;
}

// The output buffer and its size live in the caller's storage, so they stay
// well defined after a jump.
struct MemDest {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool encodeRgb(const unsigned char* rgb, int w, int h, int quality, MemDest* dest) {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(dest->buffer);
        dest->buffer = nullptr;
        return false;
    }
    jpeg_create_compress(&cinfo);
    // Given a null buffer, libjpeg allocates one itself and replaces it with a larger one as the
    // output grows.
    jpeg_mem_dest(&cinfo, &dest->buffer, &dest->size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; they also reset the quality,
    // so that is set after.
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the quantisation values within the baseline JPEG range.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = static_cast<size_t>(w) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rgb + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Finishing writes the last bytes and stores the final address and size in dest, so dest is
    // good to read only after it.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

// The three outputs are written only when decoding succeeds.
bool decodeRgba(const uint8_t* data, size_t size, int maxSide, int* width, int* height,
                std::vector<uint8_t>* rgba) {
    if (!data || size == 0) return false;
    int w = 0, h = 0;
    unsigned char* rgb = decodeRgb(data, size, maxSide, &w, &h);
    if (!rgb) return false;
    const size_t count = static_cast<size_t>(w) * h;
    rgba->resize(count * 4);
    // Pixel 2 is read from offset 6 and written at offset 8, with its alpha at 11.
    for (size_t i = 0; i < count; ++i) {
        (*rgba)[i * 4 + 0] = rgb[i * 3 + 0];
        (*rgba)[i * 4 + 1] = rgb[i * 3 + 1];
        (*rgba)[i * 4 + 2] = rgb[i * 3 + 2];
        (*rgba)[i * 4 + 3] = 255;
    }
    std::free(rgb);
    *width = w;
    *height = h;
    return true;
}

bool encodeRgba(const uint8_t* rgba, int width, int height, int quality, std::vector<uint8_t>* out) {
    if (!rgba || width <= 0 || height <= 0) return false;
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<unsigned char> rgb(count * 3);
    for (size_t i = 0; i < count; ++i) {
        rgb[i * 3 + 0] = rgba[i * 4 + 0];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    MemDest dest;
    // A quality of 0 becomes 1, and 150 becomes 100.
    const int q = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    if (!encodeRgb(rgb.data(), width, height, q, &dest)) return false;
    out->assign(dest.buffer, dest.buffer + dest.size);
    std::free(dest.buffer);
    return true;
}

}  // namespace jpeg_codec
}  // namespace engine
