/*
 * Applies edits and selections to the text, first passing every reported position through `clamp`,
 * so that a stale offset cannot reach outside it.
 */
#include "ui/editor_content.hpp"

#include <algorithm>

namespace varnolith::ui {

EditorContent::EditorContent(std::string text) : text_(std::move(text)) {}

std::size_t EditorContent::clamp(std::size_t pos) const {
    pos = std::min(pos, text_.size());
    // Step back over UTF-8 continuation bytes so a position never splits a character.
    while (pos > 0 && pos < text_.size() && (static_cast<unsigned char>(text_[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

std::string EditorContent::selected_text() const {
    // The cursor may lie before the anchor: anchor 7 and cursor 3 give the four bytes from 3.
    auto [lo, hi] = std::minmax(anchor_, cursor_);
    return text_.substr(lo, hi - lo);
}

void EditorContent::apply(const EditorAction& action) {
    if (const auto* edit = std::get_if<editor::Edit>(&action)) {
        std::size_t from = clamp(edit->from);
        // A reversed range becomes empty: from 5 and to 2 insert at 5 and remove nothing.
        std::size_t to = std::max(from, clamp(edit->to));
        text_.replace(from, to - from, edit->text);
        cursor_ = anchor_ = from + edit->text.size();
    } else {
        const auto& select = std::get<editor::Select>(action);
        anchor_ = clamp(select.anchor);
        cursor_ = clamp(select.cursor);
    }
}

}  // namespace varnolith::ui
