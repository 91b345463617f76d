/*
 * Draws the notes view: a sidebar with header, filter field and folder tree, and the note pane
 * beside it. The tree is flattened into a list of visible rows, which are drawn either lazily for
 * the sidebar or all at once for note_tree_rows. The lazy list places rows by a computed height,
 * so that height and the drawn row must agree. A drag starts on a row's handle, folders and the
 * root row report the pointer entering and leaving, and a release sends the drop. Filter, expanded
 * folders and drag state live in App and are only read here.
 */
#include "views/notes/notes_view.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/message/notes.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/one_line_text.hpp"
#include "views/components/scaled_text.hpp"
#include "views/notes/note_pane_view.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using E = ui::Element<Message>;

constexpr float sidebar_width = 280;
// Used both by the row's button and by row_height, which keeps the drawn and the computed height
// in step.
constexpr float row_padding = 4;
constexpr float entry_icon_size = 14;

// One visible row of the tree with what its look depends on, worked out once per pass so the
// lazy column can build it later without the state.
struct NoteRow {
    // Points into the tree without owning it, so a row is valid only as long as that tree.
    const NoteNode* node = nullptr;
    // Levels of indentation; entries directly under the root have 0.
    int depth = 0;
    bool expanded = false;
    bool open = false;
    bool dragged = false;
    bool drop_target = false;
};

struct NoteRows {
    std::shared_ptr<const NoteNode> tree;  // keeps the rows' nodes alive
    std::vector<NoteRow> rows;
    TextSize text_size = TextSize::Medium;
    // True while any entry is dragged, not just one of these rows. Folders take drops only then.
    bool dragging = false;
};

// Lowers only the name. The filter must arrive lowered, which spares doing it again for each node.
bool contains_lowered(std::string_view name, std::string_view lowered_filter) {
    return to_lower_unicode(name).find(lowered_filter) != std::string::npos;
}

// A folder also matches through anything beneath it, at any depth and whether expanded or not, so
// the folders leading to a match stay visible.
bool matches_lowered(const NoteNode& node, std::string_view lowered_filter) {
    if (lowered_filter.empty() || contains_lowered(node.name, lowered_filter)) return true;
    return std::any_of(node.children.begin(), node.children.end(), [&](const NoteNode& child) {
        return matches_lowered(child, lowered_filter);
    });
}

// Appends the node and then, if it is expanded, its subtree, so a folder's contents directly
// follow it in tree order.
void collect_rows(const NoteNode& node, int depth, const NoteTreeContext& context,
                  const std::string& lowered_filter, std::vector<NoteRow>& out) {
    if (!matches_lowered(node, lowered_filter)) return;
    // A context without a set of expanded folders shows all of them closed. The filter opens
    // nothing either: a match inside a closed folder shows only as that folder.
    const bool expanded = node.is_dir && context.expanded && context.expanded->contains(node.path);
    // The paths from the context may be unset; an empty optional equals no path, so these flags
    // are then false.
    out.push_back(NoteRow{.node = &node,
                          .depth = depth,
                          .expanded = expanded,
                          .open = context.open_note == node.path,
                          .dragged = context.dragged == node.path,
                          .drop_target = context.drop_target == node.path});
    if (!expanded) return;
    for (const NoteNode& child : node.children)
        collect_rows(child, depth + 1, context, lowered_filter, out);
}

// The root gets no row of its own. Its children start at depth 0, and the filter is lowered once
// for the whole walk.
std::vector<NoteRow> visible_rows(const NoteNode& root, const NoteTreeContext& context) {
    const std::string lowered = to_lower_unicode(context.filter);
    std::vector<NoteRow> rows;
    for (const NoteNode& child : root.children) collect_rows(child, 0, context, lowered, rows);
    return rows;
}

// The taller of icon and text line, plus the padding above and below. A text line of 18 gives 18 +
// 2 * 4 = 26; one lower than the icon gives 14 + 8 = 22.
float row_height(TextSize size) {
    const float text = text_size_scale(12, size) * text_line_height;
    return std::max(entry_icon_size, text) + 2 * row_padding;
}

E icon(const ui::SvgHandle& handle, float size, ui::SvgStyleFn style) {
    return ui::svg(handle).width(size).height(size).style(std::move(style));
}

const ui::SvgHandle& entry_icon(const NoteRow& row) {
    if (!row.node->is_dir) return icons::note();
    // A linked folder keeps the closed icon even when its path is among the expanded ones.
    return row.expanded && !row.node->link_target ? icons::folder_open() : icons::folder();
}

// A linked folder is listed, never entered: no arrow, and where it leads, muted.
bool opens(const NoteNode& node) { return node.is_dir && !node.link_target; }

// Dragging starts on the handle; a release there ends the drag like one over a folder.
E drag_handle(const NoteRow& row) {
    return ui::mouse_area<Message>(
               icon(icons::grip(), 12, ui::theme::selected_tree_icon_style(row.dragged)))
        .on_press(msg::NoteDragStart{row.node->path})
        .on_release(msg::NoteDrop{});
}

