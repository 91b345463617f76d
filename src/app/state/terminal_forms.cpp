/*
 * Sets the terminal dialogs' forms to a known start; resetting a new-terminal form also hides it,
 * while a template form takes its visibility from the caller.
 */
#include "app/state/terminal_forms.hpp"

namespace varnolith {

void reset_new_terminal_form(NewTerminalForm& form) { form = NewTerminalForm{}; }

void fill_new_terminal_form_from_template(NewTerminalForm& form, const AgentTemplate& source) {
    form.name = source.name;
    form.colour = source.colour;
    form.icon = source.icon;
    // A template without a shell command clears whatever command was there.
    form.command = source.shell.value_or("");
    form.template_id = source.id;
}

void reset_template_form(TemplateForm& form, bool visible) {
    form = TemplateForm{};
    form.visible = visible;
}

}  // namespace varnolith
