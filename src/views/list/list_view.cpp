/*
 * Builds the whole list page from the app state. Items are filtered, then grouped, and the groups
 * become header and card entries that a lazy column measures and builds by index. Epic, sprint and
 * plain groupings share one lazy column, while status and priority groupings give each section its
 * own so that it can act as a drop area. The entries hold copies and shared pointers instead of
 * references to the state, because the column calls back into them after list_view has returned.
 * Separate messages cover a project without items and filters that let nothing through.
 */
#include "views/list/list_view.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "app/state/effective_statuses.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/empty_state.hpp"
#include "views/components/text_sizes.hpp"
#include "views/list/list_rows.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr float row_spacing = 2;
constexpr float group_spacing = 8;
constexpr ui::Padding list_padding(8, 16);

std::string_view nothing_matches_title(CompletionFilter filter) {
    switch (filter) {
        case CompletionFilter::Outstanding:
            return "No outstanding items";
        case CompletionFilter::Completed:
            return "No completed items";
        case CompletionFilter::All:
            return "No items found";
    }
    // For a value outside the enumerators; the cases above all return.
    return "No items found";
}

El nothing_matches(const App& app) {
    return ui::container<Message>(
               ui::column<Message>(
                   {ui::text(std::string(nothing_matches_title(app.completion_filter)))
                        .size(text_size_scale(16, app.text_size))
                        .style(ui::theme::muted_text_style),
                    ui::text("Try adjusting your filters")
                        .size(text_size_scale(13, app.text_size))
                        .style(ui::theme::faint_text_style)})
                   .spacing(8)
                   .align_x(ui::Center))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y();
}

// ---- rows, owned by the lazy column that builds them while scrolling ----

struct CardRow {
    CardItem item;
    RowColumns columns;
    bool drag_handle = true;
};
// A header is kept apart from the rows, which name it by index: headers are few and large, and
// rows of the larger size would double what a pass of ten thousand cards copies.
struct HeaderRow {
    // Index into ListRows::headers, which is only appended to while the entries are collected, so
    // it stays valid.
    std::size_t header = 0;
    bool gap_above = false;  // the space between groups, laid out as part of the header
};
using RowEntry = std::variant<HeaderRow, CardRow>;

// height(i) and element(i) have to describe the same layout for each entry, as the lazy column
// places rows by the first and fills them with the second. `context` must be set before either is
// called, while `expanded` may be null when no row is open.
struct ListRows {
    std::shared_ptr<const CardContext> context;
    std::shared_ptr<const ExpandedRow> expanded;
    std::vector<GroupHeader> headers;
    std::vector<RowEntry> entries;

    float height(std::size_t i) const {
        if (const auto* card = std::get_if<CardRow>(&entries[i]))
            return list_row_height(card->item, *context, card->columns, card->drag_handle,
                                   expanded.get());
        const auto& h = std::get<HeaderRow>(entries[i]);
        // The column already leaves row_spacing between two entries, so only the difference is
        // added: 2 from the column and 8 - 2 = 6 here make the 8 of group_spacing. element()
        // applies the same 6 as top padding.
        return group_header_height(headers[h.header], *context) +
               (h.gap_above ? group_spacing - row_spacing : 0);
    }

    El element(std::size_t i) const {
        if (const auto* card = std::get_if<CardRow>(&entries[i])) {
            auto elements =
                list_row(card->item, *context, card->columns, card->drag_handle, expanded.get());
            // Most rows are a lone card and go in without a wrapping column; only the open item
            // has a panel to stack under it.
            if (elements.size() == 1) return std::move(elements.front());
            return ui::column<Message>(std::move(elements)).width(ui::Fill);
        }
        const auto& h = std::get<HeaderRow>(entries[i]);
        const GroupHeader& header = headers[h.header];
        return ui::container<Message>(group_header(header, *context))
            .padding(ui::Padding(h.gap_above ? group_spacing - row_spacing : 0, 0, 0, 0))
            .width(ui::Fill)
            .key("group:" + header.key);
    }
};

// Both callbacks hold a share of `rows`, which keeps the entries alive for as long as the column
// does. The rows are const from here on, so the count passed to the column stays right.
El lazy_rows(std::shared_ptr<const ListRows> rows, ui::Padding padding) {
    const std::size_t count = rows->entries.size();
    return ui::lazy_column<Message>(
               count, [rows](std::size_t i) { return rows->height(i); },
               [rows](std::size_t i) { return rows->element(i); })
        .spacing(row_spacing)
        .padding(padding);
}

// A closed group adds no cards although its member list is full, so its header can still show the
// count.
void add_cards(std::vector<RowEntry>& entries, const ListGroup& group) {
    if (!group.open) return;
    for (const ItemRef& member : group.members)
        entries.push_back(CardRow{card_item(member), group.columns, group.drag_handle});
}

