/*
 * Builds the opened panel of one item and works out its height by arithmetic from the same text
 * sizes and paddings. `item_expanded` stacks field controls, buttons, labels and description, then
 * fixes its container to the result of `item_expanded_height`, so a change to one must be matched
 * in the other. Which fields appear depends on the members the item's record type has, tested at
 * compile time. Nothing here changes an item: the controls send messages that carry its id.
 */
#include "views/list/item_expanded.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/message/terminals.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/item_options.hpp"
#include "views/components/one_line_text.hpp"
#include "views/components/text_sizes.hpp"
#include "views/item_editor/assignment_fields.hpp"
#include "views/item_editor/editor_parts.hpp"

namespace varnolith {
namespace {

using item_editor_parts::E;
using item_editor_parts::field_pick_list;
using item_editor_parts::field_title;

// The vertical value comes first: 12 above and 12 below, so the height function counts 24 for the
// frame.
constexpr ui::Padding frame_padding(12, 16);
constexpr float frame_spacing = 12;
constexpr ui::Padding pick_padding(4, 8);
constexpr ui::Padding label_list_padding(2, 6);
// `item_expanded_height` reads the chips' padding from here but writes their text base of 10 out
// itself, so the two must change together.
const LabelChipLook chip_look{
    .base = 10, .padding = ui::Padding(2, 6), .style = ui::theme::tinted_chip_button_style};

// Left unrounded on purpose of the sum: `item_expanded_height` rounds once, after all its terms
// are added.
float line(std::uint16_t base, TextSize size) {
    return float(text_size_scale(base, size)) * text_line_height;
}
// A pick list's own height: its text's line, whole pixels, and its padding.
float pick_height(std::uint16_t base, ui::Padding padding, TextSize size) {
    // The text's line is rounded up before the padding is added: a line of 15.6 with 4 above and
    // below gives 16 + 8 = 24. It uses the toolkit's default line height, not `text_line_height`,
    // so `line` cannot stand in for it.
    return std::ceil(float(text_size_scale(base, size)) * ui::default_line_height) +
           padding.vertical();
}

E text_at(std::string text, std::uint16_t base, TextSize size, ui::TextStyleFn style) {
    return one_line(std::move(text), float(text_size_scale(base, size))).style(std::move(style));
}

E field(std::string title, E control, TextSize size) {
    return ui::row<Message>({field_title(std::move(title), size), std::move(control)})
        .spacing(8)
        .align_y(ui::Center);
}

// Tests the record type, not its value: an item with nobody assigned still gets the pick list.
// Code that reads the member has to sit behind `if constexpr`, or the visit would not compile for
// a type that lacks it.
template <class Item>
concept Assignable = requires(const Item& i) {
    i.people.assignee_id;
};
template <class Item>
concept Planned = requires(const Item& i) {
    i.relationships.sprint_id;
};
// Kept apart from `Planned`, since an item can be planned into a sprint and still belong to no
// epic, as bugs do.
template <class Item>
concept InEpic = requires(const Item& i) {
    i.relationships.epic_id;
};

auto button_at(std::string text, ui::Padding padding, ui::ButtonStyleFn style, TextSize size) {
    return ui::button<Message>(text_at(std::move(text), 12, size, ui::theme::white_text_style))
        .padding(padding)
        .style(std::move(style));
}

// Returned as a vector so that either layout can move the buttons onto the end of its own row.
// Both have 8 above and below, which `item_expanded_height` counts as 16; a taller button needs
// that number raised too.
std::vector<E> buttons(const std::string& id, TextSize size) {
    std::vector<E> out;
    out.push_back(button_at("\u2192 Agent", ui::Padding(8, 12),
                            ui::theme::violet_pressable_button_style, size)
                      .on_press(msg::SendToAgentRequested{id}));
    out.push_back(
        button_at("View", ui::Padding(8, 16), ui::theme::primary_pressable_button_style, size)
            .on_press(msg::OpenItem{.item_id = id}));
    return out;
}

// Chips and the list for adding a label share one row, so the tallest of them sets its height. The
// bases and paddings used here are counted again in `item_expanded_height`.
E labels_row(const WorkItem& item, const std::string& id, const std::vector<Label>& labels,
             TextSize size) {
    return ui::row<Message>(
               {field_title("Labels", size),
                ui::row<Message>(label_controls(item_editor_parts::item_labels(item), id, labels,
                                                size, chip_look, 10, label_list_padding))
                    .spacing(4)
                    .align_y(ui::Center)})
        .spacing(8)
        .align_y(ui::Center);
}

const std::optional<std::string>& description_of(const WorkItem& item) {
    // The return type is spelled out because a plain lambda would return the optional by value,
    // and the function would then hand out a reference to a temporary.
    return std::visit(
        [](const auto& i) -> const std::optional<std::string>& { return i.description; }, item);
}

// The description's lines, each kept to one line; none for an absent or empty description.
std::vector<std::string_view> description_lines(const WorkItem& item) {
    // The views point into the item's own text, so they hold only while the item lives and its
    // description stays unchanged.
    std::vector<std::string_view> lines;
    const auto& text = description_of(item);
    if (!text || text->empty()) return lines;
    std::string_view rest = *text;
    // Splits at each "\n" and keeps empty parts: "a\r\n\nb\n" gives "a", "", "b" and a last "".
    // After a final newline `rest` is empty, the next search finds nothing, and the loop ends once
    // that empty part is stored.
    for (;;) {
        const std::size_t end = rest.find('\n');
        std::string_view part = rest.substr(0, end);
        if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
        lines.push_back(part);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

// A missing description still takes one line, at the same base of 13 as real text, so the height
// function can treat it as a description of one line.
E description(const WorkItem& item, TextSize size) {
    const std::vector<std::string_view> lines = description_lines(item);
    if (lines.empty()) return text_at("No description", 13, size, ui::theme::faint_text_style);
    auto column = ui::column<Message>({});
    // Each line is copied into its element, as the views only borrow from the item. Empty lines
    // get an element as well, since the height counts every entry.
    for (std::string_view l : lines)
        column.push(
            ui::container<Message>(text_at(std::string(l), 13, size, ui::theme::body_text_style))
                .width(ui::Fill)
                .clip(true));
    return column;
}

}  // namespace

// The callback holds its own copy of the id: it runs when the user picks a status, after this call
// has returned.
E status_section(const WorkItem& item, const std::string& item_id, TextSize size) {
    return field("Status",
                 field_pick_list(
                     status_options(), status_selection(item_editor_parts::item_status(item)),
                     [item_id](const StatusOption& o) {
                         return msg::ChangeItemStatus{item_id, o.value};
                     },
                     12, pick_padding, size),
                 size);
}

E priority_section(const WorkItem& item, const std::string& item_id, TextSize size) {
    return field("Priority",
                 field_pick_list(
                     priority_options(), PriorityOption{item_editor_parts::item_priority(item)},
                     [item_id](const PriorityOption& o) {
                         return msg::ChangeItemPriority{item_id, o.value};
                     },
                     12, pick_padding, size),
                 size);
}

E assignee_section(const WorkItem& item, const std::string& item_id,
                   const std::vector<Assignee>& assignees, TextSize size) {
    // The explicit `E` gives both branches one return type, which `std::visit` demands of all
    // alternatives.
    E control = std::visit(
        [&](const auto& i) -> E {
            if constexpr (Assignable<std::decay_t<decltype(i)>>)
                return assignee_pick_list(i.people.assignee_id, item_id, assignees, 12,
                                          pick_padding, size);
            else
                return text_at("N/A", 12, size, ui::theme::faint_text_style);
        },
        item);
    return field("Assignee", std::move(control), size);
}

E item_expanded(const WorkItem& item, const std::vector<Assignee>& assignees,
                const std::vector<Label>& labels, const std::vector<Sprint>& sprints,
                const std::vector<Epic>& epics, TextSize size, bool narrow) {
    const std::string& id = work_item_id(item);
    std::vector<E> fields;
    fields.push_back(status_section(item, id, size));
    fields.push_back(priority_section(item, id, size));
    fields.push_back(assignee_section(item, id, assignees, size));
    auto column = ui::column<Message>({}).spacing(frame_spacing).padding(frame_padding);
    // The narrow layout puts the buttons in a row above the fields and leaves out sprint and epic.
    // The column then has four children instead of three, hence the extra `frame_spacing` in the
    // height.
    if (narrow) {
        std::vector<E> top;
        top.push_back(ui::horizontal_space());
        for (E& b : buttons(id, size)) top.push_back(std::move(b));
        column.push(ui::row<Message>(std::move(top)).spacing(8).align_y(ui::Center));
        column.push(ui::row<Message>(std::move(fields)).spacing(12).align_y(ui::Center));
    } else {
        // The lists added here have the same base and padding as the status list, so they widen
        // the row without changing its height.
        std::visit(
            [&](const auto& i) {
                using Item = std::decay_t<decltype(i)>;
                if constexpr (Planned<Item>)
                    fields.push_back(field("Sprint",
                                           sprint_pick_list(i.relationships.sprint_id, id, sprints,
                                                            12, pick_padding, size),
                                           size));
                if constexpr (InEpic<Item>)
                    fields.push_back(field(
                        "Epic",
                        epic_pick_list(i.relationships.epic_id, id, epics, 12, pick_padding, size),
                        size));
            },
            item);
        std::vector<E> top;
        top.push_back(ui::row<Message>(std::move(fields)).spacing(16).align_y(ui::Center));
        // Takes the free width between fields and buttons, which keeps the buttons at the right
        // end.
        top.push_back(ui::horizontal_space());
        for (E& b : buttons(id, size)) top.push_back(std::move(b));
        column.push(ui::row<Message>(std::move(top)).spacing(8).align_y(ui::Center));
    }
    column.push(labels_row(item, id, labels, size));
    column.push(description(item, size));
    // At the whole height the list places it at, as the cards.
    return ui::container<Message>(std::move(column))
        .width(ui::Fill)
        .height(ui::Length::fixed(item_expanded_height(item, labels, size, narrow)))
        .style(ui::theme::sidebar_style);
}

float item_expanded_height(const WorkItem& item, const std::vector<Label>& labels, TextSize size,
                           bool narrow) {
    const float pick = pick_height(12, pick_padding, size);
    const bool assignee_list =
        std::visit([](const auto& i) { return Assignable<std::decay_t<decltype(i)>>; }, item);
    // The row is as tall as its tallest part: a title at base 11, a pick list, or the "N/A" text
    // that stands in for the assignee list.
    const float fields = std::max({line(11, size), pick, assignee_list ? pick : line(12, size)});
    const float buttons = line(12, size) + 16;
    const std::vector<std::string>& on_item = item_editor_parts::item_labels(item);
    // Only a stored label id that matches a record in `labels` counts as a chip; ids of labels
    // that are gone add no height.
    const bool chip = std::any_of(on_item.begin(), on_item.end(), [&](const std::string& stored) {
        return std::any_of(labels.begin(), labels.end(),
                           [&](const Label& l) { return l.id == stored; });
    });
    const bool add_list = !label_add_options(labels, on_item).empty();
    const float labels_line =
        std::max({line(11, size), chip ? line(10, size) + chip_look.padding.vertical() : 0.0f,
                  add_list ? pick_height(10, label_list_padding, size) : 0.0f});
    const float description =
        float(std::max<std::size_t>(1, description_lines(item).size())) * line(13, size);
    // Stacked rows add up, while fields and buttons side by side take the larger of the two. With
    // the two gaps added below, the wide panel has 24 of spacing and the narrow one 36.
    const float rows = narrow ? buttons + fields + frame_spacing : std::max(fields, buttons);
    return std::ceil(rows + labels_line + description + 2 * frame_spacing +
                     frame_padding.vertical());
}

}  // namespace varnolith
