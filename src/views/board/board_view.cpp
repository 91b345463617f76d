/*
 * Lays out the board as a row of status columns and wires up the drag messages. For each status
 * `board_column` puts the cards and their shared data into one `ColumnRows`, which the lazy column
 * then asks for the height and the element of single rows. Columns and zones report the pointer
 * through messages, and their highlights are drawn from the `DragState` passed in. Nothing is
 * remembered here between passes.
 */
#include "views/board/board_view.hpp"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/board/board_card.hpp"
#include "views/board/board_cards.hpp"
#include "views/components/empty_state.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr float column_width = 280;
constexpr float card_spacing = 4;
// With `card_spacing` on both sides, a zone widens the gap between two cards from 4 to 12 during a
// drag, and to 16 while it is active.
constexpr float zone_height = 4;
constexpr float active_zone_height = 8;
constexpr float empty_drop_height = 60;

bool zone_active(const std::optional<DragState>& drag, std::string_view status, std::size_t index) {
    if (!drag || !drag->target) return false;
    const auto* slot = std::get_if<drop_target::Item>(&*drag->target);
    // A negative position matches no zone and is ruled out before the cast to an unsigned type.
    return slot && slot->status == status && slot->position >= 0 &&
           std::size_t(slot->position) == index;
}

// A slot between the cards counts as well as the column itself, so the highlight stays when the
// target narrows to a zone.
bool column_targeted(const std::optional<DragState>& drag, std::string_view status) {
    if (!drag || !drag->target) return false;
    if (const auto* column = std::get_if<drop_target::Column>(&*drag->target))
        return column->status == status;
    if (const auto* slot = std::get_if<drop_target::Item>(&*drag->target))
        return slot->status == status;
    return false;
}

// A column's rows, owned by the lazy column that builds them while scrolling. While an item is
// dragged the even rows are drop zones and the odd ones cards: zone 0, card 0, zone 1, ...
struct ColumnRows {
    std::string status;
    std::vector<BoardCard> cards;
    BoardCardContext context;
    std::optional<DragState> drag;

    bool zones() const { return drag.has_value(); }
    // Three cards give seven rows: zones at 0, 2, 4 and 6, cards at 1, 3 and 5. Row 5 is card 5 /
    // 2 = 2, and row 6 is zone 3, after the last card.
    std::size_t count() const { return zones() ? 2 * cards.size() + 1 : cards.size(); }
    // Must agree with what `element` builds for the same row. Zones take their height from the
    // same `zone_active` test that `board_column_drop_zone` makes.
    float height(std::size_t i) const {
        if (!zones()) return board_card_height(cards[i], context);
        if (i % 2 == 0) return zone_active(drag, status, i / 2) ? active_zone_height : zone_height;
        return board_card_height(cards[i / 2], context);
    }
    El element(std::size_t i) const {
        if (!zones()) return board_card(cards[i], std::int32_t(i), context);
        if (i % 2 == 0) return board_column_drop_zone(status, i / 2, drag);
        // The card gets its index in the column, not its row, so the source index of a drag is the
        // same with and without zones.
        return board_card(cards[i / 2], std::int32_t(i / 2), context);
    }
};

El column_header(const Status& status, std::size_t count, TextSize size) {
    auto bar = ui::container<Message>(ui::text("").size(1))
                   .width(ui::Fill)
                   .height(4)
                   .style(ui::theme::colour_strip_style(board_status_colour(status.id)));
    auto count_badge =
        ui::container<Message>(
            scaled_text(std::to_string(count), 11, size).style(ui::theme::muted_text_style))
            .padding(ui::Padding(2, 8))
            .style(ui::theme::column_count_style);
    // The column's status is not passed on: the dialog opens for a new issue as it always does.
    auto add = ui::button<Message>(scaled_text("+", 12, size).style(ui::theme::muted_text_style))
                   .padding(ui::Padding(4, 8))
                   .style(ui::theme::ghost_button_style)
                   .on_press(msg::ShowCreateItemModal{ItemType::Issue});
    auto header_row =
        ui::row<Message>({scaled_text(status.name, 14, size).style(ui::theme::body_text_style),
                          ui::horizontal_space(), std::move(count_badge), std::move(add)})
            .padding(ui::Padding(10, 12))
            .spacing(8)
            .align_y(ui::Center);
    return ui::column<Message>({std::move(bar), std::move(header_row)});
}

