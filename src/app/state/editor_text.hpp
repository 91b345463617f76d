#pragma once

// The text of a multi-line editor as every handler takes it.

#include <string>

#include "ui/editor_content.hpp"

namespace varnolith {

// The editor's lines joined by line breaks, with a line break added at the end when the text
// does not already end with one.
std::string editor_text(const ui::EditorContent& editor);

}  // namespace varnolith
