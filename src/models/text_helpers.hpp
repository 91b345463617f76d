#pragma once

// Short identifiers derived from names people type: initials, ID prefixes and slugs.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnolith {

// The first character of each of the first `n` words (words split at Unicode white space).
std::string initials_from_name(std::string_view text, std::size_t n);
// The first `n` characters, whatever they are.
std::string first_chars(std::string_view text, std::size_t n);
// The first `n` alphabetic characters, in order.
std::string letters_prefix(std::string_view text, std::size_t n);
// The text without every character that is neither a letter, a number nor "-".
std::string keep_alphanumeric(std::string_view text);

// Whether the text is valid UTF-8 of letters, numbers and the ASCII characters in `extra` alone.
bool only_letters_numbers_and(std::string_view text, std::string_view extra);

// Full Unicode case mapping (one character may become several: ß -> SS).
std::string to_upper_unicode(std::string_view text);
std::string to_lower_unicode(std::string_view text);

// The text with each malformed UTF-8 sequence replaced by U+FFFD, for showing bytes that need
// not be UTF-8, such as a path.
std::string lossy_utf8(std::string_view text);

// The longest start of the text of at most `max_bytes` bytes that does not end inside a UTF-8
// character.
std::string_view cut_at_char_start(std::string_view text, std::size_t max_bytes);

// Trims Unicode white space at both ends.
std::string_view trim_unicode(std::string_view text);

// The text without the Unicode white space at its end.
std::string_view without_trailing_space(std::string_view text);

}  // namespace varnolith
