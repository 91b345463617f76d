#pragma once

// One card of the board: kind, id, title, progress, labels and the bottom row of badges. Every
// text stays on one line, so a card's height is known without layout.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"
#include "views/board/board_cards.hpp"

namespace varnolith {

// What every card of one pass shares, copied for the rows built while scrolling.
struct BoardCardContext {
    std::vector<Assignee> assignees{};
    std::vector<Label> labels{};
    TextSize text_size = TextSize::Medium;
    ItemTerminology terminology = ItemTerminology::Task;
    Date today{};
    std::optional<std::string> dragged_id{};
};

// The card at `index` of its column: a press starts dragging it, a release over it drops.
ui::Element<Message> board_card(const BoardCard& card, std::int32_t index,
                                const BoardCardContext& context);
// Exactly the height `board_card` is laid out at, in whole pixels.
float board_card_height(const BoardCard& card, const BoardCardContext& context);

// The first assignee whose alias is the card's assignee; none without one.
const Assignee* board_card_assignee(const BoardCard& card, const std::vector<Assignee>& assignees);

}  // namespace varnolith
