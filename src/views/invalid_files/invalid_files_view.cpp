/*
 * Builds the dialog for item files with YAML errors as a backdrop with one card centred over it.
 * Whether editor.open_path is set decides what the card holds: the list of files with their
 * errors, or the text editor for the one open file. Nothing here changes state: the view is built
 * afresh from the files and the editor state, and each button sends a message whose effect shows
 * at the next build. Text sizes are scaled once at the top and handed down, because the list's
 * height limit is worked out from the same sizes the texts are drawn with.
 */
#include "views/invalid_files/invalid_files_view.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "app/message/invalid_files.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "ui/theme/theme.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

// Black, as on the strong background it was chosen for; black on the dark card could not be
// read, so the dark theme takes the card's own text colour.
ui::TextStyle footer_text_style(const ui::Theme& theme) {
    // The footer passes this function itself as its style, so the choice follows the theme it is
    // called with and is not fixed when the view is built.
    return theme.kind == ui::ThemeKind::Dark
               ? ui::theme::toolkit_text_style(theme)
               : ui::theme::toolkit_strong_background_text_style(theme);
}

using El = ui::Element<Message>;

// Measured in bytes of the error alone; the item type and the dash put before it do not count.
constexpr std::size_t short_error_bytes = 60;
// Three less than short_error_bytes, which leaves room for the "..." so that a cut error is no
// longer than the longest one shown whole.
constexpr std::size_t cut_error_bytes = 57;
constexpr float card_width = 800;
constexpr float card_max_height = 600;
// Height of a text line as a multiple of its size. It is used just for the sum in list_max_height
// and is not set on the texts, so that sum holds as long as they are laid out at this ratio.
constexpr float line_height = 1.3f;

// The dialog's three text sizes after scaling by the user's setting; list_max_height relies on
// these being the sizes the title bar and the footer use.
struct Sizes {
    float title, body, small;
    explicit Sizes(TextSize t)
        : title(text_size_scale(20, t)),
          body(text_size_scale(14, t)),
          small(text_size_scale(12, t)) {}
};

// The error as the list shows it: whole when short or expanded, else cut before byte 57 at a
// character boundary. `switch_label` is absent when the error is short.
struct ErrorLine {
    std::string text;
    std::optional<const char*> switch_label;
};

// An error of 60 bytes is returned whole with no switch, even if its path is marked as expanded.
// One of 61 bytes is cut to at most 57 and gets "...", so 60 at most; it may be shorter, since the
// cut does not split a multi-byte character.
ErrorLine error_line(const InvalidItemFile& file, bool expanded) {
    const std::string& error = file.error;
    const std::string lead = file.item_type + " - ";
    if (error.size() <= short_error_bytes) return {lead + error, std::nullopt};
    if (expanded) return {lead + error, "Show less"};
    return {lead + std::string(cut_at_char_start(error, cut_error_bytes)) + "...", "Show more"};
}

// The caller sets the text size, so the close button, which needs the body size, is built
// separately in the same style.
El small_button(std::string label, float size, Message message) {
    return ui::button<Message>(ui::text(std::move(label)).size(size))
        .padding(ui::Padding(4, 8))
        .style(ui::theme::toolkit_default_button_style)
        .on_press(std::move(message));
}

