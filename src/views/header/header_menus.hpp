#pragma once

// The header's dropdown menus: project, channel, new item, filter, sort, completion and
// grouping. At most one is drawn, over a transparent backdrop that closes it.

#include <optional>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"
#include "ui/style.hpp"

namespace varnolith {

// The open menu, placed at its fixed offset over the whole window; none while every menu is
// closed.
std::optional<ui::Element<Message>> header_menus(const App& app);

// The positioned menu above a click area over the whole window that closes every menu.
ui::Element<Message> menu_backdrop(ui::Element<Message> positioned_menu);

// The panels of the completion and grouping menus, before they are placed.
ui::Element<Message> completion_filter_menu(CompletionFilter current, TextSize text_size);
ui::Element<Message> group_by_menu(GroupBy current, TextSize text_size);

// A completion row: the highlight fill while it is the current filter, else the menu-row look.
ui::ButtonStyleFn completion_row_style(bool selected);

}  // namespace varnolith
