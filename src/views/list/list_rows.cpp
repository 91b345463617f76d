/*
 * Turns groups and items into the header and row elements of the list, and works out their heights
 * without building them. A ListGroup is first copied into a GroupHeader, from which both the
 * header element and its height are derived. Item rows follow the same pattern: the card comes
 * first and the open item's panel is added under it, in the elements and in the height alike. The
 * layout is thus described twice, so a change to a font size, padding or element in a header
 * builder has to be repeated in the height calculation.
 */
#include "views/list/list_rows.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "app/message/item_editor.hpp"
#include "app/message/project_settings.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/field_badges.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/one_line_text.hpp"
#include "views/components/text_sizes.hpp"
#include "views/list/item_expanded.hpp"
#include "views/list/item_looks.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr ui::Color grey{0.5f, 0.5f, 0.5f, 1};
constexpr ui::Color active_blue = ui::Color::from_hex(0x3B82F6);
// Shared by all the header rows. group_header_height adds its vertical part, so a header row with
// a different padding would no longer fit the height it is given.
constexpr ui::Padding header_padding(10, 12);

struct Sizes {
    float s10, s11, s12, s14;
    explicit Sizes(TextSize t)
        : s10(text_size_scale(10, t)),
          s11(text_size_scale(11, t)),
          s12(text_size_scale(12, t)),
          s14(text_size_scale(14, t)) {}
};

// A caption cut where it does not fit.
El caption(std::string text, float size, ui::TextStyleFn style) {
    return ui::container<Message>(one_line(std::move(text), size).style(std::move(style)))
        .clip(true);
}

El count_text(std::size_t count, float size) {
    return one_line("(" + std::to_string(count) + ")", size).style(ui::theme::muted_text_style);
}

// Day 5 of month 3 gives "05 Mar"; the year is not shown. The month is clamped before it indexes
// the table, so 0 reads as Jan and 13 as Dec instead of reaching outside the array.
std::string day_month(Date d) {
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[16];
    std::snprintf(text, sizeof text, "%02u %s", unsigned(d.day),
                  months[std::clamp<int>(d.month, 1, 12) - 1]);
    return text;
}

// Gives "05 Mar - 18 Mar" with both dates, "05 Mar -" with only a start and "- 18 Mar" with only
// an end. With neither there is no text, and the header leaves the element out.
std::optional<std::string> sprint_dates(const Sprint& s) {
    if (s.start_date && s.end_date)
        return day_month(*s.start_date) + " - " + day_month(*s.end_date);
    if (s.start_date) return day_month(*s.start_date) + " -";
    if (s.end_date) return "- " + day_month(*s.end_date);
    return std::nullopt;
}

// The match is exact, including case. Three stored values share the "Completed" pill, and a status
// not listed here is shown as written.
ItemLook epic_status_pill(const std::string& status) {
    if (status == "draft") return {"Draft", grey};
    if (status == "active") return {"Active", {0.2f, 0.6f, 0.9f, 1}};
    if (status == "done" || status == "archived" || status == "completed")
        return {"Completed", {0.2f, 0.7f, 0.4f, 1}};
    return {status, {0.42f, 0.45f, 0.5f, 1}};
}
El arrow(bool open, const Sizes& s) {
    return one_line(open ? "▼" : "▶", s.s10).style(ui::theme::muted_text_style);
}

// Needs h.epic to be set, since it is dereferenced without a check; group_header_of fills it
// whenever the group has an epic. The tallest elements here are the ones listed under
// GroupKind::Epic in group_header_height.
El epic_header(const GroupHeader& h, const CardContext& c, const Sizes& s) {
    const CardItem& epic = *h.epic;
    std::vector<El> items;
    items.push_back(arrow(h.open, s));
    items.push_back(caption(epic.title, s.s14, ui::theme::epic_text_style));
    items.push_back(count_text(h.count, s.s12));
    items.push_back(one_line("—", s.s12).style(ui::theme::faint_text_style));
    ItemLook status = epic_status_pill(h.epic_status);
    items.push_back(colour_chip(std::move(status.text), s.s10, ui::Padding(2, 6), status.colour));
    if (epic.priority) {
        ItemLook p = priority_look(*epic.priority);
        items.push_back(colour_chip(std::move(p.text), s.s10, ui::Padding(2, 6), p.colour));
    }
    // At most two labels get a chip and the rest are counted: five labels give two chips and "+3".
    // An id that matches no label adds no chip, and the count still starts from the third id.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, epic.labels.size()); ++i)
        if (auto chip = label_chip(c.labels, epic.labels[i], s.s10))
            items.push_back(*std::move(chip));
    if (epic.labels.size() >= 3)
        items.push_back(
            ui::container<Message>(one_line("+" + std::to_string(epic.labels.size() - 2), s.s10)
                                       .style(ui::theme::muted_text_style))
                .padding(ui::Padding(1, 4))
                .style(ui::theme::muted_chip_style));
    // Takes up the free width, which pushes the button and the column captions to the right edge.
    items.push_back(ui::horizontal_space());
    items.push_back(
        ui::button<Message>(
            ui::row<Message>(
                {ui::svg(icons::eye()).width(14).height(14).style(ui::theme::muted_icon_style),
                 one_line("View", s.s11).style(ui::theme::muted_text_style)})
                .spacing(4)
                .align_y(ui::Center))
            .padding(ui::Padding(4, 8))
            .style(ui::theme::epic_toggle_button_style)
            .on_press(msg::OpenItem{.item_id = epic.id}));
    // The empty braces are a default RowColumns with each field on, so no caption is blanked under
    // an epic header.
    items.push_back(list_column_headers({}, c.show_channel, c.text_size, c.narrow));
    return ui::row<Message>(std::move(items))
        .spacing(8)
        .align_y(ui::Center)
        .padding(header_padding);
}

