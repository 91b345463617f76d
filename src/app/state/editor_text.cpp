/*
 * Turns an editor's content into text ending in a line break, or none when blank.
 */
#include "app/state/editor_text.hpp"

#include "models/text_helpers.hpp"

namespace varnolith {

std::string editor_text(const ui::EditorContent& editor) {
    std::string text = editor.text();
    if (!text.ends_with('\n')) text += '\n';
    return text;
}

std::optional<std::string> editor_field_value(const ui::EditorContent& editor) {
    std::string text = editor_text(editor);
    // Trimming is only for the test; leading spaces are kept.
    if (trim_unicode(text).empty()) return std::nullopt;
    return text;
}

}  // namespace varnolith
