#pragma once

// The assignee dialogs: the open project's people and agents, and the application-wide list.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The project dialog's column; the overlay layer frames it.
ui::Element<Message> assignee_modal_view(const App& app);
// The global dialog's column, and that column on its card and closing backdrop.
ui::Element<Message> global_assignee_modal_view(const App& app);
ui::Element<Message> global_assignee_modal_overlay(const App& app);

}  // namespace varnolith
