/*
 * Fills, hides and checks the single confirmation dialog. The two specialised shows go through the
 * plain one, which clears the optional parts, and then set their own extra.
 */
#include "app/state/confirm_dialog.hpp"

#include <utility>

#include "models/text_helpers.hpp"

namespace varnolith {

void show_confirm_dialog(ConfirmDialog& dialog, std::string title, std::string message,
                         std::shared_ptr<const Message> pending) {
    dialog.title = std::move(title);
    dialog.message = std::move(message);
    dialog.input.clear();
    dialog.required_word.reset();
    dialog.warning.reset();
    dialog.pending = std::move(pending);
    dialog.visible = true;
}

void show_confirm_dialog_labelled(ConfirmDialog& dialog, std::string title, std::string message,
                                  std::string warning, std::shared_ptr<const Message> pending) {
    show_confirm_dialog(dialog, std::move(title), std::move(message), std::move(pending));
    // Has to follow the plain show, which resets the warning.
    dialog.warning = std::move(warning);
}

void show_delete_project_data_dialog(ConfirmDialog& dialog, std::string message,
                                     std::shared_ptr<const Message> pending) {
    show_confirm_dialog(dialog, "Delete Project Data", std::move(message), std::move(pending));
    // Set after the plain show for the same reason; from here on the typed input must match.
    dialog.required_word = "DELETE";
}

void hide_confirm_dialog(ConfirmDialog& dialog) {
    dialog.visible = false;
    dialog.pending.reset();
}

bool confirm_input_matches(const ConfirmDialog& dialog) {
    if (!dialog.required_word) return true;
    // Both sides are converted, so "delete" matches "DELETE" while "delete " does not.
    return to_upper_unicode(dialog.input) == to_upper_unicode(*dialog.required_word);
}

}  // namespace varnolith
