#pragma once

// The arrows between flow cards, their drop-target twins, and the "Start", "End" and "Remove from
// Flow" areas. Each target announces a place through `DragOverFlow` and takes the release.

#include <optional>
#include <string>

#include "app/message/message.hpp"
#include "app/state/drag_state.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Whether the drag's current target is this flow place.
bool is_flow_target(const std::optional<DragState>& drag, const FlowDropTarget& place);

ui::Element<Message> flow_insert_zone(std::optional<std::string> flow_id,
                                      const std::optional<DragState>& drag, TextSize size);
ui::Element<Message> flow_append_zone(std::optional<std::string> after,
                                      std::optional<std::string> flow_id,
                                      const std::optional<DragState>& drag, TextSize size);
ui::Element<Message> remove_from_flow_zone(const std::optional<DragState>& drag, TextSize size);

ui::Element<Message> arrow_right_icon(TextSize size);
ui::Element<Message> arrow_down_icon(TextSize size);
ui::Element<Message> arrow_right_connector(std::optional<std::string> after,
                                           std::optional<std::string> flow_id,
                                           const std::optional<DragState>& drag, TextSize size);
ui::Element<Message> arrow_down_connector(std::optional<std::string> after,
                                          std::optional<std::string> flow_id,
                                          const std::optional<DragState>& drag, TextSize size);
ui::Element<Message> wrap_arrow_icon(TextSize size);
ui::Element<Message> wrap_arrow_connector(std::string after, std::optional<std::string> flow_id,
                                          const std::optional<DragState>& drag, TextSize size);

// Heights the lane layouts reserve for these pieces, so their rows are known without layout.
float drop_zone_height(TextSize size);
float straight_arrow_length(TextSize size);  // the arrow's own size, along and across
float wrap_arrow_height(bool connector, TextSize size);
// Widths the horizontal layout counts a row with: the "Start" and "End" areas (bounds, their
// labels measured at a wide glyph), a plain right arrow and a drop-target one.
float insert_zone_width(TextSize size);
float append_zone_width(TextSize size);
float arrow_right_width(TextSize size);
float arrow_right_connector_width(TextSize size);

}  // namespace varnolith
