/*
 * Draws the file pane, picking its content from App's state in a fixed order: no path chosen,
 * loading, read error, editable text, and last the details of a path without text. Later cases
 * rely on the earlier ones being ruled out, above all on the path being set. A saved text in App
 * marks a file as open for editing, while the editor content holds what is typed; whether there
 * are unsaved changes decides the heading's dot and the state of the save button.
 */
#include "views/files/file_viewer.hpp"

#include <ctime>
#include <utility>
#include <vector>

#include "app/message/files.hpp"
#include "app/state/file_view_state.hpp"
#include "app/state/widget_ids.hpp"
#include "storage/project_summaries.hpp"
#include "storage/storage_error.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/byte_size.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Why a pipe or a device shows no text: reading one may wait or run on without end.
constexpr const char* special_file_reason = "Not opened: only regular files are shown as text.";

E centred(E content) {
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y();
}

// A path without a usable last component, such as the root, is shown whole, so the heading is not
// left empty.
std::string shown_name(const std::filesystem::path& path) {
    return file_name_text(path).value_or(display_path(path));
}

// Scaled from the same base of 20 as the heading text, so icon and name grow together.
E heading_icon(const ui::SvgHandle& icon, TextSize size) {
    const float side = text_size_scale(20, size);
    return ui::svg(icon).width(side).height(side).style(ui::theme::muted_icon_style);
}

