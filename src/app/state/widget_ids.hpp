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

// One line of editor text at the default size: 16 px at the toolkit's line height of 1.3.
inline constexpr float editor_line_height = 16.0f * 1.3f;

}  // namespace varnolith::ids
