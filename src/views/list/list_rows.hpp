#pragma once

// The rows of the list: group headers, column captions and item rows, each with the height it
// lays out at, so that a lazy column places them without building them.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/project/project_lists.hpp"
#include "ui/element.hpp"
#include "views/list/item_card.hpp"
#include "views/list/list_groups.hpp"

namespace varnolith {

// What a group's header shows, copied like the cards.
struct GroupHeader {
    GroupKind kind = GroupKind::Plain;
    std::string key{};
    std::string caption{};
    ui::Color colour{};
    std::size_t count = 0;
    bool open = true;
    std::optional<CardItem> epic{};
    std::string epic_status{};  // as written: the header's pill does not read "_" as "-"
    std::optional<Sprint> sprint{};
    RowColumns columns{};
};
GroupHeader group_header_of(const ListGroup& group);

ui::Element<Message> group_header(const GroupHeader& header, const CardContext& context);
float group_header_height(const GroupHeader& header, const CardContext& context);

// Captions above the cards' cells: "Channel" (when asked), "Sprint", "Effort", "Priority",
// "Status"; nothing at all in a narrow list.
ui::Element<Message> list_column_headers(const RowColumns& columns, bool show_channel,
                                         TextSize text_size, bool narrow);

// The label's name on a pill of its colour; none when no label has exactly that id.
std::optional<ui::Element<Message>> label_chip(std::span<const Label> labels, std::string_view id,
                                               float size);

// The item whose row menu is open, copied with what its panel reads beyond the cards' context.
struct ExpandedRow {
    WorkItem item;
    std::vector<Epic> epics{};
};

// The elements of one item's row: its card, then its expanded panel when `expanded` is that item.
std::vector<ui::Element<Message>> list_row(const CardItem& item, const CardContext& context,
                                           const RowColumns& columns, bool drag_handle,
                                           const ExpandedRow* expanded = nullptr);
// The height of all `list_row` returns, one under the other.
float list_row_height(const CardItem& item, const CardContext& context, const RowColumns& columns,
                      bool drag_handle, const ExpandedRow* expanded = nullptr);

}  // namespace varnolith
