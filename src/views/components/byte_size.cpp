/*
 * Formats a byte count for display, in steps of 1024.
 */
#include "views/components/byte_size.hpp"

#include <cstdio>

namespace varnolith {

std::string byte_size_text(std::uint64_t bytes) {
    constexpr double kb = 1024.0, mb = kb * 1024.0, gb = mb * 1024.0;
    if (bytes < 1024) return std::to_string(bytes) + " B";
    const double size = double(bytes);
    // GB is the largest unit, so 5 * 1024 GB reads "5120.0 GB"; 1536 bytes read "1.5 KB".
    const char* unit = size < mb ? "KB" : size < gb ? "MB" : "GB";
    const double scaled = size < mb ? size / kb : size < gb ? size / mb : size / gb;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s", scaled, unit);
    return text;
}

}  // namespace varnolith
