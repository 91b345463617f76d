#pragma once

// Decodes a PNG held in memory into the RGBA pixels of a captured picture.

#include <cstdint>
#include <span>
#include <string>

#include "base/result.hpp"
#include "models/annotation.hpp"

namespace varnolith {

// Pictures wider or taller than this are refused before their pixels are allocated.
inline constexpr std::uint32_t max_decoded_image_side = 16'384;

// 8-bit RGBA, rows top to bottom, whatever the file's own pixel format; or why not.
Result<CapturedImage, std::string> decode_png_rgba(std::span<const std::uint8_t> bytes);

}  // namespace varnolith
