/*
 * Decides what the characters of a plain YAML scalar mean, and turns numbers back into text for
 * error messages. classify_plain tries meanings in a fixed order (null, boolean, 64-bit integers,
 * 128-bit integers, float) and the first that parses wins; what is left stays text. The order
 * matters because a small integer would also parse as a wider integer or as a float. The parsers
 * share no state and report failure as nullopt, so a failed attempt leaves nothing to undo before
 * the next one. describe_scalar classifies from the characters again and formats the result
 * through the display functions.
 */
#include "models/yaml/scalar.hpp"

#include "models/yaml/read_error.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace varnolith::yaml {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Leading zeros followed by digits are text, not numbers ("007", "-01").
bool digits_but_not_number(std::string_view s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    // A lone "0" is a number, so at least two characters are needed; "0.5" and "0x1F" leave at the
    // first non-digit below.
    if (s.size() <= 1 || s[0] != '0') return false;
    for (char c : s.substr(1))
        if (!is_digit(c)) return false;
    return true;
}

// Letters map to 10 through 35 whatever the radix, and other characters to 99. The caller's `d >=
// radix` test therefore rejects both a foreign character and a digit too large for the radix, such
// as '8' in octal.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// Digits of `radix` with an optional leading '+', as a magnitude; nullopt when not all digits or
// when the magnitude exceeds `limit`.
std::optional<unsigned __int128> parse_magnitude(std::string_view s, int radix,
                                                 unsigned __int128 limit) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    unsigned __int128 n = 0;
    for (char c : s) {
        const int d = digit_value(c);
        if (d >= radix) return std::nullopt;
        // Tests before multiplying, so n * radix + d can neither pass `limit` nor wrap. With limit
        // 18446744073709551615 and n = 1844674407370955161, a final 5 gives a quotient equal to n
        // and is accepted; a final 6 gives ...160 and is refused.
        if (n > (limit - static_cast<unsigned>(d)) / static_cast<unsigned>(radix))
            return std::nullopt;
        n = n * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
    }
    return n;
}

constexpr unsigned __int128 u128_max = ~static_cast<unsigned __int128>(0);

// Non-negative integers up to `limit`, with an optional '+'. The limit lets classify_plain run the
// same grammar first for 64 bits and then for 128.
std::optional<unsigned __int128> parse_unsigned(std::string_view scalar, unsigned __int128 limit) {
    std::string_view unpositive = scalar;
    if (!unpositive.empty() && unpositive[0] == '+') unpositive.remove_prefix(1);
    // Prefixes match in lower case only, so "0X10" is not an integer here.
    static constexpr struct {
        std::string_view prefix;
        int radix;
    } prefixes[] = {{"0x", 16}, {"0o", 8}, {"0b", 2}};
    for (const auto& p : prefixes) {
        if (unpositive.substr(0, 2) == p.prefix) {
            std::string_view rest = unpositive.substr(2);
            // parse_magnitude would accept a '+' of its own, so a sign after the prefix ("0x+1")
            // has to be refused first.
            if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) return std::nullopt;
            // A failure here falls through to the decimal attempt, which then stops at the prefix
            // letter: 'x' has digit value 33, well above 9.
            if (auto n = parse_magnitude(rest, p.radix, limit)) return n;
        }
    }
    if (!unpositive.empty() && (unpositive[0] == '+' || unpositive[0] == '-')) return std::nullopt;
    if (digits_but_not_number(scalar)) return std::nullopt;
    return parse_magnitude(unpositive, 10, limit);
}

// 0x, 0o or 0b after an optional sign; only digits of that radix can follow for an integer.
bool has_radix_prefix(std::string_view scalar) {
    if (!scalar.empty() && (scalar[0] == '+' || scalar[0] == '-')) scalar.remove_prefix(1);
    return scalar.size() > 2 && scalar[0] == '0' &&
           (scalar[1] == 'x' || scalar[1] == 'o' || scalar[1] == 'b');
}

// A negative number: the magnitude, at most `limit` (2^63 or 2^127).
std::optional<unsigned __int128> parse_negative(std::string_view scalar, unsigned __int128 limit) {
    static constexpr struct {
        std::string_view prefix;
        int radix;
    } prefixes[] = {{"-0x", 16}, {"-0o", 8}, {"-0b", 2}};
    for (const auto& p : prefixes) {
        if (scalar.substr(0, 3) == p.prefix) {
            std::string_view rest = scalar.substr(3);
            if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) continue;
            if (auto n = parse_magnitude(rest, p.radix, limit)) return n;
        }
    }
    if (digits_but_not_number(scalar)) return std::nullopt;
    // The length test also guards the read of rest[0] below: a lone "-" has no digits and is not a
    // number.
    if (scalar.size() < 2 || scalar[0] != '-') return std::nullopt;
    std::string_view rest = scalar.substr(1);
    if (rest[0] == '+' || rest[0] == '-') return std::nullopt;
    return parse_magnitude(rest, 10, limit);
}