E tree_row(const NoteRow& row, TextSize size, bool dragging) {
    const NoteNode& node = *row.node;
    // Entries without an arrow get a space of the same width, so names at one depth line up.
    E chevron = opens(node) ? icon(row.expanded ? icons::chevron_down() : icons::chevron_right(),
                                   14, ui::theme::faint_icon_style)
                            : E(ui::space(ui::Fixed(14), ui::Shrink));
    std::vector<E> texts{drag_handle(row), std::move(chevron),
                         icon(entry_icon(row), entry_icon_size, ui::theme::muted_icon_style),
                         one_line(node.name, text_size_scale(12, size))};
    // A link shows its target after the name, cut short with an ellipsis when it does not fit.
    if (node.link_target)
        texts.push_back(one_line("→ " + *node.link_target, text_size_scale(12, size))
                            .style(ui::theme::faint_text_style)
                            .wrapping(ui::Wrapping::Ellipsis));
    E content = ui::row<Message>(std::move(texts)).spacing(4).align_y(ui::Center);
    Message press =
        node.is_dir ? Message{msg::ToggleNoteFolder{node.path}} : Message{msg::OpenNote{node.path}};
    std::vector<E> parts;
    // 16 per level, so depth 2 starts at 32. The indent lies outside the button and is neither
    // highlighted nor pressable.
    parts.push_back(ui::space(ui::Fixed(16.0f * static_cast<float>(row.depth)), ui::Shrink));
    parts.push_back(ui::button<Message>(std::move(content))
                        .padding(row_padding)
                        .width(ui::Fill)
                        .style(ui::theme::note_row_style(row.drop_target, row.dragged, row.open))
                        .on_press(std::move(press)));
    // A separate button beside the row's own, so opening the folder's dialog does not also toggle
    // the folder.
    if (node.is_dir)
        parts.push_back(ui::button<Message>(icon(icons::gear(), 12, ui::theme::muted_icon_style))
                            .padding(ui::Padding(4, 2))
                            .style(ui::theme::icon_hover_button_style)
                            .on_press(msg::OpenFolderDialog{node.path}));
    // Fixed to the height the lazy column is told for this row; a different one would put the rows
    // out of place.
    E line = ui::row<Message>(std::move(parts))
                 .spacing(2)
                 .align_y(ui::Center)
                 .width(ui::Fill)
                 .height(ui::Fixed(row_height(size)));
    // Files, linked folders and the dragged folder itself take no drop, so they get no mouse area.
    if (!dragging || !opens(node) || row.dragged) return line;
    // Entering and leaving are only reported. The highlight comes from the drop target in the
    // state, by way of the row's flag.
    return ui::mouse_area<Message>(std::move(line))
        .on_enter(msg::NoteDragOver{node.path})
        .on_exit(msg::NoteDragLeave{})
        .on_release(msg::NoteDrop{});
}

E header_button(const ui::SvgHandle& handle, Message press) {
    return ui::button<Message>(icon(handle, 14, ui::theme::text_icon_style))
        .padding(ui::Padding(4, 8))
        .style(ui::theme::icon_hover_button_style)
        .on_press(std::move(press));
}

E sidebar_header(TextSize size) {
    return ui::row<Message>({scaled_text("Notes", 16, size).style(ui::theme::body_text_style),
                             ui::horizontal_space(),
                             header_button(icons::folder(), msg::OpenNewFolderDialog{std::nullopt}),
                             header_button(icons::plus(), msg::OpenNewNoteDialog{std::nullopt}),
                             header_button(icons::refresh(), msg::RefreshNotes{})})
        .padding(12)
        .spacing(4)
        .align_y(ui::Center);
}

// The root row with the space after it; its place is kept while nothing is dragged, so the rows
// below stay where the drag started.
float root_row_height(TextSize size) {
    // The 12 is the row's padding of 6 above and below, the 4 the space after it. With a text line
    // of 18 this gives 34. It must follow any change to root_row's layout.
    return std::max(14.0f, text_size_scale(12, size) * text_line_height) + 12 + 4;
}

// Shown only while something is dragged: dropping on it moves the entry to the top level.
E root_row(const fs::path& root, bool is_target, TextSize size) {
    E body = ui::container<Message>(
                 ui::row<Message>(
                     {icon(icons::folder(), 14, ui::theme::faint_icon_style),
                      scaled_text("Notes (root)", 12, size).style(ui::theme::faint_text_style)})
                     .spacing(6)
                     .align_y(ui::Center))
                 .padding(ui::Padding(6, 12))
                 .width(ui::Fill)
                 .style(ui::theme::note_drop_style(is_target));
    // The space below is outside the mouse area, so it belongs to the row's height but not to the
    // drop target.
    return ui::column<Message>({ui::mouse_area<Message>(std::move(body))
                                    .on_enter(msg::NoteDragOver{root})
                                    .on_exit(msg::NoteDragLeave{})
                                    .on_release(msg::NoteDrop{}),
                                ui::space(ui::Shrink, ui::Fixed(4))})
        .height(ui::Fixed(root_row_height(size)));
}

