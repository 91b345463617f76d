#pragma once

// Single fields of a work item as small badges: due date, kind, labels, effort. Their texts have
// fixed sizes: they do not follow the user's text size.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace varnolith {

namespace badge_colour {
inline constexpr ui::Color red = ui::Color::from_hex(0xEF4444);
inline constexpr ui::Color amber = ui::Color::from_hex(0xF59E0B);
inline constexpr ui::Color grey = ui::Color::from_hex(0x6B7280);
inline constexpr ui::Color violet = ui::Color::from_hex(0x8B5CF6);
inline constexpr ui::Color blue = ui::Color::from_hex(0x3B82F6);
inline constexpr ui::Color green = ui::Color::from_hex(0x22C55E);
}  // namespace badge_colour

inline constexpr float effort_cell_width = 60;

struct BadgeText {
    std::string text;
    ui::Color colour;
    friend bool operator==(const BadgeText&, const BadgeText&) = default;
};

// "Overdue", "Today", "Tomorrow", a weekday within the week, else "Mar 05"; `today` is the local
// date of the pass.
BadgeText due_date_text(Date due, Date today);
BadgeText item_kind_text(ItemType kind, ItemTerminology terminology);
std::optional<BadgeText> effort_text(std::optional<EstimatedEffort> effort);
// The labels past the first `shown`: each record's name, else the value itself, joined by ", ".
std::string hidden_labels_text(std::span<const std::string> values, std::span<const Label> labels,
                               std::size_t shown);

// The empty element where there is no date.
ui::Element<Message> due_date_badge(std::optional<Date> due, Date today);
ui::Element<Message> item_kind_badge(ItemType kind, ItemTerminology terminology);
// Chips of the first `shown` values that name a label (a value naming none still counts), then
// "+N" with a tooltip of the rest; the empty element for an item without labels.
ui::Element<Message> label_chips(std::span<const std::string> values, std::span<const Label> labels,
                                 std::size_t shown);
// A chip centred in a cell of `effort_cell_width`, or `no_effort_badge`.
ui::Element<Message> effort_badge(std::optional<EstimatedEffort> effort);
ui::Element<Message> no_effort_badge();

// White text on a chip of `colour`: the look of every coloured badge.
ui::Element<Message> colour_chip(std::string text, float size, ui::Padding padding,
                                 ui::Color colour);

// The first label whose id is exactly `id`.
const Label* find_label(std::span<const Label> labels, std::string_view id);

}  // namespace varnolith