// "No Epic", or the group of an epic id that names none.
El plain_epic_header(const GroupHeader& h, const CardContext& c, const Sizes& s) {
    return ui::row<Message>({arrow(h.open, s),
                             caption(h.caption, s.s14, ui::theme::body_text_style),
                             count_text(h.count, s.s12), ui::horizontal_space(),
                             list_column_headers({}, c.show_channel, c.text_size, c.narrow)})
        .spacing(8)
        .align_y(ui::Center)
        .padding(header_padding);
}

// Makes the whole header the switch that opens and closes its group, which the message names by
// key. The button's own padding is 0 because the row inside already carries header_padding; more
// here would eat into the fixed height.
El toggle_button(El content, const std::string& key, ui::Length height) {
    return ui::button<Message>(std::move(content))
        .padding(0)
        .width(ui::Fill)
        .height(height)
        .style(ui::theme::card_button_style)
        .on_press(msg::ToggleListGroupCollapsed{key});
}

// Status sections get a thin bar, the others a dot. Sprint dots do not use h.colour: blue means an
// active sprint, and grey covers inactive, unknown and absent ones.
El section_marker(const GroupHeader& h, const Sizes& s) {
    switch (h.kind) {
        case GroupKind::Status:
            return ui::container<Message>(ui::text("").size(1).line_height(text_line_height))
                .width(4)
                .style(ui::theme::small_chip_style(h.colour));
        case GroupKind::Sprint:
            return one_line("●", s.s12).color(h.sprint && h.sprint->active ? active_blue : grey);
        case GroupKind::UnknownSprint:
        case GroupKind::NoSprint:
            return one_line("●", s.s12).color(grey);
        default:
            return one_line("●", s.s12).color(h.colour);
    }
}

El section_header(const GroupHeader& h, const CardContext& c, const Sizes& s) {
    std::vector<El> items;
    items.push_back(section_marker(h, s));
    items.push_back(caption(h.caption, s.s14, ui::theme::body_text_style));
    items.push_back(count_text(h.count, s.s12));
    // Only a group of a known sprint has the pill and the dates, which is why GroupKind::Sprint
    // has its own case with line(10) + 4 in group_header_height.
    if (h.kind == GroupKind::Sprint && h.sprint) {
        items.push_back(colour_chip(h.sprint->active ? "Active" : "Inactive", s.s10,
                                    ui::Padding(2, 6), h.sprint->active ? active_blue : grey));
        if (auto dates = sprint_dates(*h.sprint))
            items.push_back(one_line(*std::move(dates), s.s10).style(ui::theme::faint_text_style));
    }
    items.push_back(ui::horizontal_space());
    items.push_back(list_column_headers(h.columns, c.show_channel, c.text_size, c.narrow));
    return ui::container<Message>(ui::row<Message>(std::move(items))
                                      .spacing(8)
                                      .align_y(ui::Center)
                                      .padding(header_padding))
        .width(ui::Fill)
        .style(ui::theme::panel_card_style);
}

float tallest(std::initializer_list<float> heights) { return std::max(heights); }

// By kind as well as ID: an issue and a bug may share an ID.
bool shows_expanded(const CardItem& item, const ExpandedRow* expanded) {
    // A null `expanded` means that no row is open, so it matches no item.
    return expanded && item.kind == work_item_type(expanded->item) &&
           item.id == work_item_id(expanded->item);
}

}  // namespace

// The result holds copies instead of the group's epic and sprint pointers, so it can be kept by
// rows that are built later, after the group itself is gone. The member list is not carried over;
// only its count is.
GroupHeader group_header_of(const ListGroup& g) {
    GroupHeader h{.kind = g.kind,
                  .key = g.key,
                  .caption = g.caption,
                  .colour = g.colour,
                  .count = g.count,
                  .open = g.open,
                  .columns = g.columns};
    if (g.epic) {
        h.epic = card_item(*g.epic);
        h.epic_status = g.epic->workflow.status;
    }
    if (g.sprint) h.sprint = *g.sprint;
    return h;
}