// Epic, sprint and plain groupings: headers and cards in one lazy column.
El flat_list(const std::vector<ListGroup>& groups, std::shared_ptr<const CardContext> context,
             std::shared_ptr<const ExpandedRow> expanded) {
    auto rows = std::make_shared<ListRows>();
    rows->context = std::move(context);
    rows->expanded = std::move(expanded);
    for (const ListGroup& g : groups) {
        if (g.kind != GroupKind::Plain) {
            // The index is taken before the header is pushed, so it is the position the header is
            // about to get; swapping the two statements would make it one too high. The first
            // header gets index 0 and no gap, the next one index 1 and a gap.
            rows->entries.push_back(HeaderRow{rows->headers.size(), !rows->entries.empty()});
            rows->headers.push_back(group_header_of(g));
        }
        add_cards(rows->entries, g);
    }
    return lazy_rows(std::move(rows), list_padding);
}

// Status and priority sections: each that takes drops is one drop area over its header and rows.
El drop_sections(const std::vector<ListGroup>& groups,
                 const std::shared_ptr<const CardContext>& context,
                 const std::shared_ptr<const ExpandedRow>& expanded) {
    // The gap between sections comes from this column's spacing, so no HeaderRow is needed here.
    // Headers are built at once and only the cards are lazy, with no padding of their own because
    // the outer column has it.
    auto sections = ui::column<Message>({}).spacing(group_spacing).padding(list_padding);
    for (const ListGroup& g : groups) {
        auto rows = std::make_shared<ListRows>();
        rows->context = context;
        rows->expanded = expanded;
        add_cards(rows->entries, g);
        auto section = ui::column<Message>({group_header(group_header_of(g), *context),
                                            lazy_rows(std::move(rows), ui::Padding(0))})
                           .spacing(row_spacing);
        if (!g.drop_field) {
            sections.push(std::move(section));
            continue;
        }
        // Only the message sent on entering names the section and the field it sets. DragDrop
        // carries no target, and leaving the section sends DragLeave.
        sections.push(ui::mouse_area<Message>(std::move(section))
                          .on_enter(msg::DragOverListGroup{g.key, *g.drop_field})
                          .on_exit(msg::DragLeave{})
                          .on_release(msg::DragDrop{}));
    }
    return sections;
}

std::shared_ptr<const CardContext> card_context(const App& app, Date today) {
    auto c = std::make_shared<CardContext>();
    c->assignees = app.assignees;
    c->labels = app.labels;
    c->sprints = app.sprints;
    c->channels = app.channels;
    // With one channel selected the channel cell is left out, as every card would repeat it.
    c->show_channel = !app.selected_channel_id;
    c->text_size = app.text_size;
    c->terminology = app.item_terminology;
    if (app.drag) c->dragged_id = app.drag->item_id;
    c->narrow = is_narrow_list(app);
    c->today = today;
    return c;
}

// Null when no row is open, and also when the remembered id no longer finds an item, so a stale id
// simply shows no panel.
std::shared_ptr<const ExpandedRow> expanded_row(const App& app) {
    if (!app.expanded_row_item_id) return nullptr;
    std::optional<WorkItem> item = find_work_item(app, *app.expanded_row_item_id);
    if (!item) return nullptr;
    return std::make_shared<const ExpandedRow>(ExpandedRow{*std::move(item), app.epics});
}

}  // namespace

// A split screen leaves the list half the window, so a 1200 wide window counts as 600. A width
// equal to the limit is not narrow.
bool is_narrow_list(const App& app) {
    const float width = app.split_screen_enabled ? app.window_width / 2 : app.window_width;
    return width < narrow_list_width;
}

El list_view(const App& app, Date today) {
    if (app.epics.empty() && app.issues.empty() && app.bugs.empty())
        return empty_state_view(app.text_size, app.item_terminology,
                                "Click column headers to sort your tasks");
    const FilteredItems items = filtered_items(app);
    El content;
    if (items.empty()) {
        content = nothing_matches(app);
    } else {
        // The groups point into the app's items, so they are used only within this call; the rows
        // made from them copy what they show.
        const std::vector<ListGroup> groups = list_groups(
            app.group_by, items, {app.epics, app.sprints, effective_statuses(app).statuses},
            app.expanded_list_groups);
        const auto context = card_context(app, today);
        const auto expanded = expanded_row(app);
        // Has to agree with the groupings whose groups carry a drop_field, since flat_list ignores
        // that field.
        const bool drop_areas =
            app.group_by == GroupBy::Status || app.group_by == GroupBy::Priority;
        // Both layouts sit in a scrollable with the same id, so code that addresses the list by
        // that id need not know the grouping.
        content = ui::scrollable<Message>(drop_areas ? drop_sections(groups, context, expanded)
                                                     : flat_list(groups, context, expanded))
                      .id(list_scroll_id)
                      .width(ui::Fill)
                      .height(ui::Fill);
    }
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