// Decimal notation as a float parser of the Rust standard library accepts it: optional sign,
// digits with an optional point (a digit on one side at least), optional exponent.
std::optional<double> parse_decimal(std::string_view s) {
    std::string_view body = s;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    std::size_t i = 0;
    std::size_t int_digits = 0, frac_digits = 0;
    // The minimum of long means no nonzero digit has been seen. In the integer part the position
    // counts from the left starting at 0; in the fraction it is negative, so "0.001" gives -3.
    long first_nonzero = std::numeric_limits<long>::min();  // position relative to the point
    while (i < body.size() && is_digit(body[i])) {
        if (body[i] != '0' && first_nonzero == std::numeric_limits<long>::min())
            first_nonzero = static_cast<long>(int_digits);
        ++i, ++int_digits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_digit(body[i])) {
            if (body[i] != '0' && first_nonzero == std::numeric_limits<long>::min())
                first_nonzero = -static_cast<long>(frac_digits) - 1;
            ++i, ++frac_digits;
        }
    }
    if (int_digits + frac_digits == 0) return std::nullopt;
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) exp_negative = body[i++] == '-';
        if (i >= body.size()) return std::nullopt;
        while (i < body.size() && is_digit(body[i])) {
            // Stops growing once it reaches six digits, so a very long exponent cannot overflow;
            // later digits are still consumed as part of the syntax.
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (exp_negative) exponent = -exponent;
    }
    if (i != body.size()) return std::nullopt;
    double value = 0;
    // from_chars does not accept a leading '+', so it gets the text without its sign and the sign
    // is put back at the end. That also keeps "-0.0" a negative zero.
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Rust rounds tiny values to zero and huge ones to infinity (which is then not a number).
        long magnitude =
            first_nonzero == std::numeric_limits<long>::min()
                ? std::numeric_limits<long>::min()
                : (first_nonzero >= 0 ? static_cast<long>(int_digits) - 1 : first_nonzero) +
                      exponent;
        // from_chars reports overflow and underflow with the same error, so the sign of the
        // estimated power of ten separates them. "1e400" gives 0 + 400 and is refused;
        // "0.001e-400" gives -3 - 400 and becomes zero.
        if (magnitude > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Infinity may carry either sign, but the NaN spellings are compared with the unstripped scalar,
// so "+.nan" is not a number.
std::optional<double> parse_f64(std::string_view scalar) {
    std::string_view unpositive = scalar;
    if (!unpositive.empty() && unpositive[0] == '+') {
        unpositive.remove_prefix(1);
        if (!unpositive.empty() && (unpositive[0] == '+' || unpositive[0] == '-'))
            return std::nullopt;
    }
    if (unpositive == ".inf" || unpositive == ".Inf" || unpositive == ".INF")
        return std::numeric_limits<double>::infinity();
    if (scalar == "-.inf" || scalar == "-.Inf" || scalar == "-.INF")
        return -std::numeric_limits<double>::infinity();
    if (scalar == ".nan" || scalar == ".NaN" || scalar == ".NAN")
        return std::numeric_limits<double>::quiet_NaN();
    return parse_decimal(scalar);
}

}  // namespace

// The result is a view into `characters`, so it lives no longer than they do. "+12" gives "12",
// "-12" stays whole and "007" gives nullopt. No size limit applies, since nothing is converted.
std::optional<std::string_view> decimal_integer_text(std::string_view characters) {
    std::string_view digits = characters;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    if (digits.empty() || digits_but_not_number(characters)) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), is_digit)) return std::nullopt;
    return characters[0] == '+' ? characters.substr(1) : characters;
}

bool is_null_characters(std::string_view c) {
    return c.empty() || c == "~" || c == "null" || c == "Null" || c == "NULL";
}

