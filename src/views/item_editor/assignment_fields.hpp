#pragma once

// The item editor's "Assignment" block: who is assigned and who reported the item, its sprint,
// epic and channel, and its labels. Every choice saves the item at once through its message.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/project/project_lists.hpp"
#include "ui/element.hpp"
#include "ui/theme/choice_button_styles.hpp"

namespace varnolith {

ui::Element<Message> assignment_fields(const WorkItem& item, const std::string& item_id,
                                       const std::vector<Assignee>& assignees,
                                       const std::vector<Label>& labels,
                                       const std::vector<Sprint>& sprints,
                                       const std::vector<Epic>& epics,
                                       const std::vector<Channel>& channels, TextSize size);

// The pick lists of who is assigned and of the sprint and the epic an item is in, sending the
// chosen alias or ID (none for the first entry); `base` and `padding` size them.
ui::Element<Message> assignee_pick_list(const std::optional<std::string>& alias,
                                        const std::string& item_id,
                                        const std::vector<Assignee>& assignees, std::uint16_t base,
                                        ui::Padding padding, TextSize size);
ui::Element<Message> sprint_pick_list(const std::optional<std::string>& sprint_id,
                                      const std::string& item_id,
                                      const std::vector<Sprint>& sprints, std::uint16_t base,
                                      ui::Padding padding, TextSize size);
ui::Element<Message> epic_pick_list(const std::optional<std::string>& epic_id,
                                    const std::string& item_id, const std::vector<Epic>& epics,
                                    std::uint16_t base, ui::Padding padding, TextSize size);

// How a label chip is drawn: the editor's and the expanded row's differ in size and corners.
struct LabelChipLook {
    std::uint16_t base = 11;
    ui::Padding padding{4, 8};
    ui::ButtonStyleFn (*style)(ui::Color) = ui::theme::tinted_button_style;
};

// One removable chip of a label in its own colour; pressing it takes the label off the item.
ui::Element<Message> label_chip(const Label& label, const std::string& item_id,
                                const std::string& stored_id, TextSize size,
                                const LabelChipLook& look = {});

// The chips of the item's labels that exist (in the item's order), then the "+ Add" pick list of
// the others when there are any; `list_base` and `list_padding` size that list.
std::vector<ui::Element<Message>> label_controls(const std::vector<std::string>& on_item,
                                                 const std::string& item_id,
                                                 const std::vector<Label>& labels, TextSize size,
                                                 const LabelChipLook& chip, std::uint16_t list_base,
                                                 ui::Padding list_padding);

}  // namespace varnolith
