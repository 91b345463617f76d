#pragma once

// Reads a PNG file back as 8-bit RGBA for comparing with the pixels that were written.

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace varnolith::test {

struct DecodedPng {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

inline std::optional<DecodedPng> read_png(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    DecodedPng out{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace varnolith::test
