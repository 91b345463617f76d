/*
 * Draws the command palette: a query field on top, a list below it and a line of key hints at the
 * foot, centred over a backdrop that closes it. An empty query lists fixed suggestions and recent
 * items; any other query lists the results found for it. The search and the selection are not
 * worked out here: both arrive in PaletteEntries, and the view only picks which rows to show and
 * which to highlight. Typing, Enter, Escape and presses all leave as messages.
 */
#include "views/palette/command_palette_view.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/palette.hpp"
#include "app/message/project_opening.hpp"
#include "app/state/widget_ids.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr float panel_width = 560;
// Caps the recent items however many are passed in; there is no window that follows the selection,
// as there is for results.
constexpr std::size_t recent_shown = 5;
// Found items are listed a window at a time; the window follows the selection.
constexpr std::size_t results_shown = 10;

// Copies the content into a string of its own, so the element does not depend on the viewed text
// living on. `base` is the unscaled size.
El scaled_text(std::string_view content, std::uint16_t base, TextSize t, ui::TextStyleFn style) {
    return ui::text(std::string(content)).size(text_size_scale(base, t)).style(std::move(style));
}

El divider() {
    return ui::container<Message>(ui::space(ui::Fill, 1))
        .width(ui::Fill)
        .height(1)
        .style(ui::theme::divider_style);
}

El heading(std::string_view title, TextSize t) {
    return ui::container<Message>(scaled_text(title, 11, t, ui::theme::muted_text_style))
        .padding(ui::Padding(8, 16));
}

// The common full-width row of suggestions and items. `selected` changes only the style; the
// message is the same either way.
El row_button(El content, Message message, bool selected = false) {
    return ui::button<Message>(std::move(content))
        .width(ui::Fill)
        .padding(ui::Padding(10, 16))
        .style(selected ? ui::theme::palette_selected_row_button_style
                        : ui::theme::palette_row_button_style)
        .on_press(std::move(message));
}

struct Suggestion {
    // A function, not a handle, so the table names the icon and it is fetched only when the row is
    // drawn.
    const ui::SvgHandle& (*icon)();
    std::string_view label;
    Message message;
};

// The suggestion is const, so its message is copied into the button. No selection is passed, so
// these rows are never highlighted.
El suggestion(const Suggestion& s, TextSize t) {
    return row_button(
        ui::row<Message>({ui::svg(s.icon()).width(16).height(16).style(ui::theme::muted_icon_style),
                          scaled_text(s.label, 13, t, ui::theme::body_text_style)})
            .spacing(12)
            .align_y(ui::Center),
        s.message);
}

// The palette names the kinds in these fixed words, whatever the project calls its issues; a
// WorkItem's alternatives are in this order.
constexpr std::string_view kind_words[] = {"Epic", "Issue", "Bug"};

// One item: its kind word, ID and title.
El item_entry(const WorkItem& item, Message message, bool selected, TextSize t) {
    // index() is used directly as the position in kind_words, which has three entries. Another
    // alternative in WorkItem needs its word there too, or this reads past the end of the array.
    return row_button(
        ui::row<Message>({scaled_text(kind_words[item.index()], 10, t, ui::theme::muted_text_style),
                          scaled_text(work_item_id(item), 11, t, ui::theme::muted_text_style),
                          scaled_text(work_item_title(item), 13, t, ui::theme::body_text_style)})
            .spacing(8)
            .align_y(ui::Center),
        std::move(message), selected);
}

// What the query found, in place of the suggestions: a press opens the item as Enter would.
void push_results(std::vector<El>& parts, std::span<const WorkItem> results, std::size_t selection,
                  TextSize t) {
    if (results.empty()) {
        parts.push_back(ui::container<Message>(
                            scaled_text("No matching items", 13, t, ui::theme::muted_text_style))
                            .width(ui::Fill)
                            .padding(ui::Padding(16, 16)));
        return;
    }
    // The window stays at the top until the selection leaves it, then keeps the selection as its
    // last row. Selection 9 gives first 0; selection 12 gives first 3, so rows 3 to 12 are listed.
    // Testing before subtracting matters because the type is unsigned and would wrap below zero.
    const std::size_t first = selection < results_shown ? 0 : selection + 1 - results_shown;
    // Stops at the last result when fewer than a full window remain. The highlighted row is on the
    // list as long as the selection is below results.size().
    const std::size_t end = std::min(results.size(), first + results_shown);
    // `i` is the position in the full results, not in the window, so it can be compared with the
    // selection directly.
    for (std::size_t i = first; i < end; ++i)
        parts.push_back(item_entry(results[i], msg::SearchResultClicked{work_item_id(results[i])},
                                   i == selection, t));
}

