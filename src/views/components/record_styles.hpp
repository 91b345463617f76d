#pragma once

// Styles of the catalogue that read the application's own records: a task's state, a typed name.

#include <string_view>

#include "storage/agent_task_records.hpp"
#include "ui/style.hpp"

namespace varnolith {

// The dot before an agent task: grey pending, blue in progress, green done.
ui::ContainerStyleFn task_status_dot_style(AgentTaskStatus status);

// Live only when the name holds more than Unicode white space.
ui::ButtonStyleFn nonblank_submit_button_style(std::string_view name);

}  // namespace varnolith
