/*
 * Builds the widget for one board card and computes its height from the same data, without a
 * layout. `board_card` stacks five lines, gives the panel the height from `board_card_height` and
 * wraps it in a mouse area that sends the drag messages. The two functions must change together: a
 * badge, padding or text size altered in one alone leaves the panel too short, which clips it, or
 * too tall.
 */
#include "views/board/board_card.hpp"

#include <algorithm>
#include <cmath>

#include "app/message/item_editor.hpp"
#include "app/message/item_status.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/field_badges.hpp"
#include "views/components/one_line_text.hpp"
#include "views/components/text_sizes.hpp"
#include "views/list/item_card.hpp"
#include "views/list/item_looks.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr float avatar_size = 22;
constexpr float line_spacing = 6;
constexpr ui::Padding card_padding(10, 12);
constexpr std::size_t chips_shown = 3;
// The fixed sizes of the shared badges: they do not follow the user's text size.
constexpr float badge_text = 10;
constexpr float chip_text = 9;

// The text sizes scaled to the user's setting. Drawing and measuring both make them from the
// context's `text_size`, so they agree.
struct Sizes {
    float s9, s10, s11, s13;
    explicit Sizes(TextSize t)
        : s9(text_size_scale(9, t)),
          s10(text_size_scale(10, t)),
          s11(text_size_scale(11, t)),
          s13(text_size_scale(13, t)) {}
};

float line(float size) { return size * text_line_height; }

ui::Color kind_colour(ItemType kind) {
    return kind == ItemType::Bug ? badge_colour::red : badge_colour::blue;
}

// Whether the label row is given any height. A label that `c.labels` lacks counts for nothing by
// itself: two such labels measure as no chips, while four still give the row its height because of
// the count.
bool shows_chips(const BoardCard& card, const BoardCardContext& c) {
    if (card.labels.size() > chips_shown) return true;  // "+N" at least
    return std::any_of(card.labels.begin(), card.labels.end(),
                       [&](const std::string& l) { return find_label(c.labels, l) != nullptr; });
}

El top_row(const BoardCard& card, const BoardCardContext& c, const Sizes& s) {
    return ui::row<Message>(
               {one_line("●", s.s10).color(kind_colour(card.kind)),
                item_kind_badge(card.kind, c.terminology),
                one_line("[" + card.id + "]", s.s11).style(ui::theme::muted_text_style)})
        .spacing(4)
        .align_y(ui::Center);
}

// Cuts off at the card's inner width what would run past it, such as a long title.
El clipped(El content) {
    return ui::container<Message>(std::move(content)).width(ui::Fill).clip(true);
}

El priority_chip(const BoardCard& card, const Sizes& s) {
    if (!card.priority) return ui::space(0, 0);
    ItemLook look = priority_look(*card.priority);
    auto chip =
        ui::container<Message>(one_line(look.text, s.s10).style(ui::theme::white_text_style))
            .padding(ui::Padding(2, 6))
            .style(ui::theme::colour_chip_style(look.colour));
    return ui::tooltip<Message>(std::move(chip), ui::text("Priority: " + look.text),
                                ui::TooltipPosition::Top)
        .gap(0)
        .padding(5)
        .style(ui::theme::tooltip_style);
}

El view_button(const BoardCard& card, const Sizes& s) {
    return ui::button<Message>(one_line("View", s.s11).style(ui::theme::muted_text_style))
        .padding(ui::Padding(2, 6))
        .style(ui::theme::column_add_button_style)
        .on_press(msg::OpenItem{.item_id = card.id});
}

El avatar(const BoardCard& card, const BoardCardContext& c, const Sizes& s) {
    const Assignee* who = board_card_assignee(card, c.assignees);
    // Keeps the row aligned with the cards that have one.
    if (!who) return ui::space(avatar_size, 0);
    auto circle =
        ui::container<Message>(one_line(avatar_text(*who), s.s9).style(ui::theme::white_text_style))
            .width(avatar_size)
            .height(avatar_size)
            .center_x()
            .center_y()
            .style(ui::theme::primary_pill_style);
    return ui::tooltip<Message>(std::move(circle), one_line("Assigned to: " + who->name, s.s11),
                                ui::TooltipPosition::Top)
        .gap(0)
        .padding(5)
        .style(ui::theme::tooltip_style);
}

