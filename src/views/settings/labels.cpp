/*
 * Draws the project and global label dialogs with one set of section builders. Each dialog starts
 * as a LabelDialog filled from App with the form, the title and the messages to send, and
 * label_column then stacks head, body and foot from it. The sections read the form and hand edits
 * back as messages. For a new project label, filling the struct also tests the id made from the
 * name, and both the name section and the Save button heed the result.
 */
#include "views/settings/labels.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "app/state/label_usage.hpp"
#include "app/state/list_records.hpp"
#include "models/text_helpers.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/dialog_frame.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// What differs between the two dialogs.
struct LabelDialog {
    // Refers into App instead of copying, so a LabelDialog must not outlive the App it was made
    // from; the same holds for the next member.
    const LabelForm& form;
    const std::optional<std::string>& editing;
    std::string title;
    // Gates the description field and the usage note, which the global dialog does not show.
    bool project;
    std::function<Message(std::string)> name_changed;
    std::function<Message(std::string)> colour_changed;
    Message close;
    Message save;
    // Takes the id of the edited label; foot calls it only while there is one.
    std::function<Message(std::string)> remove;
    std::size_t used_by = 0;                  // items carrying the edited label
    std::optional<std::string> name_taken{};  // why a new label's id cannot be had
    bool id_free = true;
};

// Selection compares text, not colours: with E06C75 typed without its hash, the preview shows the
// first swatch's colour but no swatch is marked. A press sends the table entry itself, hash
// included, so the comparison succeeds once the form holds that text.
E swatch(std::string_view colour_text, const LabelDialog& dialog, TextSize size) {
    const ui::Color colour = labels_hex_colour(colour_text);
    const bool selected = dialog.form.colour == colour_text;
    // An unmarked swatch holds an empty element; its 32 by 32 size comes from the container, not
    // from the mark.
    E mark = ui::space(ui::Fixed(0), ui::Fixed(0));
    if (selected) mark = scaled_text("*", 12, size).style(ui::theme::contrast_text_style(colour));
    auto square = ui::container<Message>(std::move(mark))
                      .width(ui::Fixed(32))
                      .height(ui::Fixed(32))
                      .center_x()
                      .center_y()
                      .style(ui::theme::swatch_style(colour, selected));
    return ui::button<Message>(std::move(square))
        .padding(0)
        .style(ui::theme::bare_button_style)
        .on_press(dialog.colour_changed(std::string(colour_text)));
}

E swatch_grid(const LabelDialog& dialog, TextSize size) {
    std::vector<E> rows;
    // Steps through the table in sixes: twelve entries give the starts 0 and 6. The inner loop
    // reads six entries without testing for the end, so the table's length must stay a multiple of
    // 6.
    for (std::size_t start = 0; start < label_swatches.size(); start += 6) {
        std::vector<E> row;
        for (std::size_t i = start; i < start + 6; ++i)
            row.push_back(swatch(label_swatches[i], dialog, size));
        rows.push_back(ui::row<Message>(std::move(row)).spacing(8));
    }
    return ui::column<Message>(std::move(rows)).spacing(8);
}

E colour_section(const LabelDialog& dialog, TextSize size) {
    // The preview parses the form's text on each build, so an incomplete entry such as #E06 shows
    // the grey fallback until six digits are present.
    auto preview =
        ui::container<Message>(ui::space(ui::Fixed(0), ui::Fixed(0)))
            .width(ui::Fixed(24))
            .height(ui::Fixed(24))
            .style(ui::theme::swatch_outline_style(labels_hex_colour(dialog.form.colour)));
    // The field and the swatches report through the same colour_changed function and read the same
    // form value, so a picked swatch shows up as text here and typed text can mark a swatch.
    E custom = ui::row<Message>({scaled_text("Custom hex:", 13, size),
                                 ui::text_input<Message>("#RRGGBB", dialog.form.colour)
                                     .size(text_size_scale(13, size))
                                     .padding(8)
                                     .width(ui::Fixed(100))
                                     .on_input(dialog.colour_changed),
                                 std::move(preview)})
                   .spacing(8)
                   .align_y(ui::Center);
    std::vector<E> parts{scaled_text("Colour", 13, size), swatch_grid(dialog, size),
                         std::move(custom)};
    // Only blank text gets a message here; whether Save is offered is settled by
    // label_form_is_valid in foot.
    if (trim_unicode(dialog.form.colour).empty())
        parts.push_back(field_error("Colour is required", size));
    return ui::column<Message>(std::move(parts)).spacing(8);
}

E name_section(const LabelDialog& dialog, TextSize size) {
    std::vector<E> parts{scaled_text("Name", 13, size),
                         ui::text_input<Message>("Enter label name...", dialog.form.name)
                             .size(text_size_scale(14, size))
                             .padding(10)
                             .on_input(dialog.name_changed)};
    // The blank check comes first, so at most one error is shown and a missing name takes
    // precedence over a taken one.
    if (trim_unicode(dialog.form.name).empty())
        parts.push_back(field_error("Name is required", size));
    else if (dialog.name_taken)
        parts.push_back(field_error(*dialog.name_taken, size));
    return ui::column<Message>(std::move(parts)).spacing(4);
}

