/*
 * Builds the page that lists the project's channels, one card each, under a header with the create
 * button. The cards read the channel list and the project's default channel, and their buttons
 * send messages that name the channel by id. Create and Edit send the same message, with or
 * without an id, and the list shows a change on the next build.
 */
#include "views/channels/manage_channels_view.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/channels.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

constexpr float title_line_height = 1.3f;

// With no project open there are no settings to read, so no channel counts as the default. The
// first test also guards the access behind it.
bool is_default_channel(const App& app, const Channel& channel) {
    return app.project && app.project->settings.default_channel_id == channel.id;
}

// Pass no press for a button that should show but do nothing.
E small_button(const char* label, TextSize size, ui::ButtonStyleFn style,
               std::optional<Message> press) {
    return ui::button<Message>(scaled_text(label, 12, size))
        .padding(ui::Padding(4, 8))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E default_badge(TextSize size) {
    return ui::container<Message>(
               scaled_text("Default", 12, size).style(ui::theme::white_text_style))
        .padding(ui::Padding(4, 8))
        .style(ui::theme::blue_badge_style);
}

// Whether the channel is the default is worked out once and settles two places in the row: the
// badge or "Set Default", and the inert or the working Delete. Both must go by the same answer, or
// a card could wear the badge and still offer deletion.
E channel_card(const App& app, const Channel& channel) {
    const TextSize size = app.text_size;
    const bool is_default = is_default_channel(app, channel);
    std::vector<E> texts{
        ui::row<Message>(
            {scaled_text(channel.name, 12, size).style(ui::theme::body_text_style),
             scaled_text("(" + channel.alias + ")", 12, size).style(ui::theme::faint_text_style)})
            .spacing(8)};
    // A missing and an empty description are treated alike: no line is added, so the card stays
    // one line high without a gap.
    if (channel.description && !channel.description->empty())
        texts.push_back(
            scaled_text(*channel.description, 12, size).style(ui::theme::muted_text_style));
    // The colour is stored as text and may not parse. The fallback keeps such a channel visible in
    // the list with a substitute dot.
    const ui::Color dot = ui::try_parse_hex_colour(channel.colour).value_or(channel_dot_fallback);
    // The flexible space after the texts pushes the buttons to the right edge, so they line up
    // across cards whatever the length of the names.
    std::vector<E> row{
        ui::container<Message>(ui::space(ui::Fixed(12), ui::Fixed(12)))
            .width(ui::Fixed(12))
            .height(ui::Fixed(12))
            .style(ui::theme::channel_chip_style(dot)),
        ui::column<Message>(std::move(texts)).spacing(4), ui::horizontal_space(),
        is_default ? default_badge(size)
                   : small_button("Set Default", size, ui::theme::toolkit_secondary_button_style,
                                  Message{msg::SetDefaultChannel{channel.id}}),
        small_button("Edit", size, ui::theme::toolkit_secondary_button_style,
                     Message{msg::OpenChannelEditor{channel.id}}),
        // The default channel cannot be deleted: its button stays, inert.
        is_default
            ? small_button("Delete", size, ui::theme::toolkit_secondary_button_style, std::nullopt)
            : small_button("Delete", size, ui::theme::toolkit_danger_button_style,
                           Message{msg::DeleteChannelRequested{channel.id}})};
    return ui::container<Message>(ui::row<Message>(std::move(row)).spacing(8).align_y(ui::Center))
        .width(ui::Fill)
        .padding(16)
        .style(ui::theme::weak_panel_style);
}

E empty_state(TextSize size) {
    return ui::container<Message>(
               ui::column<Message>(
                   {scaled_text("No channels configured", 14, size)
                        .style(ui::theme::muted_text_style),
                    scaled_text("Create a channel to organise your work items.", 12, size)
                        .style(ui::theme::faint_text_style)})
                   .spacing(8)
                   .align_x(ui::Center))
        .width(ui::Fill)
        .center_x();
}

// The empty id asks the editor for a new channel, where a card's Edit button passes the id of an
// existing one.
E header_row(TextSize size) {
    return ui::row<Message>({scaled_text("Manage Channels", 24, size)
                                 .line_height(title_line_height)
                                 .style(ui::theme::body_text_style),
                             ui::horizontal_space(),
                             ui::button<Message>(scaled_text("+ Create Channel", 14, size))
                                 .padding(ui::Padding(8, 16))
                                 .style(ui::theme::toolkit_default_button_style)
                                 .on_press(msg::OpenChannelEditor{std::nullopt})})
        .align_y(ui::Center);
}

}  // namespace

ui::Element<Message> manage_channels_view(const App& app) {
    // The hint for an empty list is the starting value and is replaced as soon as there is at
    // least one channel.
    E body = empty_state(app.text_size);
    if (!app.channels.empty()) {
        std::vector<E> cards;
        for (const Channel& channel : app.channels) cards.push_back(channel_card(app, channel));
        // Only the cards scroll. The header is added outside the scrollable, so the create button
        // stays within reach in a long list.
        body = ui::scrollable<Message>(ui::column<Message>(std::move(cards)).spacing(8))
                   .width(ui::Fill)
                   .height(ui::Fill);
    }
    return ui::container<Message>(
               ui::column<Message>({header_row(app.text_size), std::move(body)}).spacing(16))
        .width(ui::Fill)
        .height(ui::Fill)
        .padding(24)
        .style(ui::theme::weak_chip_style);
}

}  // namespace varnolith
