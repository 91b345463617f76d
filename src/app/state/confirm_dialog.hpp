#pragma once

// The one pending question asked before a destructive action. Confirming applies the stored
// message; cancelling drops it.

#include <memory>
#include <optional>
#include <string>

namespace varnolith {

class Message;

struct ConfirmDialog {
    std::string title;
    std::string message;
    std::string input;  // what the user typed into the confirmation field
    // When set, "Confirm" stays disabled until `input` matches it.
    std::optional<std::string> required_word;
    std::optional<std::string> warning;  // a note shown under the message
    std::shared_ptr<const Message> pending;
    bool visible = false;
};

// Each show replaces everything shown before, including a pending message that was never answered.
void show_confirm_dialog(ConfirmDialog& dialog, std::string title, std::string message,
                         std::shared_ptr<const Message> pending);
void show_confirm_dialog_labelled(ConfirmDialog& dialog, std::string title, std::string message,
                                  std::string warning, std::shared_ptr<const Message> pending);
void show_delete_project_data_dialog(ConfirmDialog& dialog, std::string message,
                                     std::shared_ptr<const Message> pending);
// Drops the pending message; the texts stay until the next show.
void hide_confirm_dialog(ConfirmDialog& dialog);

// True when no word is required, or the typed input equals it ignoring case. Blanks count.
bool confirm_input_matches(const ConfirmDialog& dialog);

}  // namespace varnolith
