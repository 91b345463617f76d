#pragma once

// The kanban board: one column per status shown on the board, then one per status the items
// carry that the list lacks; the open project's issues and bugs as cards, moved between and
// within columns by dragging.

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/message/message.hpp"
#include "app/state/drag_state.hpp"
#include "models/enums.hpp"
#include "models/project/statuses.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

// `today` is the local date of the pass, for the due-date badges.
ui::Element<Message> board_view(const App& app, Date today);

// One status column, 280 wide: header with count and "+", then its cards, with drop zones
// between them while an item is dragged. The column of a status the list lacks takes no drops:
// its cards can only be dragged out.
ui::Element<Message> board_column(const App& app, const Status& status, TextSize text_size,
                                  const std::optional<DragState>& drag, Date today,
                                  bool listed = true);

// The drop area before the card at `index` (after the last card for the column's count).
ui::Element<Message> board_column_drop_zone(std::string_view status_id, std::size_t index,
                                            const std::optional<DragState>& drag);

}  // namespace varnolith
