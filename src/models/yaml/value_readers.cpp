/*
 * Turns YAML nodes into C++ values, or into a ReadError placed at the node. Each scalar reader
 * resolves the node first, then checks its form, then converts its characters. Texts, paths and
 * times accept quoted and plain scalars alike, while numbers and booleans need a plain one, whose
 * kind comes from classify_plain. The collection openers only resolve and check a node; the list
 * and map templates in the header then walk what they return.
 */
#include "models/yaml/value_readers.hpp"

#include <limits>

#include "models/yaml/scalar.hpp"

namespace varnolith::yaml {
namespace {

// Takes a scalar in whatever form it was written, so a plain 12 reads as the text "12". The
// characters are copied into a string the caller owns.
Result<std::string, ReadError> read_characters(const Node& node, std::string_view expected) {
    auto n = node.resolve();
    if (!n) return Unexpected{std::move(n).error()};
    if (!n->is_scalar()) return Unexpected{n->invalid_type(expected)};
    return std::string(n->characters());
}

// Integers by the kinds of the plain-scalar rules; anything else names what it found.
template <class T>
Result<T, ReadError> read_integer(const Node& node, std::string_view expected) {
    auto n = node.resolve();
    if (!n) return Unexpected{std::move(n).error()};
    // Quotes make a scalar text, so "12" in quotes is refused here instead of being converted.
    if (!n->is_plain()) return Unexpected{n->invalid_type(expected)};
    const PlainScalar s = classify_plain(n->characters());
    using K = PlainScalar::Kind;
    using L = std::numeric_limits<T>;
    auto out_of_range = [&](const std::string& found) {
        return Unexpected{n->error(invalid_value(found, expected))};
    };
    switch (s.kind) {
        case K::Unsigned:
            // The comparison is made in 64 bits, before narrowing. For u32, 4294967296 exceeds
            // 4294967295 and is reported; the cast alone would wrap it to 0.
            if (s.unsigned_value > static_cast<std::uint64_t>(L::max()))
                return out_of_range("integer `" + std::to_string(s.unsigned_value) + "`");
            return static_cast<T>(s.unsigned_value);
        case K::Negative:
            // For an unsigned T the minimum is 0, so -1 is out of range. For i32, -2147483648
            // still passes and -2147483649 does not.
            if (s.negative_value < static_cast<std::int64_t>(L::min()))
                return out_of_range("integer `" + std::to_string(s.negative_value) + "`");
            return static_cast<T>(s.negative_value);
        // The readers below use at most 64 bits, so a value that needed a 128-bit kind fits none
        // of them.
        case K::Unsigned128:
            return out_of_range("integer `" + uint128_to_string(s.unsigned128) + "` as u128");
        case K::Negative128:
            return out_of_range("integer `" + int128_to_string(s.negative128) + "` as i128");
        default:
            break;
    }
    // Decimal digits that got no integer kind above are still reported as an integer out of range,
    // not as a wrong type. The message holds an excerpt of them, and the sign picks the type it
    // names.
    if (auto digits = decimal_integer_text(n->characters())) {
        const bool negative = (*digits)[0] == '-';
        return out_of_range("integer `" + excerpt(*digits) +
                            (negative ? "` as i128" : "` as u128"));
    }
    return Unexpected{n->invalid_type(expected)};
}

// Accepts whole numbers as well as floats, so 3 reads as 3.0. Quoted scalars and plain text are
// type errors.
Result<double, ReadError> read_float(const Node& node, std::string_view expected) {
    auto n = node.resolve();
    if (!n) return Unexpected{std::move(n).error()};
    if (!n->is_plain()) return Unexpected{n->invalid_type(expected)};
    const PlainScalar s = classify_plain(n->characters());
    using K = PlainScalar::Kind;
    // Only decimal integers are whole numbers here; 0x10 is refused as an integer.
    if (s.prefixed && s.kind != K::Text) return Unexpected{n->invalid_type(expected)};
    // Large integers are rounded to what a double can hold: 9007199254740993 becomes
    // 9007199254740992.
    switch (s.kind) {
        case K::Unsigned:
            return static_cast<double>(s.unsigned_value);
        case K::Negative:
            return static_cast<double>(s.negative_value);
        case K::Unsigned128:
            return static_cast<double>(s.unsigned128);
        case K::Negative128:
            return static_cast<double>(s.negative128);
        case K::Float:
            return s.number;
        default:
            return Unexpected{n->invalid_type(expected)};
    }
}

// `expected` is used only when the node is no scalar. Once there are characters to parse, a
// failure carries the parser's own message, placed at the node.
template <class T>
Result<T, ReadError> read_time(const Node& node, std::string_view expected,
                               Result<T, TimeParseError> (*parse)(std::string_view)) {
    auto n = node.resolve();
    if (!n) return Unexpected{std::move(n).error()};
    if (!n->is_scalar()) return Unexpected{n->invalid_type(expected)};
    auto parsed = parse(n->characters());
    if (!parsed) return Unexpected{n->error(std::string(to_message(parsed.error())))};
    return *parsed;
}

}  // namespace

Result<std::string, ReadError> read_text(const Node& node) {
    return read_characters(node, "a string");
}

// The text becomes the path as it stands; nothing here normalizes it or looks at the file system.
Result<std::filesystem::path, ReadError> read_path(const Node& node) {
    auto text = read_characters(node, "path string");
    if (!text) return Unexpected{std::move(text).error()};
    return std::filesystem::path(std::move(*text));
}

// Only a plain scalar that classify_plain calls Bool is accepted; a quoted "true" or a number is a
// type error.
Result<bool, ReadError> read_bool(const Node& node) {
    auto n = node.resolve();
    if (!n) return Unexpected{std::move(n).error()};
    if (n->is_plain()) {
        const PlainScalar s = classify_plain(n->characters());
        if (s.kind == PlainScalar::Kind::Bool) return s.boolean;
    }
    return Unexpected{n->invalid_type("a boolean")};
}

Result<std::uint32_t, ReadError> read_u32(const Node& node) {
    return read_integer<std::uint32_t>(node, "u32");
}
Result<std::uint64_t, ReadError> read_u64(const Node& node) {
    return read_integer<std::uint64_t>(node, "u64");
}
Result<std::int32_t, ReadError> read_i32(const Node& node) {
    return read_integer<std::int32_t>(node, "i32");
}
Result<double, ReadError> read_f64(const Node& node) { return read_float(node, "f64"); }
// Narrows after reading, so precision can be lost: 16777217 becomes 16777216.
Result<float, ReadError> read_f32(const Node& node) {
    auto v = read_float(node, "f32");
    if (!v) return Unexpected{std::move(v).error()};
    return static_cast<float>(*v);
}

Result<Timestamp, ReadError> read_timestamp(const Node& node) {
    return read_time<Timestamp>(node, "an RFC 3339 formatted date and time string",
                                parse_timestamp);
}

Result<Date, ReadError> read_date(const Node& node) {
    return read_time<Date>(node, "a formatted date string", parse_date);
}

namespace {
// Has three outcomes, so callers test twice: first for an error, then for nullopt. A key with
// nothing after it gives nullopt, a scalar such as abc gives the type error.
Result<std::optional<Node>, ReadError> open_collection(const Node& node, EventKind kind,
                                                       std::string_view expected) {
    auto n = node.resolve();
    if (!n) return Unexpected{std::move(n).error()};
    if (n->kind() == kind) return std::optional<Node>(*n);
    if (n->is_empty_value()) return std::optional<Node>{};
    return Unexpected{n->invalid_type(expected)};
}
}  // namespace

Result<std::optional<Node>, ReadError> open_sequence(const Node& node) {
    return open_collection(node, EventKind::SequenceStart, "a sequence");
}

Result<std::optional<Node>, ReadError> open_map(const Node& node) {
    return open_collection(node, EventKind::MappingStart, "a map");
}

}  // namespace varnolith::yaml
