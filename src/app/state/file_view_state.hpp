#pragma once

// What the files view and its handlers ask of the tree and the open file.

#include <filesystem>
#include <string_view>

#include "storage/file_tree.hpp"

namespace varnolith {

struct App;

// The first node, depth first from `node` itself, whose path is `path`.
const FileNode* find_file_node(const FileNode& node, const std::filesystem::path& path);
// The node's lower-cased name holds `lowered_filter`, or a descendant's does.
bool file_node_matches(const FileNode& node, std::string_view lowered_filter);

// The label of the question asked before those changes are dropped.
inline constexpr std::string_view unsaved_file_label =
    "Changes to the open file have not been saved.";

// The open text differs from the saved text other than by trailing white space.
bool file_has_unsaved_changes(const App& app);
// Forgets the open file's text, errors, details and flags; the selected path stays.
void clear_file_selection(App& app);
void toggle_file_folder(App& app, const std::filesystem::path& path);

}  // namespace varnolith
