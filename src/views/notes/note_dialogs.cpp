/*
 * Draws the notes view's name dialogs from the form state in App. All of them end in name_dialog,
 * which stacks title, field, error and buttons in one card. The two create dialogs reach it
 * through a shared template that takes the message type for typed text, while the folder editor
 * fills in the parts itself. No state is changed here: typing, buttons and closing only send
 * messages.
 */
#include "views/notes/note_dialogs.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/notes.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/dialog_frame.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The parts that differ between the three dialogs.
struct NameDialog {
    const char* title;
    const char* placeholder;
    // This and the error below refer to the form in App, so a NameDialog must not outlive the call
    // that builds the view.
    const std::string& name;
    const std::optional<std::string>& error;
    // Wraps the typed text in the message type of the dialog in use.
    std::function<Message(std::string)> on_input;
    std::optional<Message> on_submit;  // Enter in the field
    std::vector<E> buttons;
};

// Without a press message the button does nothing. Look and message are passed separately, so
// callers derive both from the same condition to keep them in step.
E dialog_button(const char* label, TextSize size, ui::ButtonStyleFn style,
                std::optional<Message> press) {
    return ui::button<Message>(scaled_text(label, 12, size))
        .padding(ui::Padding(10, 20))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E cancel_button(TextSize size, Message close) {
    return dialog_button("Cancel", size, ui::theme::rounded_outline_button_style, std::move(close));
}

// Takes the parts by value so that the callback, message and buttons can be moved out of them.
E name_dialog(NameDialog dialog, TextSize size, Message close) {
    auto field = ui::text_input<Message>(dialog.placeholder, dialog.name)
                     .size(text_size_scale(14, size))
                     .padding(12)
                     .style(ui::theme::note_input_style)
                     .on_input(std::move(dialog.on_input));
    // With no submit message, Enter has no handler here.
    if (dialog.on_submit) field.on_submit(std::move(*dialog.on_submit));
    std::vector<E> items{scaled_text(dialog.title, 16, size).style(ui::theme::body_text_style),
                         ui::space(ui::Shrink, ui::Fixed(16)), std::move(field)};
    // The error sits directly under the field and takes no room when there is none.
    if (dialog.error) items.push_back(field_error(*dialog.error, size));
    items.push_back(ui::space(ui::Shrink, ui::Fixed(16)));
    items.push_back(ui::row<Message>(std::move(dialog.buttons)).spacing(8).align_y(ui::Center));
    return closing_card_layer(ui::column<Message>(std::move(items)).padding(24), 400, std::nullopt,
                              std::move(close), ui::theme::small_dialog_style);
}

// Create Note and Create Folder: the same dialog on another form.
template <class Changed>
E create_dialog(const NoteDialogState& form, const char* title, const char* placeholder,
                Message close, Message create, TextSize size) {
    // A name of spaces alone trims to nothing and counts as blank.
    const bool nonblank = !trim_unicode(form.name).empty();
    // A blank name turns the button off without needing an error text; a set error does so for a
    // name that is not blank.
    const bool valid = nonblank && !form.error;
    std::vector<E> buttons;
    buttons.push_back(ui::horizontal_space());
    // Copies the close message, because the original is still needed for the layer at the end.
    buttons.push_back(cancel_button(size, close));
    buttons.push_back(
        dialog_button("Create", size, ui::theme::nonblank_submit_button_style(valid),
                      valid ? std::optional<Message>(std::move(create)) : std::nullopt));
    // Enter is left without a message, so creating goes through the button, which carries its
    // message only for a valid name.
    return name_dialog(
        {.title = title,
         .placeholder = placeholder,
         .name = form.name,
         .error = form.error,
         .on_input = [](std::string name) { return Message{Changed{std::move(name)}}; },
         .on_submit = std::nullopt,
         .buttons = std::move(buttons)},
        size, std::move(close));
}

}  // namespace

ui::Element<Message> new_note_modal_view(const App& app) {
    // An empty space stands in for the closed dialog, so callers get an element either way.
    if (!app.new_note_dialog.open) return ui::space();
    // The message type is spelled out because it occurs in no function argument and cannot be
    // deduced.
    return create_dialog<msg::NewNoteNameChanged>(app.new_note_dialog, "Create Note",
                                                  "note-name.md", msg::CloseNewNoteDialog{},
                                                  msg::CreateNote{}, app.text_size);
}

ui::Element<Message> new_folder_modal_view(const App& app) {
    if (!app.new_folder_dialog.open) return ui::space();
    return create_dialog<msg::NewFolderNameChanged>(app.new_folder_dialog, "Create Folder",
                                                    "folder-name", msg::CloseNewFolderDialog{},
                                                    msg::CreateFolder{}, app.text_size);
}

ui::Element<Message> edit_folder_modal_view(const App& app) {
    const FolderDialogState& form = app.folder_dialog;
    if (!form.open) return ui::space();
    const TextSize size = app.text_size;
    // Beyond the checks of the create dialogs, the name must also differ from the folder's current
    // one, so an untouched form cannot be saved with the button.
    const bool can_save =
        !trim_unicode(form.name).empty() && folder_name_changed(form) && !form.error;
    std::optional<Message> remove;
    // Without a path there is no folder to name in the request, and Delete stays without a
    // message.
    if (form.path) remove = msg::DeleteFolderRequested{*form.path};
    std::vector<E> buttons;
    buttons.push_back(
        dialog_button("Delete", size, ui::theme::delete_folder_button_style, std::move(remove)));
    // Takes up the free width, which leaves Delete at the left and moves Cancel and Save to the
    // right.
    buttons.push_back(ui::horizontal_space());
    buttons.push_back(cancel_button(size, msg::CloseFolderDialog{}));
    buttons.push_back(
        dialog_button("Save", size, ui::theme::toggle_primary_button_style(can_save),
                      can_save ? std::optional<Message>(msg::RenameFolder{}) : std::nullopt));
    // Enter sends the same RenameFolder as Save, but independently of can_save, which governs only
    // the button.
    return name_dialog(
        {.title = "Edit Folder",
         .placeholder = "folder-name",
         .name = form.name,
         .error = form.error,
         .on_input =
             [](std::string name) { return Message{msg::FolderRenameChanged{std::move(name)}}; },
         .on_submit = Message{msg::RenameFolder{}},
         .buttons = std::move(buttons)},
        size, msg::CloseFolderDialog{});
}

}  // namespace varnolith
