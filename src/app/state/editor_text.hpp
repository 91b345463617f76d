#pragma once

// The text of a multi-line editor as every handler takes it.

#include <optional>
#include <string>

#include "ui/editor_content.hpp"

namespace varnolith {

// The editor's lines joined by line breaks, with a line break added at the end when the text
// does not already end with one.
std::string editor_text(const ui::EditorContent& editor);

// The editor's text as an item field stores it when saved: none when blank, else `editor_text`.
std::optional<std::string> editor_field_value(const ui::EditorContent& editor);

}  // namespace varnolith
