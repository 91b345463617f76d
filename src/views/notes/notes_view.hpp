#pragma once

// The Notes main view: the sidebar with the note tree beside the open note's pane.

#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "storage/notes.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> notes_sidebar_view(const App& app);

// The node's name, or a descendant's, contains the filter (both lower-cased); an empty filter
// matches everything.
bool note_node_matches(const NoteNode& node, std::string_view filter);

// What the tree rows show of the state besides the tree.
struct NoteTreeContext {
    const std::unordered_set<std::filesystem::path>* expanded = nullptr;
    std::optional<std::filesystem::path> open_note;
    std::string filter;
    TextSize text_size = TextSize::Medium;
    std::optional<std::filesystem::path> dragged;
    std::optional<std::filesystem::path> drop_target;
};

// The context of the open note, the filter, the text size and the drag in `app`.
NoteTreeContext note_tree_context(const App& app);

// The rows of one node and, where expanded, of its descendants; for the root only the rows of
// its children, all at depth 0.
std::vector<ui::Element<Message>> note_tree_rows(const NoteNode& node, int depth,
                                                 const NoteTreeContext& context, bool root);

}  // namespace varnolith
