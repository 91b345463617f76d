#pragma once

// The item cards of the flows page: ID, title, place in the lane and indicator badges. The card
// is the handle an item is dragged by; "View" opens it in the editor.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace varnolith {

// What every card of one pass reads besides its item.
struct FlowCardContext {
    std::optional<std::string> dragged_id;  // the item being dragged, if any
    std::vector<Assignee> assignees;
    TextSize text_size = TextSize::Medium;
};

inline constexpr float flow_card_width = 200;
inline constexpr float flow_card_height = 100;
inline constexpr float flow_card_vertical_height = 80;

// Titles over 30 bytes show 27 bytes, cut back to a character start, and "...".
std::string flow_card_title(std::string_view title);

struct IndicatorBadge {
    std::string_view glyph;
    ui::Color colour;
    std::string_view tip;
};

// The badges that apply to the item, in their fixed order.
std::vector<IndicatorBadge> indicator_badges(const WorkItem& item,
                                             std::span<const Assignee> assignees);

ui::Element<Message> indicator_badge(std::string glyph, ui::Color colour, float size,
                                     std::string tip);

// `index` is the card's zero-based place in its lane, chain or section.
ui::Element<Message> flow_card_horizontal(const WorkItem& item, std::size_t index,
                                          const FlowCardContext& context);
ui::Element<Message> flow_card_vertical(const WorkItem& item, std::size_t index,
                                        const FlowCardContext& context);

}  // namespace varnolith