// One row of the list: name and error on the left, taking the spare width, and the three actions
// on the right at their own width. All messages carry the file's path, which is what identifies a
// file here, as the expanded set is keyed by it too.
El file_card(const InvalidItemFile& file, bool expanded, const Sizes& s) {
    ErrorLine line = error_line(file, expanded);
    // A shown-in-full error wraps: it takes what the switch leaves rather than squeezing it.
    const bool wraps = expanded && line.switch_label;
    auto error_row = ui::row<Message>({ui::text(std::move(line.text))
                                           .size(s.small)
                                           .width(wraps ? ui::Fill : ui::Shrink)
                                           .style(ui::theme::toolkit_danger_text_style)})
                         .spacing(8)
                         .align_y(ui::Center);
    // The text was moved out of the line above, but the label is a separate member and can still
    // be read. The same message is sent for "Show more" and "Show less"; the new state comes back
    // through expanded_paths.
    if (line.switch_label)
        error_row.push(ui::button<Message>(ui::text(*line.switch_label).size(s.small))
                           .padding(ui::Padding(2, 6))
                           .style(ui::theme::toolkit_link_button_style)
                           .on_press(msg::InvalidFileSelected{file.path}));
    auto info = ui::column<Message>({ui::text(invalid_file_display_name(file.path))
                                         .size(s.body)
                                         .style(ui::theme::toolkit_text_style),
                                     std::move(error_row)})
                    .spacing(2)
                    .width(ui::Fill);
    auto remove = ui::button<Message>(ui::text("Delete").size(s.small))
                      .padding(ui::Padding(4, 8))
                      .style(ui::theme::danger_fill_button_style)
                      .on_press(msg::DeleteInvalidFileRequested{file.path});
    auto actions =
        ui::row<Message>({small_button("Edit", s.small, msg::EditInvalidFile{file.path}),
                          small_button("Archive", s.small, msg::ArchiveInvalidFile{file.path}),
                          std::move(remove)})
            .spacing(8);
    return ui::container<Message>(ui::row<Message>({std::move(info), std::move(actions)})
                                      .spacing(16)
                                      .padding(ui::Padding(8, 0))
                                      .align_y(ui::Center))
        .width(ui::Fill)
        .style(ui::theme::bare_rounded_style);
}

// The title bar and the footer are one text line each and fixed padding, so what is left of
// the card's height for the list is known before layout; bounding the list by it keeps the
// footer in view however many files there are.
float list_max_height(const Sizes& s) {
    // 32 is the title bar's vertical padding, 16 above and below. The bar is as tall as the taller
    // of the title and the close button, whose text has 4 of padding above and below, hence the 8.
    // With sizes 20 and 14 that is max(26, 26.2), so 58.2 in all.
    const float title_bar = 32 + std::max(s.title * line_height, s.body * line_height + 8);
    // 24 is the footer's padding of 12 above and below. With a size of 12 the footer is 39.6 high,
    // which leaves 600 - 58.2 - 39.6 = 502.2 for the list. Changing the paddings or the texts in
    // card means changing these sums as well.
    const float footer = 24 + s.small * line_height;
    return card_max_height - title_bar - footer;
}

El file_list(const std::vector<InvalidItemFile>& files, const InvalidFileEditor& editor,
             const Sizes& s) {
    // With no files a centred notice stands in for the list, with 40 of space above and below it
    // so that the card does not shrink to its bars.
    if (files.empty())
        return ui::container<Message>(
                   ui::column<Message>({ui::space(ui::Shrink, 40),
                                        ui::text("No invalid files found.").size(s.body),
                                        ui::space(ui::Shrink, 40)})
                       .align_x(ui::Center))
            .width(ui::Fill)
            .center_x()
            .padding(ui::Padding(0, 20));
    std::vector<El> cards;
    cards.reserve(files.size());
    for (const InvalidItemFile& f : files)
        cards.push_back(file_card(f, editor.expanded_paths.contains(f.path), s));
    // The limit is a maximum, so a short list keeps its own height and the card stays small; a
    // longer one scrolls inside it.
    return ui::scrollable<Message>(
               ui::column<Message>(std::move(cards)).spacing(8).padding(ui::Padding(0, 20)))
        .vertical_scrollbar(ui::Scrollbar{.width = 10, .scroller_width = 10})
        .width(ui::Fill)
        .max_height(list_max_height(s));
}

