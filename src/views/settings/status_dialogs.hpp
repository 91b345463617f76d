#pragma once

// The twin dialogs that create, edit and delete a workflow status: one for the application-wide
// list, one for the open project's own list.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> global_status_modal_view(const App& app);
ui::Element<Message> project_status_modal_view(const App& app);

}  // namespace varnolith