// Sets `kind` and the one value field that belongs to it; the other value fields keep their
// defaults, so read `kind` first.
PlainScalar classify_plain(std::string_view c) {
    PlainScalar out;
    using K = PlainScalar::Kind;
    if (is_null_characters(c)) {
        out.kind = K::Null;
        return out;
    }
    if (c == "true" || c == "True" || c == "TRUE" || c == "false" || c == "False" || c == "FALSE") {
        out.kind = K::Bool;
        out.boolean = c[0] == 't' || c[0] == 'T';
        return out;
    }
    const bool may_be_number =
        !c.empty() && (is_digit(c[0]) || c[0] == '+' || c[0] == '-' || c[0] == '.');
    if (!may_be_number) return out;
    // Depends on the prefix alone and is set before any parsing, so "0xZZ" comes out as Text with
    // `prefixed` true.
    out.prefixed = has_radix_prefix(c);
    // "+5" is Unsigned too, while "-0" fails here because of its sign and becomes Negative with
    // value 0.
    if (auto n = parse_unsigned(c, std::numeric_limits<std::uint64_t>::max())) {
        out.kind = K::Unsigned;
        out.unsigned_value = static_cast<std::uint64_t>(*n);
        return out;
    }
    constexpr unsigned __int128 i64_magnitude = static_cast<unsigned __int128>(1) << 63;
    if (auto n = parse_negative(c, i64_magnitude)) {
        out.kind = K::Negative;
        // Negation happens in 128 bits, where 2^63 is representable; the narrowing to the 64-bit
        // minimum then fits exactly.
        out.negative_value = static_cast<std::int64_t>(-static_cast<__int128>(*n));
        return out;
    }
    if (auto n = parse_unsigned(c, u128_max)) {
        out.kind = K::Unsigned128;
        out.unsigned128 = *n;
        return out;
    }
    constexpr unsigned __int128 i128_magnitude = static_cast<unsigned __int128>(1) << 127;
    if (auto n = parse_negative(c, i128_magnitude)) {
        out.kind = K::Negative128;
        // 2^127 has no positive __int128 form, so it cannot be negated like the other magnitudes.
        out.negative128 = *n == i128_magnitude ? static_cast<__int128>(*n)  // wraps to the minimum
                                               : -static_cast<__int128>(*n);
        return out;
    }
    // Without this test "007" would come back as the float 7. Integers beyond 128 bits do pass and
    // become Float, with the precision of a double.
    if (!digits_but_not_number(c)) {
        if (auto f = parse_f64(c)) {
            out.kind = K::Float;
            out.number = *f;
            return out;
        }
    }
    return out;
}

std::string uint128_to_string(unsigned __int128 value) {
    // The loop below produces no digits for zero.
    if (value == 0) return "0";
    std::string out;
    while (value > 0) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return out;
}

std::string int128_to_string(__int128 value) {
    if (value >= 0) return uint128_to_string(static_cast<unsigned __int128>(value));
    // Subtracting in unsigned arithmetic yields the magnitude even for the minimum, whose negation
    // would overflow __int128.
    return "-" + uint128_to_string(static_cast<unsigned __int128>(0) -
                                   static_cast<unsigned __int128>(value));
}

// Takes the shortest digits that read back as the same double from scientific notation, then
// places the point itself, so no exponent is shown. 1234.5 arrives as "1.2345e+03": digits
// "12345", exponent 3, point after four digits.
std::string display_double(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    (void)ec;
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    bool negative = false;
    if (sci[0] == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars rejects a '+', so it is skipped; a '-' is parsed as part of the exponent.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    std::string out;
    const int point = exponent + 1;  // digits before the decimal point
    // 0.05 is "5e-02", so point is -1 and one zero goes between "0." and the digit. 2000 is
    // "2e+03", so point is 4 and three zeros follow the digit.
    if (point <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(point)) + "." +
              digits.substr(static_cast<std::size_t>(point));
    }
    return negative ? "-" + out : out;
}

// Numbers are shown by value, not as written: plain 0x10 reads "integer `16`". Quoted scalars skip
// classification, so a quoted 12 is described as a string.
std::string describe_scalar(std::string_view characters, bool plain) {
    if (!plain) return "string " + quote_string(excerpt(characters));
    const PlainScalar s = classify_plain(characters);
    using K = PlainScalar::Kind;
    switch (s.kind) {
        case K::Null:
            return "unit value";
        case K::Bool:
            return s.boolean ? "boolean `true`" : "boolean `false`";
        case K::Unsigned:
            return "integer `" + std::to_string(s.unsigned_value) + "`";
        case K::Negative:
            return "integer `" + std::to_string(s.negative_value) + "`";
        case K::Unsigned128:
            return "integer `" + uint128_to_string(s.unsigned128) + "` as u128";
        case K::Negative128:
            return "integer `" + int128_to_string(s.negative128) + "` as i128";
        case K::Float: {
            std::string shown = display_double(s.number);
            // Keeps a whole float distinct from an integer in the message: 2e3 is shown as
            // "2000.0". Infinities and NaN get no suffix.
            if (std::isfinite(s.number) && shown.find('.') == std::string::npos) shown += ".0";
            return "floating point `" + excerpt(shown) + "`";
        }
        case K::Text:
            break;
    }
    return "string " + quote_string(excerpt(characters));
}

}  // namespace varnolith::yaml
