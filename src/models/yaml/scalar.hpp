#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnolith::yaml {

// What a plain scalar's characters say it is; quoted scalars are always text.
struct PlainScalar {
    enum class Kind { Null, Bool, Unsigned, Negative, Unsigned128, Negative128, Float, Text };
    Kind kind = Kind::Text;
    bool boolean = false;
    std::uint64_t unsigned_value = 0;
    std::int64_t negative_value = 0;
    unsigned __int128 unsigned128 = 0;
    __int128 negative128 = 0;
    double number = 0;
    // An integer written after a 0x, 0o or 0b prefix: a number to custom values, but not to
    // floating-point fields.
    bool prefixed = false;
};

PlainScalar classify_plain(std::string_view characters);

bool is_null_characters(std::string_view characters);

// Decimal digits with an optional sign (not 007), as an integer's message shows them: without a
// '+'. Integers too large even for 128 bits are still integers to the integer readers.
std::optional<std::string_view> decimal_integer_text(std::string_view characters);

// The found part of an error message for a scalar (plain scalars by their kind).
std::string describe_scalar(std::string_view characters, bool plain);

// Rust-style shortest positional display of a double ("2000", "0.1", "inf", "NaN").
std::string display_double(double value);

std::string int128_to_string(__int128 value);
std::string uint128_to_string(unsigned __int128 value);

}  // namespace varnolith::yaml
