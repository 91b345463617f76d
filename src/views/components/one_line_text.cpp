/*
 * Turns line breaks into spaces and switches wrapping off so a text stays on one line, and cuts
 * UTF-8 text by code points rather than bytes.
 */
#include "views/components/one_line_text.hpp"

#include <algorithm>

namespace varnolith {

ui::Text one_line(std::string text, float size) {
    // Replacement is one for one, so "\r\n" becomes two spaces.
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
    return ui::text(std::move(text))
        .size(size)
        .line_height(text_line_height)
        .wrapping(ui::Wrapping::None);
}

std::string_view first_characters(std::string_view text, std::size_t n) {
    // With n = 1, a two-byte character followed by "b" stops at end = 2, so no character is split.
    std::size_t end = 0, count = 0;
    while (end < text.size()) {
        const auto byte = static_cast<unsigned char>(text[end]);
        // A byte that does not continue a character starts the next one.
        if ((byte & 0xC0) != 0x80 && count++ == n) break;
        ++end;
    }
    return text.substr(0, end);
}

}  // namespace varnolith
