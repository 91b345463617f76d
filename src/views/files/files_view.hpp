#pragma once

// The files view: the tree of the project folder in a sidebar, the viewer of one file beside it.

#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The whole view: the sidebar and `file_viewer_view`.
ui::Element<Message> files_sidebar_view(const App& app);

// The rows the tree shows, depth first: a folder's children follow it while it is expanded; with
// a filter only nodes whose own or a descendant's name holds it are shown.
struct FileTreeRow {
    const FileNode* node = nullptr;
    int depth = 0;
    bool expanded = false;
    bool selected = false;
};
std::vector<FileTreeRow> file_tree_rows(const App& app);

}  // namespace varnolith
