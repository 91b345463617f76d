#pragma once

// How a text is written so that our reader gives exactly that text back: plain when nothing in
// it could be read as another kind or as structure, a literal block for readable multi-line text,
// and a double-quoted scalar with escapes for everything else.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnolith::yaml {

enum class TextForm { Plain, Literal, DoubleQuoted };

bool is_valid_utf8(std::string_view text);

// Whether the characters can stand unquoted in block context and keep their structure (a plain
// scalar read from a file always can, unless it spans lines). Says nothing about the kind the
// reader gives them.
bool fits_plain(std::string_view text);

// Wider than `fits_plain`: also "-3", "?x", ":x" and the like, which are plain scalars to the
// reader. For keeping a plain scalar that was read plain (so -3 stays a number).
bool keeps_plain(std::string_view text);

// The form of a text value. `as_key`: mapping keys are never literal blocks. The text must be
// valid UTF-8.
TextForm choose_text_form(std::string_view text, bool as_key);

// Appends "text" with every quote, backslash, line break, tab and non-printable character escaped.
void append_double_quoted(std::string& out, std::string_view text);

// Appends a node's tag as the parser resolved it, in a form that resolves to it again: `!!str`
// for the standard tags, `!local` for local ones and `!<...>` with percent escapes for any other.
void append_tag(std::string& out, std::string_view tag);

// Appends a literal block scalar: the header (`|`, `|-` or `|+`, with an indentation indicator
// when the first line starts with a blank) and each line indented by `indent` spaces. The text
// must have been given the Literal form.
void append_literal(std::string& out, std::string_view text, std::size_t indent);

}  // namespace varnolith::yaml
