/*
 * Decodes a PNG held in memory into RGBA pixels with libpng's simplified API. It reads the header,
 * checks the size, allocates the pixels and only then decodes, turning a failure at these steps
 * into a text.
 */
#include "platform/png_decode.hpp"

#include <png.h>

#include <new>

namespace varnolith {
namespace {

// Frees the decoder's state on every path out.
struct PngReader {
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    // A copy would share the decoder's state, and both destructors would free it.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }
};

}  // namespace

Result<CapturedImage, std::string> decode_png_rgba(std::span<const std::uint8_t> bytes) {
    PngReader png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return Unexpected{"not a PNG image: " + std::string(png.image.message)};
    const std::uint32_t width = png.image.width, height = png.image.height;
    // Checked while only the header has been read, so an oversized picture is refused before its
    // pixels are allocated.
    if (width == 0 || height == 0 || width > max_decoded_image_side ||
        height > max_decoded_image_side)
        return Unexpected{"the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                          " pixels, more than " + std::to_string(max_decoded_image_side) +
                          " a side"};
    // Must be set before the finishing call, which converts to this format, four bytes a pixel.
    png.image.format = PNG_FORMAT_RGBA;
    // Within the side limit the size fits in 64 bits; it is still counted there, not in int.
    const std::uint64_t size = std::uint64_t(width) * height * 4;
    CapturedImage out{width, height, {}};
    try {
        out.rgba.resize(std::size_t(size));
    } catch (const std::bad_alloc&) {
        return Unexpected{std::string("out of memory for the picture")};
    }
    // A row stride of 0 means rows without gaps, width * 4 bytes each, which matches the computed
    // size.
    if (!png_image_finish_read(&png.image, nullptr, out.rgba.data(), 0, nullptr))
        return Unexpected{"the PNG image cannot be decoded: " + std::string(png.image.message)};
    return out;
}

}  // namespace varnolith
