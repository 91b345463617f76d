#pragma once

// The content of a multi-line editor as the state holds it, and the edits the editor widget
// reports. Positions are byte offsets into the UTF-8 text.

#include <cstddef>
#include <string>
#include <variant>

namespace varnolith::ui {

namespace editor {
// Replace [from, to) with `text`; the cursor ends after the inserted text.
struct Edit {
    std::size_t from = 0, to = 0;
    std::string text;
    bool operator==(const Edit&) const = default;
};
// Move the cursor; a selection runs from `anchor` to `cursor`.
struct Select {
    std::size_t anchor = 0, cursor = 0;
    bool operator==(const Select&) const = default;
};
}  // namespace editor

using EditorAction = std::variant<editor::Edit, editor::Select>;

class EditorContent {
public:
    EditorContent() = default;
    explicit EditorContent(std::string text);

    const std::string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }
    std::size_t anchor() const { return anchor_; }
    bool has_selection() const { return anchor_ != cursor_; }
    std::string selected_text() const;

    // Out-of-range and mid-character positions are clamped back to a character boundary.
    void apply(const EditorAction& action);

    friend bool operator==(const EditorContent&, const EditorContent&) = default;

private:
    std::size_t clamp(std::size_t pos) const;

    std::string text_;
    std::size_t anchor_ = 0, cursor_ = 0;
};

}  // namespace varnolith::ui