// The stretching space pushes the View button and the avatar to the right edge. What is put in
// this row must also enter the maximum for `bottom` in `board_card_height`.
El bottom_row(const BoardCard& card, const BoardCardContext& c, const Sizes& s) {
    return ui::row<Message>(
               {due_date_badge(card.due_date, c.today),
                card.kind == ItemType::Issue ? effort_badge(card.effort) : no_effort_badge(),
                priority_chip(card, s), ui::horizontal_space(), view_button(card, s),
                avatar(card, c, s)})
        .spacing(6)
        .align_y(ui::Center);
}

}  // namespace

// The result points into `assignees` and holds only while that vector is left unchanged. An alias
// that matches nobody gives null too, and the card is then drawn as unassigned.
const Assignee* board_card_assignee(const BoardCard& card, const std::vector<Assignee>& assignees) {
    if (!card.assignee_id) return nullptr;
    for (const Assignee& a : assignees)
        if (a.alias == *card.assignee_id) return &a;
    return nullptr;
}

El board_card(const BoardCard& card, std::int32_t index, const BoardCardContext& c) {
    const Sizes s(c.text_size);
    // Without a progress text the line stays, empty, so the height counts it in both cases.
    std::optional<std::string> progress = board_progress_text(card);
    auto lines = ui::column<Message>({top_row(card, c, s),
                                      clipped(one_line(card.title, s.s13)
                                                  .font(ui::Font::bold_sans())
                                                  .style(ui::theme::body_text_style)),
                                      clipped(one_line(progress.value_or(""), s.s11)
                                                  .font(ui::Font{.italic = true})
                                                  .style(ui::theme::faint_text_style)),
                                      label_chips(card.labels, c.labels, chips_shown),
                                      bottom_row(card, c, s)})
                     .spacing(line_spacing)
                     .padding(card_padding);
    const bool dragged = c.dragged_id == card.id;
    // The panel fills the wrapper and is drawn over it: while dragged it draws nothing, so that
    // the wrapper's dragged look shows.
    auto panel = ui::container<Message>(std::move(lines))
                     .width(ui::Fill)
                     .height(board_card_height(card, c))
                     .clip(true)
                     .style(dragged ? ui::theme::transparent_style : ui::theme::panel_card_style);
    // The press names the card and its place. The release carries nothing, so the target has to be
    // known from the messages sent while the pointer moved.
    return ui::mouse_area<Message>(ui::container<Message>(std::move(panel))
                                       .width(ui::Fill)
                                       .style(ui::theme::drop_target_style(dragged)))
        .on_press(msg::DragStart{.item_id = card.id, .source = card.status, .source_index = index})
        .on_release(msg::DragDrop{})
        // A card that moves keeps its widgets, and with them hover and press.
        .key(card.id);
}

float board_card_height(const BoardCard& card, const BoardCardContext& c) {
    const Sizes s(c.text_size);
    // The badge keeps its fixed size while the other two texts scale, so the tallest of the three
    // is worked out anew for the user's text size.
    const float top = std::max({line(s.s10), line(badge_text), line(s.s11)});
    const float chips = shows_chips(card, c) ? line(chip_text) + 2 : 0;
    // One chip text line counts even without an effort; the 4 is added only for an issue that has
    // one.
    const float effort = line(chip_text) + (card.kind == ItemType::Issue && card.effort ? 4 : 0);
    // The 4 on the priority and View terms is their padding of 2 above and below. The View button
    // is on every card, so its term has no condition.
    const float bottom =
        std::max({card.due_date ? line(badge_text) : 0, effort, card.priority ? line(s.s10) + 4 : 0,
                  line(s.s11) + 4, board_card_assignee(card, c.assignees) ? avatar_size : 0});
    // Five lines have four gaps, 4 * 6 = 24. A label row of height 0 still keeps the gaps on both
    // its sides.
    const float lines = top + line(s.s13) + line(s.s11) + chips + bottom + 4 * line_spacing;
    // Rounded up, so 101.2 becomes 102 and the last line does not lose a fraction to the clipping.
    return std::ceil(lines + card_padding.vertical());
}

}  // namespace varnolith
