/*
 * Draws the template form from the values it is given and keeps no copy of its own. Each edit goes
 * out as a message with the new value, and a later call shows whatever the form then holds. The
 * presence of editing_id switches the wording between editing and creating. Cancel and a press on
 * the backdrop send the same message.
 */
#include "views/agents/template_edit_modal.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/agents.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/agents/template_dialog_frame.hpp"
#include "views/components/terminal_choices.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

E label(const char* text, TextSize size) {
    return ui::text(text).size(template_label_size(size)).style(ui::theme::muted_text_style);
}

E field(const char* name, E control, TextSize size) {
    return ui::column<Message>({label(name, size), std::move(control)}).spacing(8);
}

// Changed is named at the call, as it can't be deduced. It must be constructible from one string
// and convertible to Message; the lambda captures nothing, so the new text is all it sends.
template <class Changed>
E input(const char* placeholder, const std::string& value, TextSize size) {
    return ui::text_input<Message>(placeholder, value)
        .size(template_input_size(size))
        .padding(8)
        .style(ui::theme::template_input_style)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; });
}

E buttons(const TemplateForm& form, TextSize size) {
    // Stays empty while the name is blank after trimming, which leaves the confirm button without
    // a press message: a name of three spaces can't be saved. The command is not checked, so it
    // may be empty.
    std::optional<Message> save;
    if (!trim_unicode(form.name).empty()) save = msg::SaveAgentTemplate{};
    auto cancel = ui::button<Message>(ui::text("Cancel").size(template_input_size(size)))
                      .padding(ui::Padding(8, 16))
                      .style(ui::theme::muted_button_style)
                      .on_press(msg::CancelTemplateEdit{});
    // The label differs, but the message is the same for saving and creating. It carries none of
    // the form's values, so its handler has to take them from the stored form.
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
    // The swatches get the current colour to mark and a function that wraps a picked colour in
    // this dialog's message; the icon grid below works the same way.
    column.push_back(field(
        "Colour",
        terminal_colour_swatches(
            form.colour, [](TerminalColour c) { return Message{msg::TemplateColourSelected{c}}; }),
        size));
    column.push_back(field("Type",
                           terminal_icon_grid(form.icon, template_label_size(size),
                                              [](TerminalIcon icon) {
                                                  return Message{msg::TemplateIconSelected{icon}};
                                              }),
                           size));
    column.push_back(buttons(form, size));
    return template_dialog_frame(std::move(column), msg::CancelTemplateEdit{});
}

}  // namespace varnolith
