#pragma once

// The open project's settings on six tabs: General, the three lists that may inherit the global
// ones, Sprints and Archive.

#include <string>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> project_settings_view(const App& app);

// The tabs other than the lists, each a whole scrolling page.
ui::Element<Message> project_general_tab(const App& app);
ui::Element<Message> project_sprints_tab(const App& app);
ui::Element<Message> project_archive_tab(const App& app);

// "{start} - {end}", either side empty when unset, "No dates set" with neither.
std::string sprint_date_text(const Sprint& sprint);

}  // namespace varnolith
