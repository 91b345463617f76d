/*
 * Accumulates digits in a wider integer, stopping at the first bad character.
 */
#include "app/state/decimal.hpp"

namespace varnolith {

std::optional<std::uint32_t> parse_decimal_u32(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    // Tested after the sign is dropped, so "+" alone gives none.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking at each digit keeps long input from wrapping the 64-bit value.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace varnolith
