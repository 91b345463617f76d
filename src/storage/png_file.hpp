#pragma once

// 8-bit RGBA pictures as PNG files.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// "Invalid image data dimensions" when width * height * 4 overflows or exceeds `byte_count`.
Result<void, StorageError> check_rgba_dimensions(std::uint32_t width, std::uint32_t height,
                                                 std::size_t byte_count);

// The PNG file's bytes: 8 bits per channel, RGBA, the encoder's default compression. Failures
// read "PNG encoding failed: {}".
Result<std::string, StorageError> encode_png(std::uint32_t width, std::uint32_t height,
                                             std::span<const std::uint8_t> rgba);

// Checks, encodes and writes the picture as a new file in `<root>/<folder>` under the first
// free candidate of `name` (see new_file_names.hpp); returns the name used.
Result<std::string, StorageError> write_new_png(const std::filesystem::path& root,
                                                const std::filesystem::path& folder,
                                                std::string_view name, std::uint32_t width,
                                                std::uint32_t height,
                                                std::span<const std::uint8_t> rgba);

}  // namespace varnolith
