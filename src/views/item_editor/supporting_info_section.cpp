/*
 * Draws the environment, attachments, additional details and completion requirements of an item,
 * each only if the item's type has the member it depends on. Attachments come from the item
 * itself, while the text fields and editors show drafts held in App. Edits and presses leave as
 * messages. The Save messages for the environment and the additional details carry only the item's
 * id, so their handlers must take the text from App. The capture control takes one of three forms,
 * chosen by the countdown and picker state in App.
 */
#include "views/item_editor/supporting_info_section.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/attachments.hpp"
#include "app/message/capture.hpp"
#include "app/message/item_editor.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/collapsible_section.hpp"
#include "views/item_editor/editor_parts.hpp"

namespace varnolith {
namespace {

using item_editor_parts::block_editor;
using item_editor_parts::E;
using item_editor_parts::field_title;
using item_editor_parts::outlined_save_button;

const ui::Padding small_button_padding(4, 10);

// One field of the environment form, described as data. Another field takes a row in the table
// below, a string in App and a message type, with no change to the code that draws the form.
struct EnvironmentField {
    const char* label;
    const char* placeholder;
    // Points to a member of App, not to a value, so the constant table can be read against
    // whichever App is passed in, as `app.*f.value`.
    std::string App::*value;
    Message (*changed)(std::string text);
};

template <class Changed>
Message changed_to(std::string text) {
    // The return converts the specific message to Message, so each instance has the same signature
    // and fits the `changed` pointer in the table.
    return Changed{std::move(text)};
}

// The order of the rows is the order on screen. The count is part of the type: a fifth row needs
// it raised, and a count above the number of rows would add entries full of null pointers.
const std::array<EnvironmentField, 4> environment_fields = {{
    {"OS", "e.g., macOS 14.2, Windows 11", &App::editor_env_os,
     changed_to<msg::EditorEnvOsChanged>},
    {"Browser", "e.g., Chrome 120, Safari 17", &App::editor_env_browser,
     changed_to<msg::EditorEnvBrowserChanged>},
    {"Device", "e.g., MacBook Pro M2, iPhone 15", &App::editor_env_device,
     changed_to<msg::EditorEnvDeviceChanged>},
    {"App Version", "e.g., 1.2.3", &App::editor_env_app_version,
     changed_to<msg::EditorEnvAppVersionChanged>},
}};

E environment_block(const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    // One Save covers all the environment fields, which is why it stands beside the block's title
    // and not next to a field.
    auto save =
        ui::button<Message>(scaled_text("Save", 13, size).style(ui::theme::white_text_style))
            .padding(ui::Padding(6, 12))
            .style(ui::theme::small_primary_button_style)
            .on_press(msg::SaveEnvironment{item_id});
    auto block = ui::column<Message>({ui::row<Message>({field_title("Environment", size),
                                                        ui::horizontal_space(), std::move(save)})})
                     .spacing(8);
    // The handler is the row's function pointer itself, so nothing here captures `f` or the local
    // variables.
    for (const EnvironmentField& f : environment_fields)
        block.push(
            ui::column<Message>({scaled_text(f.label, 11, size).style(ui::theme::faint_text_style),
                                 ui::text_input<Message>(f.placeholder, app.*f.value)
                                     .size(text_size_scale(13, size))
                                     .padding(ui::Padding(8, 10))
                                     .style(ui::theme::editor_field_style)
                                     .on_input(f.changed)})
                .spacing(2));
    return block;
}

// A button without a message keeps its looks and does nothing (the running countdown).
E small_button(E content, ui::ButtonStyleFn style, std::optional<Message> message = std::nullopt) {
    auto button = ui::button<Message>(std::move(content))
                      .padding(small_button_padding)
                      .style(std::move(style));
    // on_press is called for its effect on `button`, whose returned value is not used, so it has
    // to change the button in place.
    if (message) button.on_press(std::move(*message));
    return button;
}

// The label is only text and `seconds` is what gets sent, so the two must be kept in step by hand:
// "5s" goes with 5, and "Now" with 0.
struct CaptureDelay {
    const char* label;
    std::uint32_t seconds;
};
constexpr CaptureDelay capture_delays[] = {
    {"Now", 0}, {"2s", 2}, {"3s", 3}, {"5s", 5}, {"10s", 10}};

// The name opens the file; "×" removes it.
E attachment_chip(const Attachment& attachment, const std::string& item_id, TextSize size) {
    // In both messages the item's id and the file name together say which attachment is meant; its
    // place in the row plays no part.
    return ui::row<Message>(
        {ui::button<Message>(
             scaled_text(attachment.filename, 13, size).style(ui::theme::body_text_style))
             .padding(ui::Padding(4, 8))
             .style(ui::theme::segment_left_button_style)
             .on_press(msg::OpenAttachment{item_id, attachment.filename}),
         ui::button<Message>(scaled_text("\u00D7", 13, size).style(ui::theme::faint_text_style))
             .padding(ui::Padding(4, 6))
             .style(ui::theme::segment_remove_button_style)
             .on_press(msg::RemoveAttachment{item_id, attachment.filename})});
}

// The countdown of this item's capture, else its delay choices, else "Capture".
void push_capture_control(std::vector<E>& row, const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    // The countdown is tested first, so it wins over a picker that is open for the same item. A
    // countdown for another item is passed over, and this item then shows its picker or "Capture".
    if (app.capture_countdown && app.capture_countdown->item_id == item_id) {
        // With 3 seconds left the button reads "3...". It gets no message, so pressing it cannot
        // start a second capture.
        row.push_back(small_button(
            scaled_text(std::to_string(app.capture_countdown->seconds_left) + "...", 13, size),
            ui::theme::static_primary_button_style));
        // Returning here and after the picker keeps the three forms exclusive; without it
        // "Capture" would be added behind them.
        return;
    }
    if (app.capture_picker_item == item_id) {
        // "Now" goes through the same message as the other choices, with a delay of 0.
        for (const auto& [label, seconds] : capture_delays)
            row.push_back(small_button(scaled_text(label, 13, size),
                                       ui::theme::primary_button_style,
                                       msg::StartCapture{item_id, seconds}));
        // Leaves the picker without starting a capture; the message names no item.
        row.push_back(small_button(scaled_text("\u00D7", 13, size),
                                   ui::theme::rounded_muted_outline_button_style,
                                   msg::CancelCapturePicker{}));
        return;
    }
    row.push_back(small_button(scaled_text("Capture", 13, size),
                               ui::theme::rounded_muted_outline_button_style,
                               msg::OpenCapturePicker{item_id}));
}

E attachments_block(const App& app, const std::vector<Attachment>& attachments,
                    const std::string& item_id) {
    const TextSize size = app.text_size;
    // Chips and controls share one row that wraps as a whole, so the buttons follow directly after
    // the last chip. Without attachments the row still holds Add, Paste and the capture control.
    std::vector<E> row;
    for (const Attachment& a : attachments) row.push_back(attachment_chip(a, item_id, size));
    row.push_back(small_button(
        ui::row<Message>({scaled_text("+", 13, size), scaled_text("Add", 13, size)}).spacing(4),
        ui::theme::rounded_muted_outline_button_style, msg::AddAttachment{item_id}));
    row.push_back(small_button(scaled_text("Paste", 13, size),
                               ui::theme::rounded_muted_outline_button_style,
                               msg::PasteImageAttachment{item_id}));
    push_capture_control(row, app, item_id);
    return ui::column<Message>(
               {field_title("Attachments", size),
                ui::row<Message>(std::move(row)).spacing(6).align_y(ui::Center).wrap()})
        .spacing(4);
}

template <class Edited>
E details_editor(const ui::EditorContent& content, const char* placeholder, TextSize size) {
    return block_editor<Edited>(content, placeholder, 80, ui::theme::form_input_style, size);
}

E additional_details_block(const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    // A single Save stands for all three editors below. Each editor still reports its edits with a
    // message type of its own, which tells the handler which draft to change.
    return ui::column<Message>(
               {ui::row<Message>({field_title("Additional Details", size), ui::horizontal_space(),
                                  outlined_save_button(msg::SaveAdditionalDetails{item_id}, size)}),
                field_title("User Journeys", size),
                details_editor<msg::EditorUserJourneysEdited>(app.editor_user_journeys_editor,
                                                              "Describe user journeys...", size),
                field_title("Key Requirements", size),
                details_editor<msg::EditorKeyRequirementsEdited>(app.editor_key_requirements_editor,
                                                                 "List key requirements...", size),
                field_title("Notes", size),
                details_editor<msg::EditorNotesEdited>(app.editor_notes_editor,
                                                       "Additional notes...", size)})
        .spacing(4);
}

// Needs no item id, because the message for an edit carries only the editor's action. The title is
// set at base 14 instead of the default 11.
E completion_requirements_block(const App& app) {
    return ui::column<Message>({field_title("Completion Requirements", app.text_size, 14),
                                block_editor<msg::EditorCompletionRequirementsEdited>(
                                    app.editor_completion_requirements_editor,
                                    "Define requirements agents should verify before completing...",
                                    80, ui::theme::editor_field_style, app.text_size)})
        .spacing(4);
}

E gap() { return ui::space(ui::Shrink, ui::Fixed(12)); }

}  // namespace

ui::Element<Message> supporting_info_section(const App& app, const WorkItem& item) {
    auto body = ui::column<Message>();
    std::visit(
        [&](const auto& i) {
            // The tests ask for members, not for named types, so a new kind gets its blocks from
            // the fields it has. `bug_details` is only the sign that an environment belongs here;
            // the values shown come from App.
            if constexpr (requires { i.bug_details; }) {
                body.push(environment_block(app, i.id));
                body.push(gap());
            }
            // Having attachments also brings in the additional details, although that block reads
            // nothing from the item but its id.
            if constexpr (requires { i.attachments; }) {
                body.push(attachments_block(app, i.attachments, i.id));
                body.push(gap());
                body.push(additional_details_block(app, i.id));
            }
            // Bugs have nowhere to keep completion requirements.
            if constexpr (requires { i.requirements; }) {
                // This gap comes before its block, as the block is the last one; a type without
                // requirements thus ends with no trailing gap.
                body.push(gap());
                body.push(completion_requirements_block(app));
            }
        },
        item);
    // The body is built on each call, even while the section is closed.
    return collapsible_section("Supporting Information", !app.editor_supporting_info_open,
                               msg::ToggleSupportingInfoSection{}, std::move(body), app.text_size);
}

}  // namespace varnolith
