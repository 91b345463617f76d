/*
 * Turns the list of notifications into a column of cards, one per toast in list order, held at the
 * bottom of a container that fills the window. Each card takes its icon and colour from the
 * toast's level and carries a button that dismisses it.
 */
#include "app/view/toast_stack.hpp"

#include <utility>

#include "app/message/notifications.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "ui/theme/theme.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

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
    // Reached only by a value outside the four enumerators, which then looks like Info. Leaving
    // out a default case lets the compiler warn when a new level is not handled.
    return {"i", c.info};
}

ui::Element<Message> toast_card(const Toast& toast, TextSize size) {
    const LevelLook look = look_of(toast.level);
    // The message carries the toast's id rather than its position, so it still names the same
    // toast after others have come or gone.
    auto close =
        ui::button<Message>(scaled_text("x", 12, size).style(ui::theme::soft_white_text_style))
            .padding(ui::Padding(4, 8))
            .style(ui::theme::toast_close_button_style)
            .on_press(msg::DismissToast{toast.id});
    // The flexible space between text and button pushes the button to the far end of the row.
    auto line =
        ui::row<Message>({scaled_text(look.icon, 14, size).style(ui::theme::white_text_style),
                          scaled_text(toast.text, 13, size).style(ui::theme::white_text_style),
                          ui::horizontal_space(), std::move(close)})
            .spacing(12)
            .padding(ui::Padding(10, 16))
            .align_y(ui::Center);
    return ui::container<Message>(std::move(line))
        .max_width(500)
        .style(ui::theme::toast_style(look.colour));
}

}  // namespace

ui::Element<Message> toast_stack(const std::vector<Toast>& toasts, TextSize size) {
    std::vector<ui::Element<Message>> cards;
    cards.reserve(toasts.size());
    for (const Toast& toast : toasts) cards.push_back(toast_card(toast, size));
    // This container centres the cards across the width; the outer one then places them at the
    // lower edge.
    auto centred =
        ui::container<Message>(ui::column<Message>(std::move(cards)).spacing(8).align_x(ui::Center))
            .width(ui::Fill)
            .padding(ui::Padding(0, 20))
            .center_x();
    return ui::container<Message>(std::move(centred))
        .width(ui::Fill)
        .height(ui::Fill)
        .align_y(ui::End);
}

}  // namespace varnolith