// Takes the place of the list while a file is open. The path serves for the heading alone; the
// text comes from editor.content, and the back and save messages name no file.
El file_editor(const std::filesystem::path& path, const InvalidFileEditor& editor, const Sizes& s) {
    auto back = ui::row<Message>({small_button("< Back", s.small, msg::CancelInvalidFileEdit{}),
                                  ui::text(invalid_file_display_name(path))
                                      .size(s.body)
                                      .style(ui::theme::toolkit_text_style)})
                    .spacing(12)
                    .padding(ui::Padding(0, 20))
                    .align_y(ui::Center);
    // The height is fixed, so a long file scrolls inside the editor and the save button below
    // stays in view. Edits are passed on as actions to be applied to editor.content elsewhere, as
    // the view holds the content by const reference.
    auto text = ui::text_editor<Message>(editor.content)
                    .height(350)
                    .padding(5)
                    .on_action([](ui::EditorAction a) { return msg::InvalidFileEdited{a}; });
    auto save = ui::button<Message>(ui::text("Save & Reload").size(s.body))
                    .padding(ui::Padding(8, 16))
                    .style(ui::theme::toolkit_default_button_style)
                    .on_press(msg::SaveInvalidFile{});
    return ui::column<Message>(
               {std::move(back),
                ui::container<Message>(std::move(text)).padding(ui::Padding(8, 20)),
                ui::container<Message>(ui::row<Message>({ui::horizontal_space(), std::move(save)}))
                    .padding(ui::Padding(8, 20))})
        .spacing(8);
}

El card(const std::vector<InvalidItemFile>& files, const InvalidFileEditor& editor,
        const Sizes& s) {
    // The title, the footer and the body all follow this one flag, so they cannot disagree about
    // which mode the card is in.
    const bool editing = editor.open_path.has_value();
    auto close = ui::button<Message>(ui::text("x").size(s.body))
                     .padding(ui::Padding(4, 8))
                     .style(ui::theme::toolkit_default_button_style)
                     .on_press(msg::CloseInvalidFiles{});
    auto title_bar =
        ui::row<Message>({ui::text(editing ? "Edit Invalid File" : "Invalid Files Detected")
                              .size(s.title)
                              .style(ui::theme::toolkit_text_style),
                          ui::horizontal_space(), std::move(close)})
            .padding(ui::Padding(16, 20))
            .align_y(ui::Center);
    auto footer = ui::container<Message>(
                      ui::text(editing ? "Fix the YAML syntax errors and save to reload the item."
                                       : "These files contain YAML syntax errors. Edit to fix, "
                                         "archive to move aside, or delete.")
                          .size(s.small)
                          .style(footer_text_style))
                      .padding(ui::Padding(12, 20));
    // Dereferencing open_path is sound because this branch is taken just when it has a value.
    El body = editing ? file_editor(*editor.open_path, editor, s) : file_list(files, editor, s);
    return ui::container<Message>(
               ui::column<Message>({std::move(title_bar), std::move(body), std::move(footer)}))
        .width(card_width)
        .max_height(card_max_height)
        .style(ui::theme::modal_card_style);
}

}  // namespace

ui::Element<Message> invalid_files_view(const std::vector<InvalidItemFile>& files,
                                        const InvalidFileEditor& editor, TextSize text_size) {
    const Sizes s(text_size);
    // An empty container filling the whole window gives the button its area and its dimming; the
    // zero padding and the bare style keep the button from adding an edge of its own.
    auto backdrop = ui::button<Message>(ui::container<Message>(ui::space(ui::Fill, ui::Fill))
                                            .width(ui::Fill)
                                            .height(ui::Fill)
                                            .style(ui::theme::modal_backdrop_style))
                        .padding(0)
                        .width(ui::Fill)
                        .height(ui::Fill)
                        .style(ui::theme::bare_button_style)
                        .on_press(msg::CloseInvalidFiles{});
    // The card is not the backdrop's content: a stray press on it would close the dialog and
    // lose the text being edited.
    return centred_over<Message>(std::move(backdrop), card(files, editor, s));
}

}  // namespace varnolith
