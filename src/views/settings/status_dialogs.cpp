/*
 * Draws the dialog for adding or editing a status, once for the global list and once for the
 * project's. The two public functions only gather state and messages into a StatusDialog;
 * status_dialog then does all the drawing without knowing which list it serves. On the way
 * save_refusal decides whether the name can be saved, and that one answer controls both the error
 * line and the Save button.
 */
#include "views/settings/status_dialogs.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/state/status_records.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/dialog_frame.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// What differs between the two dialogs: the state they draw and the messages they send.
struct StatusDialog {
    // The three references lead into App or its project, so a StatusDialog is good only for the
    // drawing call it is made for and must not be stored.
    const StatusForm& form;
    // Set when an existing status is edited: it holds that status's id, switches the title and
    // brings up Delete.
    const std::optional<std::string>& editing;
    const std::vector<Status>& statuses;  // the list a new status joins
    // Used by both × and Cancel, so it has to stay intact after the first use; the dialog is
    // passed as const and its messages are not moved out.
    Message close;
    Message save;
    std::function<Message(std::string)> name_changed;
    std::function<Message(bool)> completed_toggled;
    std::function<Message(bool)> show_on_board_toggled;
    // Called while drawing, to build the Delete button's message from the id, not at the moment of
    // the press.
    std::function<Message(std::string)> remove;
};

// Items refer to statuses by id: a new status whose id would be empty or taken is refused.
std::optional<std::string> save_refusal(const StatusDialog& dialog) {
    // An existing status already has its id, so a changed name is not checked against the others.
    if (dialog.editing) return std::nullopt;
    const std::string id = status_id_from_name(dialog.form.name);
    // There are three outcomes: no value allows saving, an empty string refuses without a word,
    // and a text refuses with that text as the error. This is the silent one, so a name that
    // yields no id turns Save off without showing an error.
    if (id.empty()) return std::string();
    // Ids are compared, not names: two differently written names clash if status_id_from_name
    // gives the same id for both.
    const bool taken = std::any_of(dialog.statuses.begin(), dialog.statuses.end(),
                                   [&id](const Status& s) { return s.id == id; });
    if (taken) return std::string("A status with this name already exists");
    return std::nullopt;
}

E check(const char* label, bool ticked, std::function<Message(bool)> toggled, TextSize size) {
    return ui::checkbox<Message>(label, ticked)
        .size(16)
        .spacing(8)
        .text_size(text_size_scale(14, size))
        .style(ui::theme::status_checkbox_style)
        .on_toggle(std::move(toggled));
}

