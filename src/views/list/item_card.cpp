/*
 * Turns an epic, issue or bug into a common CardItem, draws that as a card, and computes the
 * card's height without building it. The card_item overloads normalise the data, item_card lays it
 * out in one to three lines, and item_card_height repeats the layout as arithmetic. Both start
 * from the same CardShape and share the spacing constants, and the drawn card is fixed to the
 * computed height. A change to a text size, padding or line in the drawing therefore needs the
 * same change in the height, or content no longer fits its card.
 */
#include "views/list/item_card.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/message/item_status.hpp"
#include "app/message/view_filters.hpp"
#include "models/text_helpers.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/field_badges.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/one_line_text.hpp"
#include "views/components/text_sizes.hpp"
#include "views/list/item_looks.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr float avatar_size = 22;
// Read by the card's column and by item_card_height, as is card_padding below.
constexpr float card_line_spacing = 4;
constexpr ui::Padding card_padding(8, 12);
constexpr float chip_text = 9;  // the fixed size of label chips and effort badges
constexpr ui::Color sprint_active = ui::Color::from_hex(0x3B82F6);
constexpr ui::Color sprint_inactive{0.5f, 0.5f, 0.5f, 1};

// The switch has no default; the return after it covers a value outside the four named ones.
const ui::SvgHandle& priority_icon(Priority p) {
    switch (p) {
        case Priority::Low:
            return icons::priority_low();
        case Priority::Medium:
            return icons::priority_medium();
        case Priority::High:
            return icons::priority_high();
        case Priority::Critical:
            return icons::priority_critical();
    }
    return icons::priority_low();
}

// Gives a pointer into the caller's vector, valid only while that vector is unchanged, or null
// when the id is unset or unknown. With duplicate ids the first record wins.
template <class Record>
const Record* by_id(const std::vector<Record>& records, const std::optional<std::string>& id) {
    if (!id) return nullptr;
    for (const Record& r : records)
        if (r.id == *id) return &r;
    return nullptr;
}

// Works as by_id does but compares the alias, because an item's assignee_id holds an alias.
const Assignee* by_alias(const std::vector<Assignee>& assignees,
                         const std::optional<std::string>& alias) {
    if (!alias) return nullptr;
    for (const Assignee& a : assignees)
        if (a.alias == *alias) return &a;
    return nullptr;
}

// Labels missing from the context's list don't count, so an item with only unknown labels gets no
// chips and no second line for them.
bool has_known_label(const CardItem& item, const CardContext& c) {
    return std::any_of(item.labels.begin(), item.labels.end(),
                       [&](const std::string& l) { return find_label(c.labels, l) != nullptr; });
}
// The hyphen matters: work_card_item has already turned "in_progress" into "in-progress", and a
// CardItem filled with the raw status would never show its progress.
bool shows_progress(const CardItem& item) {
    return item.kind != ItemType::Epic && item.status == "in-progress" && item.progress;
}
bool shows_chips(const CardItem& item, const CardContext& c, const RowColumns& columns) {
    return columns.labels && has_known_label(item, c);
}

// The pieces whose presence changes a card's height, shared by the card and its height.
struct CardShape {
    // channel_found ignores whether the channel column is shown, so the height must test
    // show_channel before using it. The flags for sprint, due date, effort and priority already
    // include their column setting.
    bool chips, progress, channel_found, sprint_found, due, effort, priority, blocked;
};
CardShape shape_of(const CardItem& item, const CardContext& c, const RowColumns& columns) {
    return {.chips = shows_chips(item, c, columns),
            .progress = shows_progress(item),
            .channel_found = by_id(c.channels, item.channel_id) != nullptr,
            .sprint_found = columns.sprint && by_id(c.sprints, item.sprint_id) != nullptr,
            .due = columns.due_date && item.due_date.has_value(),
            .effort = columns.effort && item.effort.has_value(),
            .priority = columns.priority && item.priority.has_value(),
            .blocked = item.blocked};
}

// ---- cells ----

El cell(El content, float width, bool centred = true) {
    // The fixed width with clipping keeps the columns aligned from card to card: a long name is
    // cut, not allowed to push its neighbours.
    auto c = ui::container<Message>(std::move(content)).width(width).clip(true);
    if (centred) c.center_x();
    return c;
}

// A hidden column takes no width, whereas a shown column with no matching channel keeps its 90, so
// the cells after it stay in line.
El channel_cell(const CardItem& item, const CardContext& c, float s9) {
    if (!c.show_channel) return ui::space(0, 0);
    const Channel* channel = by_id(c.channels, item.channel_id);
    if (!channel) return cell(one_line("", s9), 90);
    return cell(
        colour_chip(channel->name, s9, ui::Padding(1, 4), ui::parse_hex_colour(channel->colour)),
        90);
}

