/*
 * Turns RGBA pixels into PNG bytes in memory and hands them on to be stored as a new file. The
 * size check has to come before encoding, because libpng receives only a pointer to the pixels and
 * cannot tell how many there are.
 */
#include "storage/png_file.hpp"

#include "storage/attachments.hpp"
#include "storage/new_file_names.hpp"

#include <png.h>

#include <memory>
#include <new>

namespace varnolith {
namespace {

StorageError encoding_failed(std::string_view why) {
    return StorageError::invalid_structure("PNG encoding failed: " + std::string(why));
}

// Frees the encoder's state on every path out.
struct PngImage {
    // Zeroed first because libpng requires it: the free call in the destructor then finds a null
    // state if encoding never began.
    png_image image{};
    PngImage() {
        image.version = PNG_IMAGE_VERSION;
        image.format = PNG_FORMAT_RGBA;
    }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }
};

}  // namespace

// The count is a lower bound: a 2 by 2 picture needs 16 bytes, and a longer buffer passes with its
// tail unused.
Result<void, StorageError> check_rgba_dimensions(std::uint32_t width, std::uint32_t height,
                                                 std::size_t byte_count) {
    const auto needed = rgba_byte_count(width, height);
    if (!needed || *needed > byte_count)
        return Unexpected{StorageError::invalid_structure("Invalid image data dimensions")};
    return {};
}

Result<std::string, StorageError> encode_png(std::uint32_t width, std::uint32_t height,
                                             std::span<const std::uint8_t> rgba) {
    if (auto ok = check_rgba_dimensions(width, height, rgba.size()); !ok)
        return Unexpected{std::move(ok).error()};
    // The row stride is an int for libpng.
    if (width > 0x1FFF'FFFF) return Unexpected{encoding_failed("image too wide")};
    PngImage png;
    png.image.width = width;
    png.image.height = height;
    // One pass into a buffer of the largest size the encoder can need.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    // The non-throwing form turns a failed allocation into an ordinary error result.
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
    if (!buffer) return Unexpected{encoding_failed("out of memory")};
    // `size` goes in as the buffer's capacity and comes out as the number of bytes written, which
    // is what gets copied below. The zero stride means tightly packed rows, top row first.
    if (!png_image_write_to_memory(&png.image, buffer.get(), &size, 0, rgba.data(), 0, nullptr))
        return Unexpected{encoding_failed(png.image.message)};
    std::string bytes(reinterpret_cast<const char*>(buffer.get()), size);
    return bytes;
}

Result<std::string, StorageError> write_new_png(const std::filesystem::path& root,
                                                const std::filesystem::path& folder,
                                                std::string_view name, std::uint32_t width,
                                                std::uint32_t height,
                                                std::span<const std::uint8_t> rgba) {
    // Encoding finishes before the file is written, so a picture that cannot be encoded leaves no
    // file behind.
    auto bytes = encode_png(width, height, rgba);
    if (!bytes) return Unexpected{std::move(bytes).error()};
    return write_new_file(root, folder, name, *bytes);
}

}  // namespace varnolith
