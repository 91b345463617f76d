/*
 * Draws the files view from `App` without changing it: presses and edits leave as messages, and a
 * later call draws the new state. `file_tree_rows` flattens the expanded part of the tree into a
 * list, which `tree_body` puts in a `TreeRows` shared by the callbacks of a lazy column, so a
 * row's elements are built only when asked for. `sidebar_body` chooses between that list and a
 * notice, and must find a tree before it calls `tree_body`. Row heights are computed up front, so
 * the drawing of a row and the height reported for it have to agree.
 */
#include "views/files/files_view.hpp"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/message/files.hpp"
#include "app/state/file_view_state.hpp"
#include "app/state/widget_ids.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"
#include "views/files/file_viewer.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Both constants go into the drawn row and into the height computed in `tree_body`; a size written
// out in only one of the two places would make them disagree.
constexpr float icon_size = 14;
constexpr float row_padding = 4;

// Adds the node, then its children if it is expanded, so a parent comes directly before its
// subtree. `filter` must already be lower case, as `file_tree_rows` passes it.
void collect(const FileNode& node, int depth, const App& app, const std::string& filter,
             std::vector<FileTreeRow>& out) {
    // Every node is tested for itself. With the filter "src", an expanded folder "src" is shown,
    // but a child "main.cpp" is not, since neither its name nor one below it matches.
    if (!filter.empty() && !file_node_matches(node, filter)) return;
    const bool expanded = node.is_dir && app.expanded_file_folders.contains(node.path);
    // The row points at the node inside the tree instead of copying it, so it is valid only while
    // that tree lives.
    out.push_back({&node, depth, expanded, app.open_file_path == node.path});
    // A filter opens no folders: a match inside a collapsed folder shows the folder alone.
    if (!expanded) return;
    for (const FileNode& child : node.children) collect(child, depth + 1, app, filter, out);
}

// Everything the lazy rows read, kept alive while the renderer scrolls.
struct TreeRows {
    // Owns the nodes that `rows` points to. If `App` takes a new tree while this column is still
    // in use, the old nodes stay valid through this pointer.
    std::shared_ptr<const FileTree> tree;
    std::vector<FileTreeRow> rows;
    TextSize size = TextSize::Medium;
    // The lazy column is told this height for each index, so `element` fixes it on the notice row
    // as well as on node rows.
    float height = 0;  // of every row
    bool truncated = false;

    // A cut-off tree gets one more row for the notice: 500 rows give a count of 501, with the
    // notice at index 500.
    std::size_t count() const { return rows.size() + (truncated ? 1 : 0); }

    E element(std::size_t i) const {
        // This index is within `count` only when `truncated` is set. The test has to come before
        // `rows[i]`, which would read past the end.
        if (i == rows.size())
            return ui::container<Message>(scaled_text("More entries not shown", 12, size)
                                              .style(ui::theme::faint_text_style))
                .height(ui::Fixed(height))
                .center_y()
                .padding(ui::Padding(0, 8));
        const FileTreeRow& row = rows[i];
        const FileNode& node = *row.node;
        // A linked folder is listed, never entered: no arrow, and where it leads, muted.
        const bool opens = node.is_dir && !node.link_target;
        // The blank has the arrow's size, so names at one depth line up whether or not the row has
        // an arrow.
        E chevron = opens ? E(ui::svg(row.expanded ? icons::chevron_down() : icons::chevron_right())
                                  .width(icon_size)
                                  .height(icon_size)
                                  .style(ui::theme::faint_icon_style))
                          : E(ui::space(ui::Fixed(icon_size), ui::Fixed(icon_size)));
        // A linked folder keeps the closed icon even when its path is among the expanded ones.
        const ui::SvgHandle& icon = !node.is_dir            ? icons::file_page()
                                    : row.expanded && opens ? icons::folder_open()
                                                            : icons::folder_closed();
        // Each level indents by 16, so depth 3 starts 48 in. Names don't wrap, because a second
        // line would not fit the fixed height.
        std::vector<E> parts{
            ui::space(ui::Fixed(float(row.depth) * 16), ui::Shrink), std::move(chevron),
            ui::svg(icon).width(icon_size).height(icon_size).style(ui::theme::muted_icon_style),
            scaled_text(node.name, 12, size)
                .style(ui::theme::body_text_style)
                .wrapping(ui::Wrapping::None)};
        if (node.link_target)
            parts.push_back(scaled_text("→ " + *node.link_target, 12, size)
                                .style(ui::theme::faint_text_style)
                                .wrapping(ui::Wrapping::Ellipsis));
        E content = ui::row<Message>(std::move(parts)).spacing(4).align_y(ui::Center);
        Message press = node.is_dir ? Message{msg::ToggleFileTreeFolder{node.path}}
                                    : Message{msg::OpenFile{node.path}};
        return ui::button<Message>(std::move(content))
            .width(ui::Fill)
            .height(ui::Fixed(height))
            .padding(ui::Padding(row_padding, 8))
            .style(ui::theme::tree_row_style(row.selected))
            .on_press(std::move(press));
    }
};