El column_body(std::shared_ptr<const ColumnRows> rows, TextSize size) {
    if (!rows->cards.empty()) {
        const std::size_t count = rows->count();
        // Both lambdas hold the shared pointer, so the rows live as long as the lazy column can
        // ask for them, past the end of this function.
        return ui::scrollable<Message>(ui::lazy_column<Message>(
                                           count, [rows](std::size_t i) { return rows->height(i); },
                                           [rows](std::size_t i) { return rows->element(i); })
                                           .spacing(card_spacing)
                                           .padding(8))
            .width(ui::Fill);
    }
    // `drag` is set only in a listed column. The single zone, index 0, sits in a box 60 high while
    // being 4 or 8 high itself.
    if (rows->drag)
        return ui::container<Message>(board_column_drop_zone(rows->status, 0, rows->drag))
            .width(ui::Fill)
            .height(empty_drop_height);
    // Also shown when the filters hide all of the column's items.
    return ui::container<Message>(
               scaled_text("No items", 12, size).style(ui::theme::faint_text_style))
        .width(ui::Fill)
        .padding(16)
        .center_x();
}

BoardCardContext card_context(const App& app, TextSize size, const std::optional<DragState>& drag,
                              Date today) {
    BoardCardContext c;
    c.assignees = app.assignees;
    c.labels = app.labels;
    c.text_size = size;
    c.terminology = app.item_terminology;
    c.today = today;
    // Set for unlisted columns too, whose rows get no drag state: a card dragged out of one still
    // takes the dragged look.
    if (drag) c.dragged_id = drag->item_id;
    return c;
}

}  // namespace

El board_column_drop_zone(std::string_view status_id, std::size_t index,
                          const std::optional<DragState>& drag) {
    // Index i is the slot before card i, and the message below reports it. The same status and
    // index in the drag's target make this zone the active one.
    const bool active = zone_active(drag, status_id, index);
    return ui::mouse_area<Message>(ui::container<Message>(ui::text("").size(1))
                                       .width(ui::Fill)
                                       .height(active ? active_zone_height : zone_height)
                                       .style(ui::theme::drop_line_style(active)))
        .on_enter(msg::DragOverItem{std::string(status_id), std::int32_t(index)});
}

El board_column(const App& app, const Status& status, TextSize text_size,
                const std::optional<DragState>& drag, Date today, bool listed) {
    auto rows = std::make_shared<ColumnRows>();
    rows->status = status.id;
    rows->cards = board_column_cards(app, status);
    rows->context = card_context(app, text_size, drag, today);
    if (listed) rows->drag = drag;  // no drop zones where a drop would spread an unknown status
    // Counts the cards left after the filters, so the header tells what the column shows, not how
    // many items carry the status.
    const std::size_t count = rows->cards.size();
    auto content = ui::column<Message>(
        {column_header(status, count, text_size), column_body(rows, text_size)});
    if (!listed)
        return ui::container<Message>(std::move(content))
            .width(column_width)
            .style(ui::theme::board_column_style(false));
    // These messages are wired up with or without a drag, so their handlers must also cope with
    // none.
    return ui::container<Message>(ui::mouse_area<Message>(std::move(content))
                                      .on_enter(msg::DragOverColumn{status.id})
                                      .on_exit(msg::DragLeave{})
                                      .on_release(msg::DragDrop{}))
        .width(column_width)
        .style(ui::theme::board_column_style(column_targeted(drag, status.id)));
}

El board_view(const App& app, Date today) {
    // Looks at the items themselves, before the filters: a board filtered down to nothing keeps
    // its listed columns, and so does a project that has epics alone.
    if (app.issues.empty() && app.bugs.empty() && app.epics.empty())
        return empty_state_view(app.text_size, app.item_terminology,
                                "Drag tasks between columns to update their status");
    auto columns = ui::row<Message>({}).spacing(12).padding(16);
    for (const Status& status : board_statuses(app))
        columns.push(board_column(app, status, app.text_size, app.drag, today));
    for (const Status& status : unlisted_board_statuses(app))
        columns.push(board_column(app, status, app.text_size, app.drag, today, false));
    // Scrolls both ways, but the vertical bar has no width, so only the horizontal one is seen.
    return ui::container<Message>(
               ui::scrollable<Message>(std::move(columns))
                   .direction(ui::Direction::Both)
                   .vertical_scrollbar(ui::Scrollbar{.width = 0, .margin = 0, .scroller_width = 0})
                   .horizontal_scrollbar(
                       ui::Scrollbar{.width = 8, .margin = 0, .scroller_width = 8})
                   .width(ui::Fill)
                   .height(ui::Fill))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
