/*
 * Builds the two pickers as rows of buttons, one for each entry of the shared colour and icon
 * arrays. The caller's pick function makes the message for each choice while the view is being
 * built, and the button holds that message until it is pressed. The chosen value only affects
 * styling; a new choice shows when the view is built again with it.
 */
#include "views/components/terminal_choices.hpp"

#include <string>
#include <vector>

#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "views/components/terminal_looks.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The glyph takes its tint from the muted icon style whether selected or not; selection shows in
// the button's style alone.
E icon_choice(TerminalIcon icon, bool selected, float label_size, Message message) {
    auto content =
        ui::column<Message>({ui::svg(terminal_icon_glyph(icon))
                                 .width(20)
                                 .height(20)
                                 .style(ui::theme::muted_icon_style),
                             ui::text(std::string(terminal_icon_label(icon))).size(label_size)})
            .spacing(4)
            .width(ui::Fill)
            .align_x(ui::Center);
    return ui::button<Message>(std::move(content))
        .width(ui::Fixed(80))
        .padding(ui::Padding(8, 4))
        .style(ui::theme::template_row_style(selected))
        .on_press(std::move(message));
}

}  // namespace

E terminal_colour_swatches(TerminalColour chosen,
                           const std::function<Message(TerminalColour)>& pick) {
    std::vector<E> swatches;
    // pick runs once per colour on each build, not on a press, so it should only make a message.
    for (TerminalColour colour : all_terminal_colours)
        swatches.push_back(ui::button<Message>(ui::space(ui::Fixed(24), ui::Fixed(24)))
                               .padding(0)
                               .style(ui::theme::colour_swatch_style(terminal_colour_value(colour),
                                                                     colour == chosen))
                               .on_press(pick(colour)));
    return ui::row<Message>(std::move(swatches)).spacing(8);
}

E terminal_icon_grid(TerminalIcon chosen, float label_size,
                     const std::function<Message(TerminalIcon)>& pick) {
    std::vector<E> rows;
    // first takes 0, 3, 6 and 9 for the twelve icons, one pass per row.
    for (std::size_t first = 0; first < all_terminal_icons.size(); first += 3) {
        std::vector<E> row;
        // There is no bounds check on i, so the number of icons must stay a multiple of three.
        for (std::size_t i = first; i < first + 3; ++i) {
            const TerminalIcon icon = all_terminal_icons[i];
            row.push_back(icon_choice(icon, icon == chosen, label_size, pick(icon)));
        }
        rows.push_back(ui::row<Message>(std::move(row)).spacing(8));
    }
    return ui::column<Message>(std::move(rows)).spacing(8);
}

}  // namespace varnolith
