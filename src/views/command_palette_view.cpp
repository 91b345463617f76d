/*
 * Builds the palette as a fresh element tree on each call and keeps no state: the query, the
 * recent items and the text size come in as arguments, and presses and edits go out as Messages.
 * command_palette_view puts the result of panel over a backdrop button that fills the layer. panel
 * stacks the query row, the suggestions, the recent items and the footer, using the small builders
 * above it. The text size is handed down through these builders so that the text in the panel goes
 * through scaled_text.
 */
#include "views/command_palette_view.hpp"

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

// Fixed: the panel keeps this width when the text size changes.
constexpr float panel_width = 560;
// An upper limit, not a promise: a shorter list is shown whole.
constexpr std::size_t recent_shown = 5;

// Copies the view into a string of its own, so the element does not depend on how long the
// caller's text lives.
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

// Suggestions and recent items both go through here, which keeps their width, padding and press
// behaviour the same.
El row_button(El content, Message message) {
    return ui::button<Message>(std::move(content))
        .width(ui::Fill)
        .padding(ui::Padding(10, 16))
        .style(ui::theme::palette_row_button_style)
        .on_press(std::move(message));
}

// The icon is a function, so the shared drawing is fetched when the row is built. The label is a
// view and needs text that outlives the row's construction, as the literals in panel do.
struct Suggestion {
    const ui::SvgHandle& (*icon)();
    std::string_view label;
    Message message;
};

// The table entry is const, so its message is copied into the button and the entry stays whole.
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

// The alternative's index picks the word: index 0 reads "Epic", index 2 reads "Bug". A new
// alternative in WorkItem needs its word added in the same position, or the lookup runs past the
// array. The press carries the item's id and not its row number, so it does not depend on the
// order of the list.
El recent_entry(const WorkItem& item, TextSize t) {
    const std::string& id = work_item_id(item);
    return row_button(
        ui::row<Message>({scaled_text(kind_words[item.index()], 10, t, ui::theme::muted_text_style),
                          scaled_text(id, 11, t, ui::theme::muted_text_style),
                          scaled_text(work_item_title(item), 13, t, ui::theme::body_text_style)})
            .spacing(8)
            .align_y(ui::Center),
        msg::ItemClicked{id});
}

// Display only: no press is attached.
El key_hint(std::string_view key, std::string_view meaning, TextSize t) {
    return ui::row<Message>(
               {ui::container<Message>(scaled_text(key, 10, t, ui::theme::body_text_style))
                    .padding(ui::Padding(2, 6))
                    .style(ui::theme::key_hint_style),
                scaled_text(meaning, 11, t, ui::theme::faint_text_style)})
        .spacing(4)
        .align_y(ui::Center);
}

El query_row(const std::string& query, TextSize t) {
    // The field shows the query it was given, and an edit leaves as a message holding the new
    // text; nothing is stored here.
    auto field =
        ui::text_input<Message>("Type a command or search...", query)
            .padding(ui::Padding(12, 8))
            .style(ui::theme::palette_input_style)
            .on_input([](std::string text) { return msg::SearchQueryChanged{std::move(text)}; });
    return ui::row<Message>(
               {scaled_text("⌘", 14, t, ui::theme::muted_text_style), std::move(field)})
        .spacing(8)
        .padding(ui::Padding(4, 16))
        .align_y(ui::Center);
}

El panel(const std::string& query, std::span<const WorkItem> recent, TextSize t) {
    const Suggestion suggestions[] = {
        {icons::refresh, "Refresh Project", msg::ReloadProject{}},
        {icons::bug, "Create Bug", msg::ShowCreateItemModal{ItemType::Bug}},
        {icons::issue, "Create Issue", msg::ShowCreateItemModal{ItemType::Issue}},
        {icons::epic, "Create Epic", msg::ShowCreateItemModal{ItemType::Epic}},
    };
    std::vector<El> parts{query_row(query, t), divider(), heading("Suggestions", t)};
    for (const Suggestion& s : suggestions) parts.push_back(suggestion(s, t));
    // Without recent items the divider and heading are left out too, so no empty section appears.
    if (!recent.empty()) {
        parts.push_back(divider());
        parts.push_back(heading("Recent", t));
        // span::first needs a count no larger than the span, hence the min: 3 items give 3 rows, 8
        // give 5.
        for (const WorkItem& item : recent.first(std::min(recent.size(), recent_shown)))
            parts.push_back(recent_entry(item, t));
    }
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

ui::Element<Message> command_palette_view(const std::string& query,
                                          std::span<const WorkItem> recent, TextSize text_size) {
    // The tiny empty text is there because a button needs some content; the Fill sizes make the
    // whole layer pressable. What a press does is up to the handler of EscapePressed.
    auto backdrop = ui::button<Message>(ui::text("").size(1))
                        .width(ui::Fill)
                        .height(ui::Fill)
                        .style(ui::theme::palette_backdrop_button_style)
                        .on_press(msg::EscapePressed{});
    return centred_over<Message>(std::move(backdrop), panel(query, recent, text_size));
}

}  // namespace varnolith
