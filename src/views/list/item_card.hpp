#pragma once

// One epic, issue or bug of the list as a compact card: kind, id, title and the fixed-width cells.
// Every text is one line, cut where it does not fit, so a card's height is known without layout.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"
#include "ui/element.hpp"
#include "views/list/list_groups.hpp"

namespace varnolith {

// What a card shows of one item, copied: the list's rows are built while scrolling, after the
// pass that made them, so they hold their own data rather than the state's records.
struct CardItem {
    ItemType kind = ItemType::Issue;
    std::string id{};
    std::string title{};
    std::string status{};  // "_" already read as "-"
    std::optional<Priority> priority{};
    std::vector<std::string> labels{};
    std::optional<std::string> channel_id{};
    // Issues and bugs only.
    std::optional<std::string> sprint_id{};
    std::optional<std::string> assignee_id{};
    std::optional<Date> due_date{};
    std::optional<EstimatedEffort> effort{};  // issues only
    std::optional<std::string> progress{};
    bool blocked = false;
};
CardItem card_item(const Epic& epic);
CardItem card_item(const Issue& issue);
CardItem card_item(const Bug& bug);
CardItem card_item(const ItemRef& item);

// What every card of one pass shares.
struct CardContext {
    std::vector<Assignee> assignees{};
    std::vector<Label> labels{};
    std::vector<Sprint> sprints{};
    std::vector<Channel> channels{};
    bool show_channel = true;
    TextSize text_size = TextSize::Medium;
    ItemTerminology terminology = ItemTerminology::Task;
    std::optional<std::string> dragged_id{};
    bool narrow = false;
    Date today{};
};

inline constexpr float card_indent = 70;  // of the second line and the narrow metadata line

ui::Element<Message> item_card(const CardItem& item, const CardContext& context,
                               const RowColumns& columns, bool drag_handle);
// Exactly the height `item_card` lays out at.
float item_card_height(const CardItem& item, const CardContext& context, const RowColumns& columns,
                       bool drag_handle);

// "ÉM": the avatar, else the name's first two characters upper-cased.
std::string avatar_text(const Assignee& assignee);

}  // namespace varnolith