El sprint_cell(const CardItem& item, const CardContext& c, const RowColumns& columns, float s9) {
    // A hidden column and an unknown sprint both end as null, and both keep the full cell width.
    const Sprint* sprint = columns.sprint ? by_id(c.sprints, item.sprint_id) : nullptr;
    if (!sprint) return cell(one_line("", s9), 90);
    return cell(colour_chip(sprint->name, s9, ui::Padding(2, 6),
                            sprint->active ? sprint_active : sprint_inactive),
                90);
}

El priority_cell(const CardItem& item, const RowColumns& columns, float s9) {
    // Priority cells are not centred, so the icons start at the same place whatever the length of
    // the text beside them.
    if (!columns.priority || !item.priority) return cell(one_line("", s9), 75, false);
    const ItemLook look = priority_look(*item.priority);
    return cell(ui::row<Message>({ui::svg(priority_icon(*item.priority))
                                      .width(10)
                                      .height(10)
                                      .style(ui::theme::tinted_icon_style(look.colour)),
                                  one_line(look.text, s9).color(look.colour)})
                    .spacing(4)
                    .align_y(ui::Center),
                75, false);
}

El status_cell(const CardItem& item, const RowColumns& columns, float s9, float s10) {
    if (!columns.status) return cell(one_line("", s9), 85);
    ItemLook look = status_look(item.status);
    return cell(ui::container<Message>(
                    one_line(std::move(look.text), s10).style(ui::theme::white_text_style))
                    .padding(ui::Padding(2, 8))
                    .style(ui::theme::pill_style(look.colour)),
                85);
}

El assignee_cell(const CardItem& item, const CardContext& c, float s9, float s11) {
    // An alias that matches nobody looks the same as an unassigned item.
    const Assignee* who = by_alias(c.assignees, item.assignee_id);
    // As tall as an avatar even when empty: every card's metadata line has the same height.
    if (!who) return ui::space(avatar_size, avatar_size);
    auto avatar =
        ui::container<Message>(one_line(avatar_text(*who), s9).style(ui::theme::white_text_style))
            .width(avatar_size)
            .height(avatar_size)
            .center_x()
            .center_y()
            .style(ui::theme::primary_pill_style);
    return ui::tooltip<Message>(std::move(avatar), one_line("Assigned to: " + who->name, s11),
                                ui::TooltipPosition::Top)
        .gap(0)
        .padding(5)
        .style(ui::theme::tooltip_style);
}

// lead holds what goes before the cells: an indent when the metadata has its own line, nothing
// when it follows the title. The order of the cells is that of the columns.
El metadata_cells(const CardItem& item, const CardContext& c, const RowColumns& columns,
                  std::vector<El> lead) {
    const float s9 = text_size_scale(9, c.text_size);
    const float s10 = text_size_scale(10, c.text_size);
    const float s11 = text_size_scale(11, c.text_size);
    lead.push_back(channel_cell(item, c, s9));
    lead.push_back(columns.due_date ? due_date_badge(item.due_date, c.today) : El(ui::space(0, 0)));
    lead.push_back(sprint_cell(item, c, columns, s9));
    // With the column off a badge is still drawn, not an empty space, and item_card_height counts
    // a chip's height in that case too.
    lead.push_back(columns.effort ? effort_badge(item.effort) : no_effort_badge());
    lead.push_back(priority_cell(item, columns, s9));
    lead.push_back(status_cell(item, columns, s9, s10));
    lead.push_back(assignee_cell(item, c, s9, s11));
    return ui::row<Message>(std::move(lead)).spacing(6).align_y(ui::Center);
}

// A press starts the drag with just the item's id, leaving the source empty and its index 0; a
// release over the handle sends the drop.
El drag_handle_element(const CardItem& item, float s14) {
    return ui::mouse_area<Message>(
               ui::container<Message>(
                   ui::svg(icons::grip()).width(s14).height(s14).style(ui::theme::faint_icon_style))
                   .padding(ui::Padding(0, 4))
                   .style(ui::theme::clear_style))
        .on_press(msg::DragStart{.item_id = item.id, .source = {}, .source_index = 0})
        .on_release(msg::DragDrop{});
}

