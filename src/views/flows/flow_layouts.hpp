#pragma once

// The two layouts of the flows page: lanes left to right, wrapping by width, or top to bottom.
// Both draw the flow lanes, the implicit chains and the "Out of Flow" section, as rows of one lazy
// column so that only what is near the viewport is built.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "app/message/message.hpp"
#include "app/state/drag_state.hpp"
#include "ui/element.hpp"
#include "views/flows/flow_card.hpp"
#include "views/flows/flow_lanes.hpp"

namespace varnolith {

// Everything a layout reads; shared with the rows the lazy column builds later.
struct FlowLaneInputs {
    FlowLanes lanes;
    FlowCardContext cards;
    std::optional<DragState> drag;
    std::unordered_set<std::string> collapsed;  // flow ids and chain first-item ids
    bool out_of_flow_collapsed = false;
};

// Cards in one row of the horizontal layout at an available width: (W - 32) / 232, at least 1.
std::size_t flow_cards_per_row(float width);

ui::Element<Message> flow_lanes_horizontal(std::shared_ptr<const FlowLaneInputs> inputs,
                                           float width);
ui::Element<Message> flow_lanes_vertical(std::shared_ptr<const FlowLaneInputs> inputs);

}  // namespace varnolith