// Needs a loaded tree, as it dereferences the pointer; sidebar_content checks that before calling.
E tree_list(const App& app) {
    auto rows = std::make_shared<NoteRows>();
    rows->tree = app.notes_tree;
    rows->text_size = app.text_size;
    rows->dragging = app.dragged_note.has_value();
    rows->rows = visible_rows(*app.notes_tree, note_tree_context(app));
    const std::size_t count = rows->rows.size();
    const float height = row_height(app.text_size);
    // Read-only from here on. The column's callback holds a share of the rows and, through them,
    // of the tree, so it can build a row after this function has returned.
    std::shared_ptr<const NoteRows> shared = std::move(rows);
    // Every row has the same height, so the column can be given it without building the row.
    E list = ui::scrollable<Message>(ui::lazy_column<Message>(
                                         count, [height](std::size_t) { return height; },
                                         [shared](std::size_t i) {
                                             return tree_row(shared->rows[i], shared->text_size,
                                                             shared->dragging);
                                         }))
                 .height(ui::Fill);
    // The placeholder has exactly the root row's height, so starting a drag does not move the list
    // under the pointer.
    E root = app.dragged_note
                 ? root_row(app.notes_tree->path, app.note_drop_target == app.notes_tree->path,
                            app.text_size)
                 : E(ui::space(ui::Fill, ui::Fixed(root_row_height(app.text_size))));
    return ui::column<Message>({std::move(root), std::move(list)}).height(ui::Fill);
}

E message_lines(std::vector<E> lines) {
    return ui::container<Message>(ui::column<Message>(std::move(lines)).spacing(8)).padding(12);
}

// The order of the checks decides what shows: loading and errors come before the tree, so a tree
// still held in the state is hidden during a reload or after a failure.
E sidebar_content(const App& app) {
    const TextSize size = app.text_size;
    auto line = [size](std::string text) {
        return scaled_text(std::move(text), 12, size).style(ui::theme::faint_text_style);
    };
    if (app.notes_loading) return message_lines({line("Loading...")});
    if (app.notes_error)
        return message_lines(
            {scaled_text(*app.notes_error, 12, size).style(ui::theme::danger_text_style)});
    if (app.notes_tree) {
        // Looks at the unfiltered tree. A filter that matches nothing therefore gives an empty
        // list, not the hint to create a note.
        if (!app.notes_tree->children.empty()) return tree_list(app);
        return message_lines({scaled_text("No notes yet.", 12, size),
                              scaled_text("Click the + button to create a note.", 12, size)});
    }
    if (!app.project)
        return message_lines({line("No project loaded."), line("Open a project to view notes.")});
    // A project is open but there is neither a tree nor an error, and no load is marked as
    // running.
    return message_lines({line("Loading notes...")});
}

// The field displays notes_filter from the state; new text leaves as a message and is not kept
// here.
E filter_field(const App& app) {
    return ui::text_input<Message>("Filter notes...", app.notes_filter)
        .size(text_size_scale(12, app.text_size))
        .padding(8)
        .style(ui::theme::sidebar_filter_input_style)
        .on_input(
            [](std::string text) { return Message{msg::NotesFilterChanged{std::move(text)}}; });
}

}  // namespace

// Holds a pointer to App's set of expanded folders, so the context must not outlive the App it
// came from.
NoteTreeContext note_tree_context(const App& app) {
    return NoteTreeContext{.expanded = &app.expanded_note_folders,
                           .open_note = app.open_note_path,
                           .filter = app.notes_filter,
                           .text_size = app.text_size,
                           .dragged = app.dragged_note,
                           .drop_target = app.note_drop_target};
}

// For callers with a filter as typed: it is lowered here before the walk. An empty filter matches
// every node.
bool note_node_matches(const NoteNode& node, std::string_view filter) {
    return matches_lowered(node, to_lower_unicode(filter));
}

std::vector<ui::Element<Message>> note_tree_rows(const NoteNode& node, int depth,
                                                 const NoteTreeContext& context, bool root) {
    std::vector<NoteRow> rows;
    // As a root, the node has no row, its children start at 0 and the depth argument is ignored.
    // Otherwise the node itself comes first, at the given depth.
    if (root) {
        rows = visible_rows(node, context);
    } else {
        collect_rows(node, depth, context, to_lower_unicode(context.filter), rows);
    }
    std::vector<E> out;
    // Builds all visible rows at once, unlike the sidebar's lazy list, so the cost grows with
    // their number.
    out.reserve(rows.size());
    for (const NoteRow& row : rows)
        out.push_back(tree_row(row, context.text_size, context.dragged.has_value()));
    return out;
}

// Despite the name it returns the whole view: the sidebar at its fixed width of 280, and the note
// pane in the rest.
ui::Element<Message> notes_sidebar_view(const App& app) {
    E sidebar =
        ui::container<Message>(ui::column<Message>({sidebar_header(app.text_size),
                                                    filter_field(app), sidebar_content(app)})
                                   .height(ui::Fill))
            .width(ui::Fixed(sidebar_width))
            .height(ui::Fill)
            .style(ui::theme::sidebar_style);
    return ui::row<Message>({std::move(sidebar), note_pane_view(app)})
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace varnolith
