#pragma once

// Ids of the widgets that tasks address (focus, scroll), shared by the views and the update.

#include <string_view>

namespace varnolith::ids {

inline constexpr std::string_view new_item_description = "new-item-description";
inline constexpr std::string_view new_bug_steps = "new-bug-steps";
// The command palette's query field.
inline constexpr std::string_view palette_query = "palette-query";
// The item editor panel's scrolling body.
inline constexpr std::string_view offcanvas_content = "offcanvas-content";
// Views whose scroll offset, cursor or focus must outlive a widget built again.
inline constexpr std::string_view settings_content = "settings-content";
inline constexpr std::string_view files_tree = "files-tree";
inline constexpr std::string_view file_editor = "file-editor";
inline constexpr std::string_view note_editor = "note-editor";

// One line of editor text at the default size: 16 px at the toolkit's line height of 1.3.
inline constexpr float editor_line_height = 16.0f * 1.3f;

}  // namespace varnolith::ids
