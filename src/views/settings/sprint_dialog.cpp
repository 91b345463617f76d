/*
 * Draws the dialog for a new or an existing sprint from app.sprint_form. Each edit leaves as a
 * message with the raw text or switch position, and the next drawing shows whatever the form then
 * holds. Whether app.editing_sprint_id is set decides the title, the label of the save button and
 * the presence of Delete. Validity is worked out afresh on each drawing and governs the error
 * lines and the save button.
 */
#include "views/settings/sprint_dialog.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/project_lists.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/dialog_frame.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// `Changed` is the message type sent for every edit and must be constructible from one string in
// braces. The type alone tells the inputs apart, so each field needs its own.
template <class Changed>
E field(const char* placeholder, const std::string& value, TextSize size) {
    return ui::text_input<Message>(placeholder, value)
        .size(text_size_scale(14, size))
        .padding(10)
        .style(ui::theme::focus_input_style)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; });
}

E heading(const char* label, TextSize size) {
    return scaled_text(label, 13, size).style(ui::theme::body_text_style);
}

// The text is kept as typed and only checked, so a half-written date stays in the field with the
// error line under the format hint.
template <class Changed>
E date_section(const char* label, const char* placeholder, const std::string& value,
               TextSize size) {
    std::vector<E> parts{
        heading(label, size), field<Changed>(placeholder, value, size),
        scaled_text("Format: YYYY-MM-DD", 11, size).style(ui::theme::faint_text_style)};
    if (!sprint_date_is_valid(value))
        parts.push_back(field_error("Invalid date (YYYY-MM-DD)", size));
    return ui::column<Message>(std::move(parts)).spacing(4);
}

// Without a `press` the button is drawn but disabled.
E sprint_button(const char* label, ui::ButtonStyleFn style, std::optional<Message> press,
                TextSize size) {
    return ui::button<Message>(scaled_text(label, 14, size))
        .padding(ui::Padding(8, 16))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E foot(const App& app) {
    const TextSize size = app.text_size;
    const bool valid = sprint_form_is_valid(app.sprint_form);
    // Stays empty while the form is invalid, so this button cannot send SaveSprint then. The same
    // flag picks the style, which keeps the look in step with what a press does.
    std::optional<Message> save;
    if (valid) save = msg::SaveSprint{};
    std::vector<E> buttons{
        sprint_button("Cancel", ui::theme::secondary_button_style, Message{msg::CloseSprintModal{}},
                      size),
        sprint_button(app.editing_sprint_id ? "Save" : "Create",
                      ui::theme::toggle_primary_button_style(valid), std::move(save), size)};
    // Delete needs the id of an existing sprint, and this check is what makes the dereference
    // valid. The 8-wide space adds to the row's spacing of 12, setting Delete 20 away from Save
    // where Cancel and Save are 12 apart.
    if (app.editing_sprint_id)
        buttons.push_back(ui::row<Message>(
            {ui::space(ui::Fixed(8), ui::Shrink),
             sprint_button("Delete", ui::theme::delete_button_style,
                           Message{msg::DeleteSprintRequested{*app.editing_sprint_id}}, size)}));
    return ui::row<Message>(std::move(buttons)).spacing(12).align_y(ui::Center);
}

}  // namespace

ui::Element<Message> sprint_modal_view(const App& app) {
    const SprintForm& form = app.sprint_form;
    const TextSize size = app.text_size;
    auto close = ui::button<Message>(scaled_text("×", 14, size).style(ui::theme::muted_text_style))
                     .padding(ui::Padding(4, 8))
                     .style(ui::theme::ghost_button_style)
                     .on_press(msg::CloseSprintModal{});
    E head = ui::row<Message>(
                 {scaled_text(app.editing_sprint_id ? "Edit Sprint" : "New Sprint", 20, size),
                  ui::horizontal_space(), std::move(close)})
                 .align_y(ui::Center);
    // The two date sections differ only in message type, words and value; a mixed-up message type
    // would compile and write one date into the other's field.
    E column =
        ui::column<Message>(
            {std::move(head),
             ui::column<Message>({heading("Name", size),
                                  field<msg::SprintNameChanged>("Sprint name...", form.name, size)})
                 .spacing(4),
             date_section<msg::SprintStartDateChanged>("Start Date", "2025-01-01", form.start_date,
                                                       size),
             date_section<msg::SprintEndDateChanged>("End Date", "2025-01-14", form.end_date, size),
             ui::toggler<Message>("Active", form.active)
                 .text_size(text_size_scale(13, size))
                 .on_toggle([](bool on) { return Message{msg::SprintActiveToggled{on}}; }),
             foot(app)})
            .spacing(16)
            .padding(24);
    // A press beside the controls sends the same message as × and Cancel, so all three ways out
    // end in one handler.
    return closing_card_layer(std::move(column), 450, std::nullopt, msg::CloseSprintModal{});
}

}  // namespace varnolith
