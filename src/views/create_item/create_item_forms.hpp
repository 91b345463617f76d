#pragma once

// The bodies of the create-item dialog for issues and bugs.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Title, Description, Triage, Assignment, Planning and the label chooser.
ui::Element<Message> issue_form(const App& app, bool show_tips);
// Title, Description, Triage, Assignment, Planning and the bug details.
ui::Element<Message> bug_form(const App& app, bool show_tips);

// The chosen labels as chips that remove themselves, then "+ Add" while a label is left to add.
ui::Element<Message> label_chooser(const App& app);

}  // namespace varnolith