// Needs a loaded tree: `app.file_tree` is dereferenced without a test, which `sidebar_body` makes
// first.
E tree_body(const App& app) {
    auto rows = std::make_shared<TreeRows>();
    rows->tree = app.file_tree;
    rows->rows = file_tree_rows(app);
    rows->size = app.text_size;
    rows->truncated = app.file_tree->truncated;
    // The line height is rounded up so that a fraction of a pixel is not lost from the text.
    const float line =
        std::ceil(float(text_size_scale(12, app.text_size)) * ui::default_line_height);
    // The taller of icon and text decides. A line of 13 gives 8 + 14 = 22, a line of 17 gives 8 +
    // 17 = 25.
    rows->height = 2 * row_padding + std::max(icon_size, line);
    const std::size_t count = rows->count();
    // Both callbacks hold the shared pointer by value, so the rows outlive this function for as
    // long as the column keeps a callback.
    auto lazy = ui::lazy_column<Message>(
                    count, [rows](std::size_t) { return rows->height; },
                    [rows](std::size_t i) { return rows->element(i); })
                    .spacing(1)
                    .padding(ui::Padding(0, 8));
    return ui::scrollable<Message>(std::move(lazy))
        .vertical_scrollbar(ui::Scrollbar{.width = 10, .scroller_width = 10})
        .height(ui::Fill)
        .id(std::string(ids::files_tree));
}

E padded(E content) { return ui::container<Message>(std::move(content)).padding(16); }

// The order of the tests is the order of precedence: loading hides an earlier error, and either
// one hides a tree that is still held.
E sidebar_body(const App& app) {
    const TextSize size = app.text_size;
    if (app.file_tree_loading)
        return padded(scaled_text("Loading...", 12, size).style(ui::theme::faint_text_style));
    if (app.file_tree_error)
        return padded(
            scaled_text(*app.file_tree_error, 12, size).style(ui::theme::danger_text_style));
    if (app.file_tree) return tree_body(app);
    return padded(
        ui::column<Message>(
            {scaled_text("No project loaded.", 12, size).style(ui::theme::faint_text_style),
             scaled_text("Open a project to view files.", 12, size)
                 .style(ui::theme::faint_text_style)})
            .spacing(4));
}

E sidebar(const App& app) {
    const TextSize size = app.text_size;
    E refresh = ui::button<Message>(ui::svg(icons::refresh())
                                        .width(icon_size)
                                        .height(icon_size)
                                        .style(ui::theme::muted_icon_style))
                    .padding(ui::Padding(4, 8))
                    .style(ui::theme::ghost_button_style)
                    .on_press(msg::RefreshFileTree{});
    E head = ui::row<Message>({scaled_text("Files", 16, size).style(ui::theme::body_text_style),
                               ui::horizontal_space(), std::move(refresh)})
                 .align_y(ui::Center)
                 .padding(12);
    // The field is drawn from `app.file_filter` and sits outside `sidebar_body`, so it stays in
    // place while the tree is loading or has failed.
    E filter =
        ui::container<Message>(ui::text_input<Message>("Filter files...", app.file_filter)
                                   .size(text_size_scale(12, size))
                                   .padding(8)
                                   .style(ui::theme::sidebar_filter_input_style)
                                   .on_input([](std::string text) {
                                       return Message{msg::FileFilterChanged{std::move(text)}};
                                   }))
            .padding(ui::Padding(8, 12));
    return ui::container<Message>(
               ui::column<Message>({std::move(head), std::move(filter), sidebar_body(app)}))
        .width(ui::Fixed(280))
        .height(ui::Fill)
        .style(ui::theme::sidebar_style);
}

}  // namespace

// Gives an empty list without a tree. The rows point into `app.file_tree`, so a caller that keeps
// them must keep the tree too.
std::vector<FileTreeRow> file_tree_rows(const App& app) {
    std::vector<FileTreeRow> rows;
    if (!app.file_tree) return rows;
    // The filter is lowered once here, not again at each node. The root is a row itself, at depth
    // 0, and its children show only if its own path is expanded.
    collect(app.file_tree->root, 0, app, to_lower_unicode(app.file_filter), rows);
    return rows;
}

ui::Element<Message> files_sidebar_view(const App& app) {
    return ui::row<Message>({sidebar(app), file_viewer_view(app)}).width(ui::Fill).height(ui::Fill);
}

}  // namespace varnolith
