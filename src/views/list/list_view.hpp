#pragma once

// The open project's epics, issues and bugs as a table: filtered, sorted and grouped.

#include "app/message/message.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

// The scroll area of the list, for tasks that scroll it.
inline constexpr const char* list_scroll_id = "list-view";

// Below this width (the window's, halved while the screen is split) the list is narrow.
inline constexpr float narrow_list_width = 900;
bool is_narrow_list(const App& app);

// `today` is the local date of the pass, for the due-date badges.
ui::Element<Message> list_view(const App& app, Date today);

}  // namespace varnolith