El title_element(const CardItem& item, TextSize text_size) {
    auto title = ui::row<Message>({one_line(item.title, text_size_scale(13, text_size))
                                       .font(ui::Font::bold_sans())
                                       .style(ui::theme::body_text_style)})
                     .spacing(6)
                     .align_y(ui::Center);
    if (item.blocked)
        title.push(ui::container<Message>(one_line("Blocked", text_size_scale(10, text_size))
                                              .style(ui::theme::white_text_style))
                       .padding(ui::Padding(2, 6))
                       .style(ui::theme::danger_badge_style));
    // In the one-line layout the title shares the free width 3 to 1 with the space after it: of
    // 400 free, 300 go to the title. Longer titles are clipped.
    return ui::container<Message>(std::move(title)).width(ui::FillPortion(3)).clip(true);
}

// Call this only with the item's own shape: progress is dereferenced on the strength of
// shape.progress, which shape_of sets only when the text exists.
El second_line(const CardItem& item, const CardContext& c, const CardShape& shape) {
    const float s12 = text_size_scale(12, c.text_size);
    El chips = shape.chips ? label_chips(item.labels, c.labels, 2) : El(ui::space(0, 0));
    El progress = shape.progress ? El(one_line("→ " + *item.progress, s12)
                                          .font(ui::Font{.italic = true})
                                          .style(ui::theme::faint_text_style))
                                 : El(one_line("", s12));
    return ui::row<Message>({ui::space(card_indent, 0), std::move(chips), std::move(progress)})
        .spacing(6)
        .align_y(ui::Center);
}

float tallest(std::initializer_list<float> heights) { return std::max(heights); }

}  // namespace

// An epic sets no sprint, assignee, due date, progress, effort or blocked flag, so those keep
// CardItem's defaults.
CardItem card_item(const Epic& e) {
    CardItem c{.kind = ItemType::Epic, .id = e.id, .title = e.title};
    c.status = e.workflow.status;
    std::replace(c.status.begin(), c.status.end(), '_', '-');
    c.priority = e.workflow.priority;
    c.labels = e.labels;
    c.channel_id = e.relationships.channel_id;
    return c;
}

// The part issues and bugs have in common. It needs the same member names in both types, and
// effort is left out because it is filled in for issues only.
template <class Item>
CardItem work_card_item(const Item& i, ItemType kind) {
    CardItem c{.kind = kind, .id = i.id, .title = i.title};
    c.status = i.workflow.status;
    // Statuses may arrive with underscores; the rest of the card compares and looks them up with
    // hyphens.
    std::replace(c.status.begin(), c.status.end(), '_', '-');
    c.priority = i.workflow.priority;
    c.labels = i.labels;
    c.channel_id = i.relationships.channel_id;
    c.sprint_id = i.relationships.sprint_id;
    c.assignee_id = i.people.assignee_id;
    c.due_date = i.scheduling.due_date;
    c.progress = i.workflow.current_progress;
    // One entry in blocked_by is enough; the state of the blocking item is not looked at.
    c.blocked = !i.relationships.blocked_by.empty();
    return c;
}

CardItem card_item(const Issue& issue) {
    CardItem c = work_card_item(issue, ItemType::Issue);
    c.effort = issue.scheduling.estimated_effort;
    return c;
}
CardItem card_item(const Bug& bug) { return work_card_item(bug, ItemType::Bug); }
CardItem card_item(const ItemRef& item) {
    // The variant holds pointers and the chosen one is dereferenced at once, so it must not be
    // null. Overload resolution then picks the conversion for its type.
    return std::visit([](const auto* i) { return card_item(*i); }, item);
}

// A set avatar is used as it is, without upper-casing or shortening; otherwise a name such as
// "maria" gives "MA".
std::string avatar_text(const Assignee& a) {
    if (a.avatar) return *a.avatar;
    return to_upper_unicode(first_characters(a.name, 2));
}