// `horizontal` is the side padding, which makes Save (24) wider than Delete and Cancel (16). No
// `press` means a disabled button.
E row_button(const char* label, ui::ButtonStyleFn style, std::optional<Message> press,
             float horizontal, TextSize size) {
    return ui::button<Message>(scaled_text(label, 13, size))
        .padding(ui::Padding(10, horizontal))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E buttons(const StatusDialog& dialog, bool can_save, TextSize size) {
    // Without Delete an empty disabled button holds its place; drawn, it would read as a stray
    // control.
    E left = ui::button<Message>(ui::text("").size(1))
                 .padding(ui::Padding(5, 10))
                 .style(ui::theme::bare_button_style);
    // Only an edited status has an id to delete, and the check also guards the dereference. The
    // real button replaces the placeholder, so the row has the same number of children in both
    // cases.
    if (dialog.editing)
        left = row_button("Delete", ui::theme::danger_outline_button_style,
                          dialog.remove(*dialog.editing), 16, size);
    // Left empty when saving is refused, which disables the button; the style below takes the same
    // flag, so look and behaviour agree.
    std::optional<Message> save;
    if (can_save) save = dialog.save;
    // The space between the left button and the other two keeps Delete at the far left, away from
    // Cancel and Save.
    return ui::row<Message>({std::move(left), ui::horizontal_space(),
                             row_button("Cancel", ui::theme::rounded_muted_outline_button_style,
                                        dialog.close, 16, size),
                             row_button("Save", ui::theme::toggle_primary_button_style(can_save),
                                        std::move(save), 24, size)})
        .spacing(8)
        .align_y(ui::Center);
}

E status_dialog(const StatusDialog& dialog, TextSize size) {
    // Worked out once per drawing and used twice below, for the error line and for Save, so the
    // two cannot contradict each other.
    const std::optional<std::string> refusal = save_refusal(dialog);
    auto close = ui::button<Message>(scaled_text("×", 14, size).style(ui::theme::muted_text_style))
                     .padding(ui::Padding(4, 10))
                     .style(ui::theme::ghost_button_style)
                     .on_press(dialog.close);
    E head = ui::row<Message>({scaled_text(dialog.editing ? "Edit Status" : "New Status", 16, size)
                                   .style(ui::theme::body_text_style),
                               ui::horizontal_space(), std::move(close)})
                 .align_y(ui::Center);
    std::vector<E> name{scaled_text("Name", 12, size).style(ui::theme::muted_text_style),
                        ui::text_input<Message>("Status name", dialog.form.name)
                            .size(text_size_scale(14, size))
                            .padding(10)
                            .style(ui::theme::status_input_style)
                            .on_input(dialog.name_changed)};
    // The refusal must be tested before it is read, as it may hold no value. An empty one adds no
    // line here but still disables Save below, since that test asks only whether a refusal exists.
    if (refusal && !refusal->empty()) name.push_back(field_error(*refusal, size));
    E card =
        ui::container<Message>(
            ui::column<Message>({std::move(head), ui::column<Message>(std::move(name)).spacing(4),
                                 check("Mark items as complete", dialog.form.is_completed,
                                       dialog.completed_toggled, size),
                                 check("Show as board column", dialog.form.show_on_board,
                                       dialog.show_on_board_toggled, size),
                                 buttons(dialog, !refusal, size)})
                .spacing(16))
            .width(400)
            .padding(24)
            .style(ui::theme::status_modal_style);
    // The backdrop draws, so presses stop there; it closes nothing.
    E backdrop = ui::container<Message>(ui::space(ui::Fill, ui::Fill))
                     .width(ui::Fill)
                     .height(ui::Fill)
                     .style(ui::theme::modal_backdrop_style);
    // The card is placed over the backdrop, which fills the window. As the backdrop sends nothing,
    // ×, Cancel and the other buttons are the dialog's only controls for leaving it.
    return centred_over<Message>(std::move(backdrop), std::move(card));
}

}  // namespace

// The StatusDialog is a temporary that lives until status_dialog has returned, so the controls
// must take their messages and callbacks from it by value.
ui::Element<Message> global_status_modal_view(const App& app) {
    // State and messages must all belong to the global list. The types would not catch a project
    // message put here, and the edit would then go to the other dialog's form.
    return status_dialog(
        StatusDialog{
            .form = app.global_status_form,
            .editing = app.editing_global_status_id,
            .statuses = app.global_statuses.statuses,
            .close = msg::CloseGlobalStatusModal{},
            .save = msg::SaveGlobalStatus{},
            .name_changed = [](std::string s) { return Message{msg::GlobalStatusNameChanged{s}}; },
            .completed_toggled =
                [](bool b) { return Message{msg::GlobalStatusCompletedToggled{b}}; },
            .show_on_board_toggled =
                [](bool b) { return Message{msg::GlobalStatusShowOnBoardToggled{b}}; },
            .remove = [](std::string id) { return Message{msg::DeleteGlobalStatus{id}}; }},
        app.text_size);
}

// The list is chosen by whether the project has one of its own; the inherit flag plays no part.
// Both arms name lists that already exist, so the reference binds to the one in App without
// copying it.
ui::Element<Message> project_status_modal_view(const App& app) {
    // Until the project keeps a list of its own, its first save starts from the global one.
    const std::vector<Status>& statuses = app.project && app.project->settings.statuses
                                              ? app.project->settings.statuses->statuses
                                              : app.global_statuses.statuses;
    // The same fields as in the global dialog, filled from the project's form and messages.
    // Designated initializers must keep the order in which StatusDialog declares them, so a new
    // field has to be added at the same place in both functions.
    return status_dialog(
        StatusDialog{
            .form = app.status_form,
            .editing = app.editing_status_id,
            .statuses = statuses,
            .close = msg::CloseProjectStatusModal{},
            .save = msg::SaveProjectStatus{},
            .name_changed = [](std::string s) { return Message{msg::ProjectStatusNameChanged{s}}; },
            .completed_toggled =
                [](bool b) { return Message{msg::ProjectStatusCompletedToggled{b}}; },
            .show_on_board_toggled =
                [](bool b) { return Message{msg::ProjectStatusShowOnBoardToggled{b}}; },
            .remove = [](std::string id) { return Message{msg::DeleteProjectStatus{id}}; }},
        app.text_size);
}

}  // namespace varnolith