El key_hint(std::string_view key, std::string_view meaning, TextSize t) {
    return ui::row<Message>(
               {ui::container<Message>(scaled_text(key, 10, t, ui::theme::body_text_style))
                    .padding(ui::Padding(2, 6))
                    .style(ui::theme::key_hint_style),
                scaled_text(meaning, 11, t, ui::theme::faint_text_style)})
        .spacing(4)
        .align_y(ui::Center);
}

// The field shows the query it is given and sends the whole new text on each input. Enter sends a
// message with no item in it, so what opens depends on the selection held in the state, not on
// anything chosen here.
El query_row(const std::string& query, TextSize t) {
    auto field =
        ui::text_input<Message>("Type a command or search...", query)
            .padding(ui::Padding(12, 8))
            .style(ui::theme::palette_input_style)
            .on_input([](std::string text) { return msg::SearchQueryChanged{std::move(text)}; })
            .on_submit(msg::ActivateSelectedResult{})
            .on_escape(msg::EscapePressed{})
            .id(std::string(ids::palette_query));
    return ui::row<Message>(
               {scaled_text("⌘", 14, t, ui::theme::muted_text_style), std::move(field)})
        .spacing(8)
        .padding(ui::Padding(4, 16))
        .align_y(ui::Center);
}

// The selection counts recent items only: 0 marks the first of them, not the first suggestion.
void push_suggestions(std::vector<El>& parts, std::span<const WorkItem> recent,
                      std::size_t selection, TextSize t) {
    const Suggestion suggestions[] = {
        {icons::refresh, "Refresh Project", msg::ReloadProject{}},
        {icons::bug, "Create Bug", msg::ShowCreateItemModal{ItemType::Bug}},
        {icons::issue, "Create Issue", msg::ShowCreateItemModal{ItemType::Issue}},
        {icons::epic, "Create Epic", msg::ShowCreateItemModal{ItemType::Epic}},
    };
    parts.push_back(heading("Suggestions", t));
    for (const Suggestion& s : suggestions) parts.push_back(suggestion(s, t));
    // Without recent items, the divider and the heading are left out too, so no empty section
    // shows.
    if (recent.empty()) return;
    parts.push_back(divider());
    parts.push_back(heading("Recent", t));
    const std::size_t shown = std::min(recent.size(), recent_shown);
    for (std::size_t i = 0; i < shown; ++i)
        parts.push_back(
            item_entry(recent[i], msg::ItemClicked{work_item_id(recent[i])}, i == selection, t));
}

El panel(const std::string& query, const PaletteEntries& entries, TextSize t) {
    std::vector<El> parts{query_row(query, t), divider()};
    // Only a query of no characters brings the suggestions; a single space already counts as a
    // search.
    if (query.empty())
        push_suggestions(parts, entries.recent, entries.selection, t);
    else
        push_results(parts, entries.results, entries.selection, t);
    parts.push_back(ui::container<Message>(
                        ui::row<Message>({key_hint("↑↓", "Navigate", t), key_hint("↵", "Select", t),
                                          key_hint("esc", "Close", t)})
                            .spacing(16))
                        .width(ui::Fill)
                        .padding(ui::Padding(12, 16))
                        .style(ui::theme::palette_footer_style));
    return ui::container<Message>(ui::column<Message>(std::move(parts)))
        .width(panel_width)
        .style(ui::theme::command_palette_style);
}

}  // namespace

ui::Element<Message> command_palette_view(const std::string& query, const PaletteEntries& entries,
                                          TextSize text_size) {
    // The backdrop is a button filling the layer, and it sends the same message as the Escape key
    // in the field, so both ways of closing take one path.
    auto backdrop = ui::button<Message>(ui::text("").size(1))
                        .width(ui::Fill)
                        .height(ui::Fill)
                        .style(ui::theme::palette_backdrop_button_style)
                        .on_press(msg::EscapePressed{});
    return centred_over<Message>(std::move(backdrop), panel(query, entries, text_size));
}

}  // namespace varnolith