E save_button(const App& app, bool modified) {
    const TextSize size = app.text_size;
    const char* label = app.file_saving ? "Saving..." : "Save";
    // Three states follow. A running save comes first and blocks the press even when there are
    // newer changes; otherwise a modified file gets the primary look and the SaveFile message; an
    // unmodified one keeps the muted look and has nothing to send.
    std::optional<Message> press;
    ui::ButtonStyleFn style = ui::theme::muted_secondary_button_style;
    if (app.file_saving) {
        style = ui::theme::disabled_button_style;
    } else if (modified) {
        style = ui::theme::primary_button_style;
        press = msg::SaveFile{};
    }
    return ui::button<Message>(scaled_text(label, 12, size))
        .padding(ui::Padding(6, 12))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E open_text_file(const App& app, const std::filesystem::path& path) {
    const TextSize size = app.text_size;
    // Asked once and used for both the dot and the button, so a marked name goes with a
    // highlighted Save unless a save is running. A changed notes.txt is headed "notes.txt •".
    const bool modified = file_has_unsaved_changes(app);
    std::string name = shown_name(path);
    if (modified) name += " \u2022";
    E head =
        ui::row<Message>({heading_icon(icons::file_page(), size),
                          scaled_text(std::move(name), 20, size).style(ui::theme::body_text_style),
                          ui::horizontal_space(), save_button(app, modified)})
            .spacing(8)
            .align_y(ui::Center);
    // The id is a fixed one shared through widget_ids, so it stays the same whichever file is
    // open.
    E editor = ui::text_editor<Message>(app.file_editor)
                   .size(text_size_scale(13, size))
                   .padding(12)
                   .height(ui::Fill)
                   .style(ui::theme::note_input_style)
                   .id(std::string(ids::file_editor))
                   .on_action([](ui::EditorAction action) {
                       return Message{msg::FileEditorEdited{std::move(action)}};
                   });
    return ui::column<Message>(
               {std::move(head),
                scaled_text(display_path(path), 12, size).style(ui::theme::muted_text_style),
                std::move(editor)})
        .spacing(8)
        .padding(16)
        .height(ui::Fill);
}

E detail_line(const char* label, std::string value, TextSize size) {
    return ui::row<Message>(
               {scaled_text(label, 14, size).style(ui::theme::muted_text_style),
                scaled_text(std::move(value), 14, size).style(ui::theme::body_text_style)})
        .spacing(8);
}

E path_details(const App& app, const std::filesystem::path& path) {
    const TextSize size = app.text_size;
    // A default value stands in while no details are there, so the code below needs no further
    // check for their absence.
    const FileDetails details = app.file_details.value_or(FileDetails{});
    const bool special = !details.special_kind.empty();
    // Only the first line depends on the kind of path: a size for a regular file, a type for a
    // special one, and for the rest a count of entries as for a folder.
    E first = [&]() -> E {
        if (details.is_regular) return detail_line("Size:", byte_size_text(details.size), size);
        if (special) return detail_line("Type:", details.special_kind, size);
        // Counts the direct children in the tree that App already holds and does not go to the
        // disk. Without a tree, or for a path that is not in it, the line reads "0 items".
        const FileNode* node = app.file_tree ? find_file_node(app.file_tree->root, path) : nullptr;
        const std::size_t count = node ? node->children.size() : 0;
        return detail_line("Contents:", std::to_string(count) + " items", size);
    }();
    const bool file_icon = details.is_regular || special;
    E head = ui::row<Message>(
                 {heading_icon(file_icon ? icons::file_page() : icons::folder_closed(), size),
                  scaled_text(shown_name(path), 20, size).style(ui::theme::body_text_style)})
                 .spacing(8);
    std::vector<E> rows;
    rows.push_back(std::move(first));
    rows.push_back(detail_line("Modified:", local_minute_text(details.modified), size));
    if (special)
        rows.push_back(
            scaled_text(special_file_reason, 14, size).style(ui::theme::muted_text_style));
    E lines = ui::container<Message>(ui::column<Message>(std::move(rows)).spacing(8))
                  .padding(ui::Padding(16, 0));
    return ui::column<Message>(
               {std::move(head),
                scaled_text(display_path(path), 12, size).style(ui::theme::muted_text_style),
                std::move(lines)})
        .spacing(8)
        .padding(20);
}

// Each test returns, so the order is the precedence. Both uses of `*app.open_file_path` at the end
// are valid only because the first test has sent away an empty one.
E pane_content(const App& app) {
    const TextSize size = app.text_size;
    if (!app.open_file_path) {
        const float side = 48;
        return centred(ui::column<Message>({ui::svg(icons::folder_open())
                                                .width(side)
                                                .height(side)
                                                .style(ui::theme::faint_icon_style),
                                            scaled_text("Select a file to view details", 14, size)
                                                .style(ui::theme::faint_text_style)})
                           .spacing(16)
                           .align_x(ui::Center));
    }
    // Must come before the error and text cases, so that anything left from an earlier file stays
    // hidden during a load.
    if (app.file_loading)
        return centred(scaled_text("Loading file...", 14, size).style(ui::theme::faint_text_style));
    if (app.file_read_error)
        return centred(
            ui::column<Message>(
                {scaled_text("Failed to load file", 14, size).style(ui::theme::body_text_style),
                 scaled_text(*app.file_read_error, 12, size).style(ui::theme::danger_text_style)})
                .spacing(8));
    // Tests whether a text is present, not whether it has any length, so an empty file still opens
    // in the editor.
    if (app.file_saved_text) return open_text_file(app, *app.open_file_path);
    return path_details(app, *app.open_file_path);
}

}  // namespace

std::string local_minute_text(const std::optional<Timestamp>& when) {
    if (!when) return "Unknown";
    // The time is shown to the minute, so the nanoseconds are left out.
    const std::time_t seconds = std::time_t(when->seconds);
    std::tm local{};
    // Fills the caller's own struct instead of the static one that localtime shares between calls.
    // It returns null when the time cannot be expressed, for instance when the year does not fit.
    if (!::localtime_r(&seconds, &local)) return "Unknown";
    char text[32];
    // A return of 0 means the text did not fit and the buffer must not be read. A four-digit year
    // needs 16 characters and the terminator, as in "2024-03-09 07:05", well within 32.
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) return "Unknown";
    return text;
}

ui::Element<Message> file_viewer_view(const App& app) {
    return ui::container<Message>(pane_content(app))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
