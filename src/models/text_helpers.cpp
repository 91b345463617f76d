/*
 * Cuts, filters, trims and changes the case of UTF-8 text by Unicode character instead of by byte,
 * with ICU doing the decoding and classification. Most functions hand a callback to
 * `for_each_char`, which skips malformed bytes; `lossy_utf8` and `only_letters_numbers_and` decode
 * for themselves because they have to notice such bytes. Functions returning a string_view point
 * into the caller's text, so that text must outlive the result.
 */
#include "models/text_helpers.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace varnolith {
namespace {

// Calls f(code_point, byte_offset, byte_length) for each character; malformed bytes are skipped.
template <class F>
void for_each_char(std::string_view text, F&& f) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        // Moves `i` past the character, or past a malformed sequence, for which it makes `c`
        // negative. It always advances by at least one byte, so the `continue` below cannot loop
        // forever.
        U8_NEXT(s, i, length, c);
        if (c < 0) continue;
        // The callback returns true to go on and false to stop early.
        if (!f(c, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start))) return;
    }
}

bool is_alphabetic(UChar32 c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // U+00AA is the first alphabetic character above ASCII, so anything lower skips the property
    // lookup.
    return c >= 0xAA && u_hasBinaryProperty(c, UCHAR_ALPHABETIC);
}

bool is_numeric(UChar32 c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    // U+00B2, superscript two, is the first numeric character above ASCII. The categories below
    // also admit characters such as ½ and the Roman numeral Ⅷ, so true does not mean a decimal
    // digit.
    if (c < 0xB2) return false;
    const auto type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool is_white_space(UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); }

std::string map_case(std::string_view text, bool upper) {
    // Malformed bytes become U+FFFD here instead of being dropped. The root locale keeps the
    // result independent of the user's language: `i` becomes `I` even under Turkish settings. The
    // length can change, as `ß` becomes `SS`.
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    if (upper)
        s.toUpper(icu::Locale::getRoot());
    else
        s.toLower(icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

std::string initials_from_name(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t words = 0;
    bool in_word = false;
    for_each_char(text, [&](UChar32 c, std::size_t offset, std::size_t size) {
        if (is_white_space(c)) {
            in_word = false;
            return true;
        }
        if (!in_word) {
            in_word = true;
            // Checked when a further word begins, so with n = 2 "Ada  B. Cole" gives "AB" and
            // stops at the C. With n = 0 it stops at the first word and the result is empty. The
            // case of the letters is kept.
            if (words == n) return false;
            ++words;
            out.append(text.substr(offset, size));
        }
        return true;
    });
    return out;
}

std::string lossy_utf8(std::string_view text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::string out;
    out.reserve(text.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        // Each malformed sequence gives one U+FFFD, three bytes long, so the result can outgrow
        // the reserved size: `a`, 0xFF, `b` goes from 3 bytes to 5.
        if (c < 0)
            out += "\xEF\xBF\xBD";
        else
            out.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return out;
}

std::string first_chars(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t kept = 0;
    for_each_char(text, [&](UChar32, std::size_t offset, std::size_t size) {
        // Matters only for n = 0, where one character would otherwise be kept; for larger n the
        // return below already stops the walk. Characters are code points, so a letter with a
        // separate combining accent counts as two.
        if (kept == n) return false;
        out.append(text.substr(offset, size));
        return ++kept < n;
    });
    return out;
}

std::string letters_prefix(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t kept = 0;
    for_each_char(text, [&](UChar32 c, std::size_t offset, std::size_t size) {
        if (kept == n) return false;
        // Other characters are passed over without ending the walk, so the letters need not be
        // adjacent: "4a-b c" with n = 2 gives "ab".
        if (is_alphabetic(c)) {
            out.append(text.substr(offset, size));
            ++kept;
        }
        return kept < n;
    });
    return out;
}

std::string keep_alphanumeric(std::string_view text) {
    std::string out;
    for_each_char(text, [&](UChar32 c, std::size_t offset, std::size_t size) {
        if (c == '-' || is_alphabetic(c) || is_numeric(c)) out.append(text.substr(offset, size));
        return true;
    });
    return out;
}

// Empty text passes, so a caller that needs content must check for that separately. Characters in
// `extra` count only if they are ASCII.
bool only_letters_numbers_and(std::string_view text, std::string_view extra) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) return false;
        // The range check must come before the cast: U+202D cut down to one byte would be 0x2D and
        // pass for a listed '-'.
        const bool listed = c < 0x80 && extra.find(static_cast<char>(c)) != std::string_view::npos;
        if (!listed && !is_alphabetic(c) && !is_numeric(c)) return false;
    }
    return true;
}

std::string to_upper_unicode(std::string_view text) { return map_case(text, true); }
std::string to_lower_unicode(std::string_view text) { return map_case(text, false); }

std::string_view trim_unicode(std::string_view text) {
    // `first` at `text.size()` means no visible character has been seen yet. For "  ab " it ends
    // at 2 and `last` at 4, which gives "ab". Malformed bytes at either end fall away with the
    // spaces, while those between visible characters stay.
    std::size_t first = text.size(), last = 0;
    for_each_char(text, [&](UChar32 c, std::size_t offset, std::size_t size) {
        if (!is_white_space(c)) {
            if (first == text.size()) first = offset;
            last = offset + size;
        }
        return true;
    });
    if (first == text.size()) return text.substr(0, 0);
    return text.substr(first, last - first);
}

std::string_view without_trailing_space(std::string_view text) {
    const std::string_view trimmed = trim_unicode(text);
    if (trimmed.empty()) return trimmed;
    // Works because `trimmed` points into `text`: for "  ab " it starts at byte 2 with 2 bytes, so
    // the first 4 are kept, leading spaces included.
    return text.substr(0, static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size());
}

std::string_view cut_at_char_start(std::string_view text, std::size_t max_bytes) {
    // Also makes `text[end]` below a valid read, since from here on `max_bytes` is less than the
    // size. For "aé", 3 bytes, and a limit of 2, the cut backs up from byte 2 to 1 and leaves "a".
    // If the first character alone exceeds the limit, the result is empty.
    if (text.size() <= max_bytes) return text;
    std::size_t end = max_bytes;
    // A continuation byte at the cut means the character started before it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace varnolith