// Builds the first line's pieces, then places the metadata after the title on a wide list or on a
// last line of its own on a narrow one. The second line appears only for chips or progress, under
// the same test as in item_card_height.
El item_card(const CardItem& item, const CardContext& c, const RowColumns& columns,
             bool drag_handle) {
    const CardShape shape = shape_of(item, c, columns);
    const float s10 = text_size_scale(10, c.text_size);
    const float s12 = text_size_scale(12, c.text_size);
    std::vector<El> first;
    first.push_back(drag_handle ? drag_handle_element(item, text_size_scale(14, c.text_size))
                                : El(ui::space(0, 0)));
    first.push_back(one_line("●", s10).color(item_kind_text(item.kind, c.terminology).colour));
    first.push_back(columns.kind ? item_kind_badge(item.kind, c.terminology) : El(ui::space(0, 0)));
    first.push_back(one_line("[" + item.id + "]", s12).style(ui::theme::muted_text_style));
    first.push_back(title_element(item, c.text_size));
    auto lines = ui::column<Message>({}).spacing(card_line_spacing).padding(card_padding);
    if (c.narrow) {
        lines.push(ui::row<Message>(std::move(first)).spacing(6).align_y(ui::Center));
        if (shape.chips || shape.progress) lines.push(second_line(item, c, shape));
        // Indented by the same card_indent as the second line, so both start at one left edge.
        lines.push(metadata_cells(item, c, columns, {ui::space(card_indent, 0)}));
    } else {
        first.push_back(ui::space(ui::FillPortion(1), 0));
        first.push_back(metadata_cells(item, c, columns, {}));
        lines.push(ui::row<Message>(std::move(first)).spacing(6).align_y(ui::Center));
        if (shape.chips || shape.progress) lines.push(second_line(item, c, shape));
    }
    const bool dragged = c.dragged_id == item.id;
    auto card = ui::button<Message>(std::move(lines))
                    .padding(0)
                    .width(ui::Fill)
                    .height(ui::Length::fixed(item_card_height(item, c, columns, drag_handle)))
                    .style(dragged ? ui::theme::dragged_card_button_style
                                   : ui::theme::item_card_button_style)
                    .on_press(msg::ToggleItemRowMenu{item.id});
    // Keyed by the item: a row that moves keeps its widgets, and with them hover and press.
    if (!dragged) return std::move(card).key(item.id);
    // The key sits on the outer container here, since that is the element the list receives for a
    // dragged card.
    return ui::container<Message>(std::move(card))
        .style(ui::theme::highlight_card_style)
        .key(item.id);
}

// Takes the same arguments as item_card and must be called with equal ones, or it describes
// another card. Lines side by side count by their tallest piece, and stacked lines are added up.
float item_card_height(const CardItem& item, const CardContext& c, const RowColumns& columns,
                       bool drag_handle) {
    const CardShape shape = shape_of(item, c, columns);
    // Text height is the scaled size times the line height. Pieces of fixed size, such as chips
    // and the due date, skip the scaling and multiply their base size directly.
    const auto line = [&](std::uint16_t base) {
        return float(text_size_scale(base, c.text_size)) * text_line_height;
    };
    const float fixed_chip = chip_text * text_line_height;
    // One entry for each metadata cell. The additions are the chips' padding above and below: 2
    // for the channel's 1 and 1, 4 for the sprint's 2 and 2. Empty cells still count a line, and
    // the avatar size sets the minimum.
    const float metadata = tallest({
        c.show_channel ? line(9) + (shape.channel_found ? 2.0f : 0.0f) : 0.0f,
        shape.due ? 10 * text_line_height : 0.0f,
        line(9) + (shape.sprint_found ? 4.0f : 0.0f),
        fixed_chip + (shape.effort ? 4.0f : 0.0f),
        shape.priority ? std::max(10.0f, line(9)) : line(9),
        columns.status ? line(10) + 4 : line(9),
        avatar_size,
    });
    // The Blocked badge sits beside the title with 2 of padding above and below, so the taller of
    // the two decides.
    const float title = std::max(line(13), shape.blocked ? line(10) + 4 : 0.0f);
    const float first = tallest({
        drag_handle ? float(text_size_scale(14, c.text_size)) : 0.0f,
        line(10),
        columns.kind ? 10 * text_line_height : 0.0f,
        line(12),
        title,
        c.narrow ? 0.0f : metadata,
    });
    // Summed as the column's layout sums them, then rounded up to whole pixels: rows of whole
    // heights lie at whole offsets however far down the list, so a row built while scrolling
    // rounds its centred texts as the same row built with all the others.
    const bool second = shape.chips || shape.progress;
    float lines = first;
    // A line of base size 12 counts even without progress, because second_line then puts an empty
    // text of that size there.
    if (second) lines += std::max(shape.chips ? fixed_chip + 2 : 0.0f, line(12));
    if (c.narrow) lines += metadata;
    // One gap fewer than there are lines: a narrow card with a second line has three lines and
    // adds 2 × 4 = 8, a wide one without it adds nothing.
    const int gaps = int(second) + int(c.narrow);
    if (gaps > 0) lines += card_line_spacing * float(gaps);
    // The padding adds 8 above and 8 below before rounding, so lines of 37.2 give 53.2 and a card
    // of 54.
    return std::ceil(lines + card_padding.vertical());
}

}  // namespace varnolith
