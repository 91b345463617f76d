#pragma once

// Texts that stay one line: rows of long lists are laid out at heights computed without layout.

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/element.hpp"

namespace varnolith {

inline constexpr float text_line_height = 1.3f;

// `text` at `size` on one line: line breaks read as spaces, nothing wraps; a container that
// clips cuts what does not fit.
ui::Text one_line(std::string text, float size);

// The first `n` characters (code points) of UTF-8 text.
std::string_view first_characters(std::string_view text, std::size_t n);

}  // namespace varnolith
