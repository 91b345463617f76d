#include "app/state/editor_text.hpp"

namespace varnolith {

std::string editor_text(const ui::EditorContent& editor) {
    std::string text = editor.text();
    if (!text.ends_with('\n')) text += '\n';
    return text;
}

}  // namespace varnolith
