#pragma once

// The dialogs of the terminals panel: a new terminal, an agent template, and sending an item to
// an agent's terminal.

#include <cstdint>
#include <optional>
#include <string>

#include "models/enums.hpp"
#include "models/project/terminals.hpp"

namespace varnolith {

struct NewTerminalForm {
    std::string name;     // as typed; only the emptiness check trims it
    std::string command;  // run first; trimmed on creation, empty means none
    // The template that last filled the form; none is "Custom".
    std::optional<std::string> template_id;
    bool visible = false;
    TerminalColour colour = TerminalColour::Blue;
    TerminalIcon icon = TerminalIcon::Coding;

    bool operator==(const NewTerminalForm&) const = default;
};

void reset_new_terminal_form(NewTerminalForm& form);
// Copies the template's name, command, colour and icon; whether the form is shown is unchanged.
void fill_new_terminal_form_from_template(NewTerminalForm& form, const AgentTemplate& source);

struct TemplateForm {
    std::string name;
    std::string command;                    // the shell command
    std::optional<std::string> editing_id;  // absent while adding a template
    bool visible = false;
    TerminalColour colour = TerminalColour::Blue;
    TerminalIcon icon = TerminalIcon::Coding;

    bool operator==(const TemplateForm&) const = default;
};

void reset_template_form(TemplateForm& form, bool visible);

struct SendToAgentDialog {
    bool visible = false;
    bool confirming = false;  // false: choose a terminal; true: confirm the choice
    std::string item_id;
    std::string item_title;  // copied when the dialog opens
    std::optional<std::uint64_t> target_terminal_id;

    bool operator==(const SendToAgentDialog&) const = default;
};

}  // namespace varnolith
