/*
 * Builds the block of pick lists and label chips that assign an item to people, a sprint, an epic,
 * a channel and labels. The item is a variant, and the templates here ask at compile time which
 * fields its type has, leaving out or replacing the controls for those it lacks. Each control
 * shows the stored value, and a choice sends a message with the item's ID and the new value; the
 * control itself changes nothing. The pick lists and label controls with external linkage take
 * their sizes as arguments so that other views can draw them differently.
 */
#include "views/item_editor/assignment_fields.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/message/item_fields.hpp"
#include "app/message/window.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/item_options.hpp"
#include "views/item_editor/editor_parts.hpp"

namespace varnolith {
namespace {

using item_editor_parts::E;
using item_editor_parts::field_pick_list;
using item_editor_parts::field_title;

// Shared by the pick lists of this block, including the one for adding labels, so that they come
// out equally high.
const ui::Padding pick_padding(6, 10);

// A title with its control underneath; the controls themselves carry no title.
E field(std::string title, E control, TextSize size) {
    return ui::column<Message>({field_title(std::move(title), size), std::move(control)})
        .spacing(4);
}

// Two equal shares of the row; an absent second field leaves its share empty.
E halves(E left, std::optional<E> right) {
    auto share = [](E content) {
        return ui::container<Message>(std::move(content)).width(ui::FillPortion(1));
    };
    // The empty half is still given a portion of 1. Without it the first field would stretch over
    // the whole row and no longer line up with the rows above and below.
    E second = right ? share(std::move(*right)) : E(ui::space(ui::FillPortion(1), ui::Shrink));
    return ui::row<Message>({share(std::move(left)), std::move(second)}).spacing(12);
}

E faint(std::string text, TextSize size) {
    return scaled_text(std::move(text), 13, size).style(ui::theme::faint_text_style);
}

template <class Item>
E assignee_control(const Item& item, const std::string& id, const std::vector<Assignee>& assignees,
                   TextSize size) {
    // The test depends on the template parameter, so the branch not taken is discarded and a type
    // without an assignee still compiles. It shows "N/A" rather than nothing, which keeps the
    // reporter in the right half.
    if constexpr (!requires { item.people.assignee_id; }) {
        return faint("N/A", size);
    } else {
        return assignee_pick_list(item.people.assignee_id, id, assignees, 13, pick_padding, size);
    }
}

template <class Item>
E reporter_control(const Item& item, const std::string& id, const std::vector<Assignee>& assignees,
                   TextSize size) {
    // There is no test for the field here, so each type in the variant must have
    // people.reporter_id. The ID is captured by value because the message is made when a choice is
    // pressed, after this call has returned.
    return field_pick_list(
        assignee_options(assignees), assignee_selection(assignees, item.people.reporter_id),
        [id](const AssigneeOption& o) {
            return msg::ChangeItemReporter{id, o.value};
        },
        13, pick_padding, size);
}

template <class Item>
std::optional<E> planning_row(const Item& item, const std::string& id,
                              const std::vector<Sprint>& sprints, const std::vector<Epic>& epics,
                              TextSize size) {
    // A type without a sprint gets no row at all. The epic is looked at just for types that have a
    // sprint: one with both fills the two halves, one with a sprint alone leaves the right half
    // empty.
    if constexpr (!requires { item.relationships.sprint_id; }) {
        return std::nullopt;
    } else {
        E sprint = field(
            "Sprint",
            sprint_pick_list(item.relationships.sprint_id, id, sprints, 13, pick_padding, size),
            size);
        std::optional<E> epic;
        if constexpr (requires { item.relationships.epic_id; })
            epic =
                field("Epic",
                      epic_pick_list(item.relationships.epic_id, id, epics, 13, pick_padding, size),
                      size);
        return halves(std::move(sprint), std::move(epic));
    }
}

E channel_field(const std::optional<std::string>& channel_id, const std::string& id,
                const std::vector<Channel>& channels, TextSize size) {
    // An ordinary pick list, but its message moves the item to the chosen channel and carries that
    // channel's ID directly, where the sprint and epic lists pass on an option's value.
    return field("Channel",
                 field_pick_list(
                     channel_options(channels), channel_selection(channels, channel_id),
                     [id](const ChannelOption& o) {
                         return msg::MoveItemToChannel{id, o.id};
                     },
                     13, pick_padding, size),
                 size);
}

E labels_control(const std::vector<std::string>& on_item, const std::string& id,
                 const std::vector<Label>& labels, TextSize size) {
    std::vector<E> children = label_controls(on_item, id, labels, size, {}, 11, pick_padding);
    // Reached when none of the item's labels is known and there is none to add. An item whose
    // stored label IDs are all unknown counts as having no chips.
    if (children.empty()) children.push_back(faint("No labels available", size));
    return ui::row<Message>(std::move(children)).spacing(6).wrap();
}

}  // namespace

ui::Element<Message> assignee_pick_list(const std::optional<std::string>& alias,
                                        const std::string& item_id,
                                        const std::vector<Assignee>& assignees, std::uint16_t base,
                                        ui::Padding padding, TextSize size) {
    // The lambda keeps its own copy of item_id, since the reference may be gone by the time a
    // choice is made. The sprint and epic lists below do the same.
    return field_pick_list(
        assignee_options(assignees), assignee_selection(assignees, alias),
        [item_id](const AssigneeOption& o) {
            return msg::ChangeItemAssignee{item_id, o.value};
        },
        base, padding, size);
}

ui::Element<Message> sprint_pick_list(const std::optional<std::string>& sprint_id,
                                      const std::string& item_id,
                                      const std::vector<Sprint>& sprints, std::uint16_t base,
                                      ui::Padding padding, TextSize size) {
    return field_pick_list(
        sprint_options(sprints), sprint_selection(sprints, sprint_id),
        [item_id](const SprintOption& o) {
            return msg::ChangeItemSprint{item_id, o.value};
        },
        base, padding, size);
}

ui::Element<Message> epic_pick_list(const std::optional<std::string>& epic_id,
                                    const std::string& item_id, const std::vector<Epic>& epics,
                                    std::uint16_t base, ui::Padding padding, TextSize size) {
    return field_pick_list(
        epic_options(epics), epic_selection(epics, epic_id),
        [item_id](const EpicOption& o) {
            return msg::ChangeItemEpic{item_id, o.value};
        },
        base, padding, size);
}

// The name and the colour come from the label, while the removal message carries stored_id, the
// entry as it stands on the item.
ui::Element<Message> label_chip(const Label& label, const std::string& item_id,
                                const std::string& stored_id, TextSize size,
                                const LabelChipLook& look) {
    auto content =
        ui::row<Message>(
            {scaled_text(label.name, look.base, size).style(ui::theme::white_text_style),
             scaled_text("\u00D7", look.base, size).style(ui::theme::faded_white_text_style)})
            .spacing(4)
            .align_y(ui::Center);
    // look.style is a function that takes the label's colour and returns the button's style, so it
    // is called here and its result is passed on.
    return ui::button<Message>(std::move(content))
        .padding(look.padding)
        .style(look.style(ui::parse_hex_colour(label.colour)))
        .on_press(msg::RemoveItemLabel{item_id, stored_id});
}

std::vector<ui::Element<Message>> label_controls(const std::vector<std::string>& on_item,
                                                 const std::string& item_id,
                                                 const std::vector<Label>& labels, TextSize size,
                                                 const LabelChipLook& chip, std::uint16_t list_base,
                                                 ui::Padding list_padding) {
    std::vector<E> children;
    // The item's list is walked, not the project's, which keeps the item's order. With "b", "x"
    // and "a" stored and just a and b known, the chips are b and then a; x has no name or colour
    // to show and is skipped. An ID stored twice would give two chips.
    for (const std::string& stored : on_item) {
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](const Label& l) { return l.id == stored; });
        if (label != labels.end())
            children.push_back(label_chip(*label, item_id, stored, size, chip));
    }
    std::vector<LabelOption> addable = label_add_options(labels, on_item);
    // The selection is a default LabelOption at each build, so the list goes back to that entry
    // after a label is added instead of showing the last one chosen.
    if (!addable.empty())
        children.push_back(field_pick_list(
            std::move(addable), std::optional<LabelOption>(LabelOption{}),
            [item_id](const LabelOption& o) -> Message {
                // An option without a value adds nothing, but the callback has to return some
                // message. As the two returns differ in type, the lambda's return type must be
                // spelled out.
                if (!o.value) return msg::Ignored{};
                return msg::AddItemLabel{item_id, *o.value};
            },
            list_base, list_padding, size));
    return children;
}