El group_header(const GroupHeader& h, const CardContext& c) {
    const Sizes s(c.text_size);
    // At the whole height the list places it at.
    const ui::Length height = ui::Length::fixed(group_header_height(h, c));
    // Epic groupings return a toggle button, and a plain group returns an empty space that agrees
    // with its height of 0. The section kinds leave the switch for the shared return below, which
    // does not react to presses.
    switch (h.kind) {
        case GroupKind::Epic:
            return toggle_button(epic_header(h, c, s), h.key, height);
        case GroupKind::UnknownEpic:
        case GroupKind::NoEpic:
            return toggle_button(plain_epic_header(h, c, s), h.key, height);
        case GroupKind::Plain:
            return ui::space(0, 0);
        case GroupKind::Status:
        case GroupKind::Priority:
        case GroupKind::Sprint:
        case GroupKind::UnknownSprint:
        case GroupKind::NoSprint:
            break;
    }
    return ui::container<Message>(section_header(h, c, s)).width(ui::Fill).height(height);
}

// Takes the tallest element of the header row and adds the row's padding. Each term is the line
// height of one font size plus that element's own vertical padding: the status pill has 2 above
// and below, hence line(10) + 4, and the View button holds a 14 high icon beside its text with 4
// above and below, hence max(14, line(11)) + 8. Label chips have only 1 above and below at the
// same font size, so the pill already covers them.
float group_header_height(const GroupHeader& h, const CardContext& c) {
    const auto line = [&](std::uint16_t base) {
        return float(text_size_scale(base, c.text_size)) * text_line_height;
    };
    // In a narrow list list_column_headers gives an empty space, so the captions must not count
    // towards the height.
    const float captions = c.narrow ? 0.0f : line(11);
    float tallest_item = 0;
    switch (h.kind) {
        case GroupKind::Plain:
            return 0;
        case GroupKind::Epic:
            tallest_item = tallest(
                {line(10) + 4, line(14), line(12), std::max(14.0f, line(11)) + 8, captions});
            break;
        case GroupKind::UnknownEpic:
        case GroupKind::NoEpic:
            tallest_item = tallest({line(10), line(14), line(12), captions});
            break;
        case GroupKind::Sprint:
            tallest_item = tallest({line(12), line(14), line(10) + 4, captions});
            break;
        case GroupKind::Status:
        case GroupKind::Priority:
        case GroupKind::UnknownSprint:
        case GroupKind::NoSprint:
            tallest_item = tallest({line(12), line(14), captions});
            break;
    }
    // Whole pixels, as the cards: see `item_card_height`.
    return std::ceil(tallest_item + header_padding.vertical());
}

// The cells have fixed widths, and a sprint or effort column that is off leaves a blank of the
// same width, so the other captions keep their place. With the channel the row is 90 + 90 + 60 +
// 75 + 85 + 22 = 422 wide plus five gaps of 6, or 452. Without it the blank is 0 wide but still
// takes part in the spacing, which gives 362.
El list_column_headers(const RowColumns& columns, bool show_channel, TextSize text_size,
                       bool narrow) {
    if (narrow) return ui::space(0, 0);
    const float s11 = text_size_scale(11, text_size);
    const auto cell = [&](const char* text, float width) {
        return El(ui::container<Message>(one_line(text, s11).style(ui::theme::faint_text_style))
                      .width(width)
                      .clip(true));
    };
    const auto blank = [](float width) { return El(ui::space(width, 0)); };
    return ui::row<Message>({show_channel ? cell("Channel", 90) : blank(0),
                             columns.sprint ? cell("Sprint", 90) : blank(90),
                             columns.effort ? cell("Effort", 60) : blank(60), cell("Priority", 75),
                             cell("Status", 85), blank(22)})
        .spacing(6)
        .align_y(ui::Center);
}

// Searches in list order and stops at the first label with that id. Callers skip the chip when
// nothing is found.
std::optional<El> label_chip(std::span<const Label> labels, std::string_view id, float size) {
    for (const Label& l : labels)
        if (l.id == id)
            return colour_chip(l.name, size, ui::Padding(1, 4), ui::parse_hex_colour(l.colour));
    return std::nullopt;
}

// Returns one element, or two for the open item. ListRows::element relies on that count to decide
// whether a column is needed around them.
std::vector<El> list_row(const CardItem& item, const CardContext& context,
                         const RowColumns& columns, bool drag_handle, const ExpandedRow* expanded) {
    std::vector<El> row;
    row.push_back(item_card(item, context, columns, drag_handle));
    if (shows_expanded(item, expanded))
        row.push_back(item_expanded(expanded->item, context.assignees, context.labels,
                                    context.sprints, expanded->epics, context.text_size,
                                    context.narrow));
    return row;
}

// Uses the same shows_expanded test as list_row, so the panel's height is added exactly when the
// panel is built.
float list_row_height(const CardItem& item, const CardContext& context, const RowColumns& columns,
                      bool drag_handle, const ExpandedRow* expanded) {
    float height = item_card_height(item, context, columns, drag_handle);
    if (shows_expanded(item, expanded))
        height +=
            item_expanded_height(expanded->item, context.labels, context.text_size, context.narrow);
    return height;
}

}  // namespace varnolith
