/*
 * Lays out the saved templates as rows inside the shared dialog frame, between a title row with a
 * close button and a full-width add button. The templates are only read; each button sends a
 * message instead of changing anything. Editing and adding share one message type: with an id it
 * opens that template, without one it starts a new one. The close button and the frame's backdrop
 * send the same message, so both ways out are handled alike.
 */
#include "views/agents/manage_templates_view.hpp"

#include <string>
#include <utility>

#include "app/message/agents.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/agents/template_dialog_frame.hpp"
#include "views/agents/template_icons.hpp"
#include "views/components/terminal_looks.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The constants below fill these fields by position. All three are colours, so reordering them
// would still compile and swap the looks.
struct Tint {
    ui::Color at_rest, hovered, icon;
};
// Fixed values rather than theme roles, so these buttons keep their colours in the light and the
// dark theme. In both tints the hovered colour is lighter than the one at rest.
constexpr Tint edit_tint{
    {0.75f, 0.85f, 0.98f, 1}, {0.85f, 0.92f, 1.0f, 1}, {0.25f, 0.45f, 0.7f, 1}};
constexpr Tint delete_tint{
    {0.98f, 0.75f, 0.75f, 1}, {1.0f, 0.88f, 0.88f, 1}, {0.7f, 0.25f, 0.25f, 1}};

E tinted_button(const ui::SvgHandle& icon, const Tint& tint, Message press) {
    // The style takes the hovered colour first and the resting one second, the reverse of the
    // order in Tint. With 6 of padding around a 14 icon, the button is 26 square.
    return ui::button<Message>(
               ui::svg(icon).width(14).height(14).style(ui::theme::tinted_icon_style(tint.icon)))
        .padding(6)
        .style(ui::theme::template_colour_button_style(tint.hovered, tint.at_rest))
        .on_press(std::move(press));
}

E template_row(const AgentTemplate& t, TextSize size) {
    // The space gives the strip its size and the container paints it, in the colour chosen for the
    // template.
    auto strip = ui::container<Message>(ui::space(ui::Fixed(4), ui::Fixed(40)))
                     .width(ui::Fixed(4))
                     .height(ui::Fixed(40))
                     .style(ui::theme::small_chip_style(terminal_colour_value(t.colour)));
    // The fallback covers a missing shell only; a shell that is present but empty would show as an
    // empty line.
    auto names = ui::column<Message>({ui::text(t.name).size(template_input_size(size)),
                                      ui::text(t.shell.value_or("Default shell"))
                                          .size(template_label_size(size))
                                          .style(ui::theme::muted_text_style)})
                     .spacing(2);
    // The flexible space takes the spare width and so holds the two buttons at the right edge.
    // Their messages carry the template's id, not its row number, so they don't depend on the
    // order of the list. The 40-high strip and 8 of padding above and below make a row at least 56
    // high.
    return ui::row<Message>(
               {std::move(strip),
                ui::svg(terminal_icon_glyph(t.icon))
                    .width(20)
                    .height(20)
                    .style(ui::theme::muted_icon_style),
                std::move(names), ui::horizontal_space(),
                tinted_button(template_icons::pencil(), edit_tint, msg::EditAgentTemplate{t.id}),
                tinted_button(template_icons::trash(), delete_tint,
                              msg::DeleteAgentTemplate{t.id})})
        .padding(ui::Padding(8, 12))
        .spacing(12)
        .align_y(ui::Center);
}

E template_list(const std::vector<AgentTemplate>& templates, TextSize size) {
    E content = ui::space();
    // With no templates the note takes the place of the rows, inside the same scrollable, so the
    // dialog keeps its structure.
    if (templates.empty()) {
        content = ui::column<Message>({ui::text("No templates yet. Create one to get started!")
                                           .size(template_input_size(size))
                                           .style(ui::theme::muted_text_style)})
                      .padding(ui::Padding(16, 0));
    } else {
        std::vector<E> rows;
        for (const AgentTemplate& t : templates) rows.push_back(template_row(t, size));
        content = ui::column<Message>(std::move(rows)).spacing(8);
    }
    // The scroller is as wide as its 10-wide bar and there is no margin, so it fills the bar from
    // side to side.
    return ui::scrollable<Message>(std::move(content))
        .vertical_scrollbar(ui::Scrollbar{.width = 10, .margin = 0, .scroller_width = 10});
}

E add_button(TextSize size) {
    // The empty id in the message is what tells adding from editing. The button needs no template
    // and so works with an empty list.
    return ui::button<Message>(
               ui::row<Message>({ui::svg(template_icons::plus())
                                     .width(16)
                                     .height(16)
                                     .style(ui::theme::white_icon_style),
                                 ui::text("Add Template").size(text_size_step(10, 2, size))})
                   .spacing(8)
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(8, 16))
        .style(ui::theme::violet_button_style)
        .on_press(msg::EditAgentTemplate{std::nullopt});
}

}  // namespace

ui::Element<Message> manage_templates_view(const std::vector<AgentTemplate>& templates,
                                           TextSize size) {
    // A 16 icon with 4 of padding makes a 24-square target.
    auto close = ui::button<Message>(ui::svg(template_icons::close())
                                         .width(16)
                                         .height(16)
                                         .style(ui::theme::muted_icon_style))
                     .padding(4)
                     .style(ui::theme::close_icon_button_style)
                     .on_press(msg::CloseManageTemplates{});
    // The order of the pushes is the order from top to bottom; the frame puts the spacing between
    // them, so none is set here.
    std::vector<E> column;
    column.push_back(ui::row<Message>({ui::text("Manage Templates").size(template_title_size(size)),
                                       ui::horizontal_space(), std::move(close)})
                         .align_y(ui::Center));
    column.push_back(ui::text("Create reusable terminal configurations")
                         .size(template_label_size(size))
                         .style(ui::theme::muted_text_style));
    column.push_back(template_list(templates, size));
    column.push_back(add_button(size));
    return template_dialog_frame(std::move(column), msg::CloseManageTemplates{});
}

}  // namespace varnolith
