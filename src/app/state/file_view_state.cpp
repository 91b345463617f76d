/*
 * Searches the file tree recursively and manages the open file's state in the app. Both searches
 * test a node before its children, in order, and stop at the first hit.
 */
#include "app/state/file_view_state.hpp"

#include "app/state/app.hpp"

namespace varnolith {
namespace {

std::string_view trim_end(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

const FileNode* find_file_node(const FileNode& node, const std::filesystem::path& path) {
    if (node.path == path) return &node;
    for (const FileNode& child : node.children)
        if (const FileNode* found = find_file_node(child, path)) return found;
    return nullptr;
}

bool file_node_matches(const FileNode& node, std::string_view lowered_filter) {
    // An empty filter is found in any key, so it matches at the first node.
    if (node.key.find(lowered_filter) != std::string::npos) return true;
    for (const FileNode& child : node.children)
        if (file_node_matches(child, lowered_filter)) return true;
    return false;
}

bool file_has_unsaved_changes(const App& app) {
    // Without a saved text the answer is false, whatever the editor holds. Both sides are trimmed
    // at the end, so a saved "a\n" equals an edited "a".
    return app.file_saved_text &&
           trim_end(*app.file_saved_text) != trim_end(app.file_editor.text());
}

void clear_file_selection(App& app) {
    app.file_saved_text.reset();
    app.file_read_error.reset();
    app.file_details.reset();
    app.file_loading = false;
    app.file_saving = false;
}

void toggle_file_folder(App& app, const std::filesystem::path& path) {
    if (!app.expanded_file_folders.erase(path)) app.expanded_file_folders.insert(path);
}

}  // namespace varnolith
