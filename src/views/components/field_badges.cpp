/*
 * Turns single fields of a work item into short texts with colours, and those into badge elements.
 * The functions returning BadgeText or a string hold the wording and the choice of colour; the
 * element builders call them and add size, padding and style. The current date is a parameter, so
 * the result depends on the arguments and not on a clock. Label values are ids, resolved through
 * find_label against the list the caller passes.
 */
#include "views/components/field_badges.hpp"

#include <algorithm>
#include <cstdio>

#include "models/enum_display.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/one_line_text.hpp"

namespace varnolith {
namespace {

constexpr std::string_view month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Day 0, 1970-01-01, was a Thursday.
constexpr std::string_view weekday_names[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};

// The remainder of a negative number is negative in C++, so 7 is added before the second modulo.
// Day 4 gives index 4, "Mon"; day -1 gives (-1 + 7) % 7 = 6, "Wed".
std::string weekday_of(Date date) {
    const std::int64_t days = date.days_since_epoch();
    return std::string(weekday_names[((days % 7) + 7) % 7]);
}

std::string month_day(Date date) {
    char day[4];
    std::snprintf(day, sizeof day, "%02u", unsigned(date.day));
    // The clamp keeps the index inside the table for a month out of range: 0 reads as "Jan" and 13
    // as "Dec".
    const std::size_t month = std::clamp<std::size_t>(date.month, 1, 12) - 1;
    return std::string(month_names[month]) + " " + day;
}

}  // namespace

// The tests run from the earliest date on, so each may assume the ones above failed.
BadgeText due_date_text(Date due, Date today) {
    const std::int64_t days = due.days_since_epoch() - today.days_since_epoch();
    if (days < 0) return {"Overdue", badge_colour::red};
    if (days == 0) return {"Today", badge_colour::amber};
    if (days == 1) return {"Tomorrow", badge_colour::amber};
    // Stops at 6 days ahead: a date 7 days ahead has today's weekday, and its name alone would be
    // ambiguous.
    if (days < 7) return {weekday_of(due), badge_colour::grey};
    return {month_day(due), badge_colour::grey};
}

BadgeText item_kind_text(ItemType kind, ItemTerminology terminology) {
    switch (kind) {
        case ItemType::Epic:
            return {"Epic", badge_colour::violet};
        case ItemType::Issue:
            return {std::string(item_word(terminology)), badge_colour::blue};
        case ItemType::Bug:
            return {"Bug", badge_colour::red};
    }
    // Reached only with a value that is none of the enumerators; the text is then empty.
    return {};
}

std::optional<BadgeText> effort_text(std::optional<EstimatedEffort> effort) {
    if (!effort) return std::nullopt;
    switch (*effort) {
        case EstimatedEffort::Small:
            return BadgeText{"Small", badge_colour::green};
        case EstimatedEffort::Medium:
            return BadgeText{"Medium", badge_colour::amber};
        case EstimatedEffort::Large:
            return BadgeText{"Large", badge_colour::red};
    }
    return std::nullopt;
}

// The result points into the caller's span and is valid only as long as those labels are; null
// means no label has the id.
const Label* find_label(std::span<const Label> labels, std::string_view id) {
    for (const Label& l : labels)
        if (l.id == id) return &l;
    return nullptr;
}

std::string hidden_labels_text(std::span<const std::string> values, std::span<const Label> labels,
                               std::size_t shown) {
    std::string joined;
    // Starts where the chips stop: with 5 values and 3 shown it joins those at index 3 and 4. If
    // shown is not below the number of values, the result is empty.
    for (std::size_t i = shown; i < values.size(); ++i) {
        if (i > shown) joined += ", ";
        const Label* label = find_label(labels, values[i]);
        joined += label ? label->name : values[i];
    }
    return joined;
}

ui::Element<Message> due_date_badge(std::optional<Date> due, Date today) {
    if (!due) return ui::space(0, ui::Shrink);
    BadgeText badge = due_date_text(*due, today);
    return one_line(std::move(badge.text), 10).color(badge.colour);
}

ui::Element<Message> item_kind_badge(ItemType kind, ItemTerminology terminology) {
    BadgeText badge = item_kind_text(kind, terminology);
    return one_line(std::move(badge.text), 10).color(badge.colour);
}

ui::Element<Message> label_chips(std::span<const std::string> values, std::span<const Label> labels,
                                 std::size_t shown) {
    if (values.empty()) return ui::space(0, ui::Shrink);
    auto chips = ui::row<Message>({}).spacing(3);
    // Counts positions, not chips: with shown 2 and values a, x, b, where x names no label, the
    // row has one chip for a and then "+1".
    for (std::size_t i = 0; i < std::min(shown, values.size()); ++i) {
        const Label* label = find_label(labels, values[i]);
        if (!label) continue;
        chips.push(
            colour_chip(label->name, 9, ui::Padding(1, 4), ui::parse_hex_colour(label->colour)));
    }
    // This test also guards the unsigned subtraction below, which would wrap if shown were the
    // larger.
    if (values.size() > shown) {
        auto more = ui::container<Message>(one_line("+" + std::to_string(values.size() - shown), 9)
                                               .style(ui::theme::muted_text_style))
                        .padding(ui::Padding(1, 4))
                        .style(ui::theme::muted_chip_style);
        chips.push(ui::tooltip<Message>(std::move(more),
                                        one_line(hidden_labels_text(values, labels, shown), 11),
                                        ui::TooltipPosition::Top)
                       .gap(0)
                       .padding(5)
                       .style(ui::theme::plain_tooltip_style));
    }
    return chips;
}

// With or without an effort the cell has the same width, so effort cells line up from row to row.
ui::Element<Message> effort_badge(std::optional<EstimatedEffort> effort) {
    const std::optional<BadgeText> badge = effort_text(effort);
    if (!badge) return no_effort_badge();
    return ui::container<Message>(colour_chip(badge->text, 9, ui::Padding(2, 6), badge->colour))
        .width(effort_cell_width)
        .center_x();
}

// Both label and effort chips are made here, so a change of style reaches both.
ui::Element<Message> colour_chip(std::string text, float size, ui::Padding padding,
                                 ui::Color colour) {
    return ui::container<Message>(
               one_line(std::move(text), size).style(ui::theme::white_text_style))
        .padding(padding)
        .style(ui::theme::colour_chip_style(colour));
}

// An empty text at the chips' text size, in a cell of the usual width.
ui::Element<Message> no_effort_badge() {
    return ui::container<Message>(one_line("", 9)).width(effort_cell_width);
}

}  // namespace varnolith