// Names the project message directly instead of taking it from a LabelDialog, so it fits the
// project dialog alone; label_column tests for that before calling.
E description_section(const LabelForm& form, TextSize size) {
    return ui::column<Message>(
               {ui::row<Message>(
                    {scaled_text("Description", 13, size),
                     scaled_text("(optional)", 12, size).style(ui::theme::hint_text_style)})
                    .spacing(6),
                ui::text_input<Message>("When to use this label...", form.description)
                    .size(text_size_scale(14, size))
                    .padding(10)
                    .on_input([](std::string text) {
                        return Message{msg::ProjectLabelDescriptionChanged{std::move(text)}};
                    })})
        .spacing(6);
}

E foot(const LabelDialog& dialog, TextSize size) {
    std::optional<Message> remove;
    std::optional<E> usage;
    // A new label has no id to delete, so the delete message and the usage note are made only
    // while editing. The note also needs a project dialog and a count above 0.
    if (dialog.editing) {
        remove = dialog.remove(*dialog.editing);
        if (dialog.project && dialog.used_by > 0)
            usage = scaled_text("Used by " + std::to_string(dialog.used_by) + " item(s)", 12, size)
                        .style(ui::theme::caution_text_style);
    }
    std::optional<Message> save;
    // Save stays empty unless all three conditions hold. While editing, and in the global dialog,
    // name_taken and id_free keep their defaults, so the form check decides alone.
    if (label_form_is_valid(dialog.form) && !dialog.name_taken && dialog.id_free)
        save = dialog.save;
    return form_dialog_foot(std::move(remove), std::move(usage), dialog.close, std::move(save),
                            size);
}

// The foot is a sibling of the scrolling body, so its buttons stay in place however long the
// sections grow.
E label_column(const LabelDialog& dialog, TextSize size) {
    std::vector<E> sections{name_section(dialog, size), colour_section(dialog, size)};
    if (dialog.project) sections.push_back(description_section(dialog.form, size));
    return ui::column<Message>({dialog_head(dialog.title, "×", dialog.close, size),
                                scrolling_body(std::move(sections)), foot(dialog, size)});
}

// The last three members are left at their defaults here and set below only where they apply. The
// initialisers must keep the struct's declaration order, as C++ requires.
LabelDialog project_dialog(const App& app) {
    LabelDialog dialog{
        .form = app.label_form,
        .editing = app.editing_label_id,
        .title = app.editing_label_id ? "Edit Label" : "New Label",
        .project = true,
        .name_changed = [](std::string s) { return Message{msg::ProjectLabelNameChanged{s}}; },
        .colour_changed = [](std::string s) { return Message{msg::ProjectLabelColourChanged{s}}; },
        .close = msg::CloseProjectLabelModal{},
        .save = msg::SaveProjectLabel{},
        .remove = [](std::string id) { return Message{msg::DeleteProjectLabelRequested{id}}; }};
    // Editing counts the items that carry the label and skips the id test, so a label's own
    // existing id is not reported as a clash.
    if (app.editing_label_id) {
        const std::string& id = *app.editing_label_id;
        dialog.used_by = items_labelled(app, id);
    } else {
        // Items refer to labels by the id made from the name: it must be new and not empty.
        const std::string id = label_id_from_name(app.label_form.name);
        // An empty id is caught before the lookup and clears only id_free, which turns Save off
        // without adding a name error of its own.
        if (id.empty())
            dialog.id_free = false;
        else if (new_label_id_refusal(app.labels, id))
            dialog.name_taken = "A label with this name already exists";
    }
    return dialog;
}

}  // namespace

ui::Color labels_hex_colour(std::string_view text) {
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // The length test must come before the loop, because substr throws when its start lies past
    // the end of the text.
    if (text.size() != 6) return ui::Color{0.5f, 0.5f, 0.5f, 1};
    float channel[3];
    for (std::size_t i = 0; i < 3; ++i)
        channel[i] =
            static_cast<float>(ui::read_hex_pair(text.substr(2 * i, 2)).value_or(128)) / 255;
    return ui::Color{channel[0], channel[1], channel[2], 1};
}

ui::Element<Message> label_modal_view(const App& app) {
    return label_column(project_dialog(app), app.text_size);
}

ui::Element<Message> label_modal_overlay(const App& app) {
    // The backdrop sends the same close message as the dialog's head, so leaving by either way is
    // handled alike.
    return closing_card_layer(label_modal_view(app), 500, std::nullopt,
                              msg::CloseProjectLabelModal{});
}

// Unlike label_modal_view, this returns the column already on its card and backdrop, so a caller
// must not wrap it again.
ui::Element<Message> global_label_modal_view(const App& app) {
    const LabelDialog dialog{
        .form = app.global_label_form,
        .editing = app.editing_global_label_id,
        .title = app.editing_global_label_id ? "Edit Global Label" : "New Global Label",
        .project = false,
        .name_changed = [](std::string s) { return Message{msg::GlobalLabelNameChanged{s}}; },
        .colour_changed = [](std::string s) { return Message{msg::GlobalLabelColourChanged{s}}; },
        .close = msg::CloseGlobalLabelModal{},
        .save = msg::SaveGlobalLabel{},
        .remove = [](std::string id) { return Message{msg::DeleteGlobalLabel{id}}; }};
    return closing_card_layer(label_column(dialog, app.text_size), 500, std::nullopt,
                              msg::CloseGlobalLabelModal{});
}

}  // namespace varnolith
