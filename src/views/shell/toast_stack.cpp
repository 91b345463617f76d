/*
 * Turns the list of toasts into coloured cards above the bottom of the window and works out where
 * they may stand. toast_placement reads the open dialogs and the item editor from App and returns
 * a side and a greatest card width; toast_stack applies that side twice, to the cards within their
 * column and to the column within the window. The list itself is only read: the close button of a
 * card sends DismissToast with that toast's id.
 */
#include "views/shell/toast_stack.hpp"

#include <algorithm>
#include <utility>

#include "app/message/notifications.hpp"
#include "app/state/app.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "ui/theme/theme.hpp"
#include "views/components/scaled_text.hpp"
#include "views/shell/modal_layer.hpp"

namespace varnolith {
namespace {

// `icon` points at a string literal from look_of, so nobody has to own or free it.
struct LevelLook {
    const char* icon;
    ui::Color colour;
};

LevelLook look_of(ToastLevel level) {
    const ui::LevelColors& c = ui::level_colors;
    switch (level) {
        case ToastLevel::Info:
            return {"i", c.info};
        case ToastLevel::Success:
            return {"*", c.success};
        case ToastLevel::Warning:
            return {"!", c.warning};
        case ToastLevel::Error:
            return {"x", c.error};
    }
    // Reached only by a value outside the four levels, which then looks like Info.
    return {"i", c.info};
}

// Upper limit for the widths worked out in toast_placement. ToastPlacement repeats the number as
// its default max_width, so the two have to change together.
constexpr float card_width = 500;
constexpr float edge_margin = 20;
// Room kept for a centred dialog (the widest common one, the palette, is 560) and the item
// editor's panel.
constexpr float dialog_room = 600;
constexpr float editor_room = 540;
// Cards narrower than this would wrap every word.
constexpr float least_width = 200;

ui::Element<Message> toast_card(const Toast& toast, TextSize size, float max_width) {
    const LevelLook look = look_of(toast.level);
    auto close =
        ui::button<Message>(scaled_text("x", 12, size).style(ui::theme::soft_white_text_style))
            .padding(ui::Padding(4, 8))
            .style(ui::theme::toast_close_button_style)
            .on_press(msg::DismissToast{toast.id});
    auto line =
        ui::row<Message>({scaled_text(look.icon, 14, size).style(ui::theme::white_text_style),
                          scaled_text(toast.text, 13, size).style(ui::theme::white_text_style),
                          ui::horizontal_space(), std::move(close)})
            .spacing(12)
            .padding(ui::Padding(10, 16))
            .align_y(ui::Center);
    return ui::container<Message>(std::move(line))
        .max_width(max_width)
        .style(ui::theme::toast_style(look.colour));
}

}  // namespace

ui::Element<Message> toast_stack(const std::vector<Toast>& toasts, TextSize size,
                                 ToastPlacement placement) {
    std::vector<ui::Element<Message>> cards;
    cards.reserve(toasts.size());
    // The order of the list is kept: the first toast is the top card and the last is nearest the
    // bottom edge.
    for (const Toast& toast : toasts) cards.push_back(toast_card(toast, size, placement.max_width));
    // Both paddings keep 20 free at the left and right; only the corner placements also lift the
    // stack 20 from the bottom.
    const bool centred = placement.side == ui::Center;
    auto column = ui::container<Message>(
                      ui::column<Message>(std::move(cards)).spacing(8).align_x(placement.side))
                      .width(ui::Fill)
                      .padding(centred ? ui::Padding(0, edge_margin)
                                       : ui::Padding(0, edge_margin, edge_margin, edge_margin))
                      .align_x(placement.side);
    return ui::container<Message>(std::move(column))
        .width(ui::Fill)
        .height(ui::Fill)
        .align_y(ui::End);
}

ToastPlacement toast_placement(const App& app) {
    const bool dialog = modal_shown(app) || app.confirm_dialog.visible || app.conflict ||
                        app.project_not_found.visible || app.onboarding_wizard;
    const bool editor = app.editing_item_id.has_value();
    // Takes a margin off both sides and holds the result between 200 and 500. A free width of 230
    // leaves 190 and is raised to 200, so in a small window the cards can be wider than the room.
    // std::clamp needs least_width to stay no greater than card_width.
    const auto room = [&](float free) {
        return std::clamp(free - 2 * edge_margin, least_width, card_width);
    };
    // A dialog is tested before the editor, so it decides when both are open. A window 1400 wide
    // leaves (1400 - 600) / 2 = 400 beside the dialog, and cards of 360 after the margins.
    if (dialog) return {ui::Alignment::Start, room((app.window_width - dialog_room) / 2)};
    if (!editor) return {};
    // The editor is the right-hand panel, or the left pane in split screen.
    const float free =
        app.split_screen_enabled ? app.window_width / 2 : app.window_width - editor_room;
    // Without split screen, a window 900 wide leaves 900 - 540 = 360, so the cards get 320. In
    // split screen the same window leaves 450, so they get 410, on the other side.
    return {app.split_screen_enabled ? ui::Alignment::End : ui::Alignment::Start, room(free)};
}

}  // namespace varnolith