ui::Element<Message> assignment_fields(const WorkItem& item, const std::string& item_id,
                                       const std::vector<Assignee>& assignees,
                                       const std::vector<Label>& labels,
                                       const std::vector<Sprint>& sprints,
                                       const std::vector<Epic>& epics,
                                       const std::vector<Channel>& channels, TextSize size) {
    // The lambda is compiled once for each type in the variant, and std::visit needs the same
    // result type from all of them, which the stated E ensures. Fields used without a test, such
    // as labels and relationships.channel_id, must exist in each type.
    return std::visit(
        [&](const auto& i) -> E {
            auto block =
                ui::column<Message>(
                    {halves(
                        field("Assignee", assignee_control(i, item_id, assignees, size), size),
                        field("Reporter", reporter_control(i, item_id, assignees, size), size))})
                    .spacing(12);
            if (auto planning = planning_row(i, item_id, sprints, epics, size))
                block.push(std::move(*planning));
            // With no channel or a single one there is nowhere to move the item, so the field
            // appears from the second channel on.
            if (channels.size() >= 2)
                block.push(channel_field(i.relationships.channel_id, item_id, channels, size));
            block.push(field("Labels", labels_control(i.labels, item_id, labels, size), size));
            return block;
        },
        item);
}

}  // namespace varnolith
