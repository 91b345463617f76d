#include "views/agents/template_edit_modal.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/agents.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/agents/template_dialog_frame.hpp"
#include "views/components/terminal_looks.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

E label(const char* text, TextSize size) {
    return ui::text(text).size(template_label_size(size)).style(ui::theme::muted_text_style);
}

E field(const char* name, E control, TextSize size) {
    return ui::column<Message>({label(name, size), std::move(control)}).spacing(8);
}

template <class Changed>
E input(const char* placeholder, const std::string& value, TextSize size) {
    return ui::text_input<Message>(placeholder, value)
        .size(template_input_size(size))
        .padding(8)
        .style(ui::theme::template_input_style)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; });
}

E swatches(TerminalColour chosen) {
    std::vector<E> buttons;
    for (TerminalColour colour : all_terminal_colours)
        buttons.push_back(ui::button<Message>(ui::space(ui::Fixed(24), ui::Fixed(24)))
                              .padding(0)
                              .style(ui::theme::colour_swatch_style(terminal_colour_value(colour),
                                                                    colour == chosen))
                              .on_press(msg::TemplateColourSelected{colour}));
    return ui::row<Message>(std::move(buttons)).spacing(8);
}

E icon_choice(TerminalIcon icon, bool selected, TextSize size) {
    auto content =
        ui::column<Message>(
            {ui::svg(terminal_icon_glyph(icon))
                 .width(20)
                 .height(20)
                 .style(ui::theme::muted_icon_style),
             ui::text(std::string(terminal_icon_label(icon))).size(template_label_size(size))})
            .spacing(4)
            .width(ui::Fill)
            .align_x(ui::Center);
    return ui::button<Message>(std::move(content))
        .width(ui::Fixed(80))
        .padding(ui::Padding(8, 4))
        .style(ui::theme::template_row_style(selected))
        .on_press(msg::TemplateIconSelected{icon});
}

// Four rows of three, in the order of TerminalIcon.
E icon_grid(TerminalIcon chosen, TextSize size) {
    std::vector<E> rows;
    for (std::size_t first = 0; first < all_terminal_icons.size(); first += 3) {
        std::vector<E> row;
        for (std::size_t i = first; i < first + 3; ++i)
            row.push_back(
                icon_choice(all_terminal_icons[i], all_terminal_icons[i] == chosen, size));
        rows.push_back(ui::row<Message>(std::move(row)).spacing(8));
    }
    return ui::column<Message>(std::move(rows)).spacing(8);
}

E buttons(const TemplateForm& form, TextSize size) {
    std::optional<Message> save;
    if (!trim_unicode(form.name).empty()) save = msg::SaveAgentTemplate{};
    auto cancel = ui::button<Message>(ui::text("Cancel").size(template_input_size(size)))
                      .padding(ui::Padding(8, 16))
                      .style(ui::theme::muted_button_style)
                      .on_press(msg::CancelTemplateEdit{});
    auto confirm =
        ui::button<Message>(
            ui::text(form.editing_id ? "Save" : "Create").size(template_input_size(size)))
            .padding(ui::Padding(8, 16))
            .style(ui::theme::static_primary_button_style)
            .on_press_maybe(std::move(save));
    return ui::row<Message>({std::move(cancel), ui::horizontal_space(), std::move(confirm)});
}

}  // namespace

ui::Element<Message> template_edit_modal(const TemplateForm& form, TextSize size) {
    std::vector<E> column;
    column.push_back(ui::text(form.editing_id ? "Edit Template" : "New Template")
                         .size(template_title_size(size)));
    column.push_back(
        field("Name", input<msg::TemplateNameChanged>("e.g. Claude Code", form.name, size), size));
    column.push_back(field(
        "Shell Command",
        input<msg::TemplateCommandChanged>("e.g. claude, npm run dev", form.command, size), size));
    column.push_back(field("Colour", swatches(form.colour), size));
    column.push_back(field("Type", icon_grid(form.icon, size), size));
    column.push_back(buttons(form, size));
    return template_dialog_frame(std::move(column), msg::CancelTemplateEdit{});
}

}  // namespace varnolith
