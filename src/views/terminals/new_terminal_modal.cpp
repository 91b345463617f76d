/*
 * Builds the New Terminal dialog from a NewTerminalForm and sends a message for each edit, so the
 * values live in the form and not in the widgets. new_terminal_overlay takes the form, templates
 * and text size from App; new_terminal_modal stacks the parts in one column and hands it to
 * terminal_dialog_layer. Cancel and a press on the backdrop send the same CloseNewTerminalForm, so
 * both ways out are handled in one place.
 */
#include "views/terminals/new_terminal_modal.hpp"

#include <string>
#include <utility>

#include "app/message/agents.hpp"
#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/terminal_choices.hpp"
#include "views/components/text_sizes.hpp"
#include "views/terminals/terminal_dialog_layer.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

E label(const char* text, TextSize size) {
    return ui::text(text).size(text_size_scale(11, size)).style(ui::theme::muted_text_style);
}

E heading(TextSize size) {
    return ui::row<Message>({ui::text("New Terminal").size(text_size_step(17, 3, size)),
                             ui::horizontal_space(),
                             ui::button<Message>(ui::text("Manage Templates")
                                                     .size(text_size_scale(11, size))
                                                     .style(ui::theme::accent_text_style))
                                 .padding(ui::Padding(4, 8))
                                 .style(ui::theme::primary_text_button_style)
                                 .on_press(msg::ShowManageTemplates{})})
        .align_y(ui::Center);
}

// Puts "Custom" and the templates in one row that scrolls sideways, so a long list does not widen
// the dialog.
E template_choices(const NewTerminalForm& form, const std::vector<AgentTemplate>& templates,
                   TextSize size) {
    std::vector<E> choices;
    // "Custom" stands for no template: it is marked while template_id is empty, and it sends
    // nullopt. With templates A and B and template_id set to B, the row reads Custom, A, B and
    // only B is marked.
    choices.push_back(template_choice_button("Custom", !form.template_id,
                                             msg::NewTerminalTemplateSelected{std::nullopt}, size));
    // An empty template_id equals no id, so no template is marked together with "Custom". An id
    // that is no longer in the list leaves every choice unmarked.
    for (const AgentTemplate& t : templates)
        choices.push_back(template_choice_button(t.name, form.template_id == t.id,
                                                 msg::NewTerminalTemplateSelected{t.id}, size));
    // The bar is 4 thick and the row below has 8 of padding at its bottom, which keeps the
    // scroller off the buttons.
    const ui::Scrollbar thin{.width = 4, .margin = 0, .scroller_width = 4};
    return ui::column<Message>({label("Template", size),
                                ui::scrollable<Message>(ui::row<Message>(std::move(choices))
                                                            .spacing(8)
                                                            .padding(ui::Padding(0, 0, 8, 0)))
                                    .direction(ui::Direction::Horizontal)
                                    .horizontal_scrollbar(thin)
                                    .width(ui::Fill)})
        .spacing(4);
}

// `Changed` is the message sent on each edit. It has to be constructible from the new text alone
// and convertible to Message; that lets one function serve both the name and the command. The
// field shows `value`, so an edit lasts only if the receiver stores the text in the form.
template <class Changed>
E input(const char* placeholder, const std::string& value, float text_size) {
    return ui::text_input<Message>(placeholder, value)
        .size(text_size)
        .padding(12)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; })
        .on_submit(msg::CreateTerminal{});
}

E buttons(const NewTerminalForm& form, TextSize size) {
    // Stays empty while the name is blank, so on_press_maybe gets no message for the Create
    // button. A name of three spaces trims to nothing and counts as blank. The trim serves this
    // test only: form.name keeps its spaces.
    std::optional<Message> create;
    if (!trim_unicode(form.name).empty()) create = msg::CreateTerminal{};
    const float text = text_size_step(12, 2, size);
    return ui::row<Message>({ui::button<Message>(ui::text("Cancel").size(text))
                                 .padding(ui::Padding(8, 16))
                                 .style(ui::theme::muted_button_style)
                                 .on_press(msg::CloseNewTerminalForm{}),
                             ui::horizontal_space(),
                             ui::button<Message>(ui::text("Create").size(text))
                                 .padding(ui::Padding(8, 16))
                                 .style(ui::theme::static_primary_button_style)
                                 .on_press_maybe(std::move(create))});
}

}  // namespace

// Declared in the header, unlike the helpers above, so other code can use it with a message of its
// own. `selected` changes the style alone; a choice that is already selected still sends its
// message when pressed.
E template_choice_button(std::string label, bool selected, Message message, TextSize size) {
    return ui::button<Message>(ui::text(std::move(label)).size(text_size_scale(12, size)))
        .padding(ui::Padding(6, 12))
        .style(ui::theme::template_choice_style(selected))
        .on_press(std::move(message));
}

E new_terminal_modal(const NewTerminalForm& form, const std::vector<AgentTemplate>& templates,
                     TextSize size) {
    // The parts stand 16 apart, while a caption and its control share an inner column with a gap
    // of 4 or 8, so each caption reads as part of what is below it. The name field has no caption
    // and relies on its placeholder text.
    auto column = ui::column<Message>(
        {heading(size), template_choices(form, templates, size),
         input<msg::NewTerminalNameChanged>("Terminal name (e.g., Claude Code)", form.name,
                                            text_size_step(12, 2, size)),
         ui::column<Message>(
             {label("Shell Command (optional)", size),
              input<msg::NewTerminalCommandChanged>("e.g., claude, npm run dev", form.command,
                                                    text_size_step(10, 2, size))})
             .spacing(4),
         ui::column<Message>({label("Colour", size),
                              terminal_colour_swatches(form.colour,
                                                       [](TerminalColour c) {
                                                           // The swatches are a shared component and do not
                                                           // know this dialog's messages; the function turns a
                                                           // chosen colour into one.
                                                           return Message{
                                                               msg::NewTerminalColourSelected{c}};
                                                       })})
             .spacing(8),
         ui::column<Message>(
             {label("Type", size), terminal_icon_grid(form.icon, text_size_scale(11, size),
                                                      [](TerminalIcon i) {
                                                          // Works as for the colours, but the grid also takes
                                                          // a text size, which has to be scaled before it is
                                                          // passed.
                                                          return Message{
                                                              msg::NewTerminalIconSelected{i}};
                                                      })})
             .spacing(8),
         buttons(form, size)});
    // The layer adds 24 of padding on each side, so a column of 450 makes a panel 498 wide.
    return terminal_dialog_layer(std::move(column).spacing(16).width(ui::Fixed(450)),
                                 msg::CloseNewTerminalForm{});
}

E new_terminal_overlay(const App& app) {
    return new_terminal_modal(app.new_terminal_form, app.agent_templates, app.text_size);
}

}  // namespace varnolith
