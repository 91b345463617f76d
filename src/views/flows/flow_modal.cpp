/*
 * Draws the flow dialog from `app.flow_form` as a panel centred over a backdrop. One form serves
 * both creating and editing: a set `editing_id` changes the title and adds the delete button.
 * Nothing is changed here; the inputs and buttons send messages, and the form's own fields decide
 * what the next drawing shows.
 */
#include "views/flows/flow_modal.hpp"

#include <optional>
#include <string>
#include <utility>

#include "app/message/channels.hpp"
#include "app/state/app.hpp"
#include "app/state/flow_records.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/form_fields.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// An empty `press` leaves the button with no message to send, which is how "Save" is held back.
// `danger` affects the label's text style; the button's own look comes from `style`.
E footer_button(const char* label, TextSize size, ui::ButtonStyleFn style,
                std::optional<Message> press, bool danger = false) {
    ui::Text text = stepped_text(label, 12, size);
    if (danger) text.style(ui::theme::danger_text_style);
    return ui::button<Message>(std::move(text))
        .padding(ui::Padding(8, 16))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E footer(const FlowForm& form, TextSize size) {
    E remove = ui::space(ui::Fixed(0), ui::Shrink);
    if (form.editing_id)
        remove = footer_button("Delete Flow", size, ui::theme::small_danger_outline_button_style,
                               Message{msg::DeleteFlowRequested{*form.editing_id}}, true);
    std::optional<Message> save;
    // Saving needs a channel and a name that is more than white space: "   " trims to nothing and
    // leaves `save` empty. The trimmed text is used for this test alone; the form keeps what was
    // typed.
    if (form.channel_id && !trim_unicode(form.name).empty()) save = msg::SaveFlow{};
    return ui::row<Message>({std::move(remove), ui::horizontal_space(),
                             footer_button("Cancel", size, ui::theme::outline_button_style,
                                           Message{msg::CloseFlowEditor{}}),
                             footer_button("Save", size, ui::theme::dialog_primary_button_style,
                                           std::move(save))})
        .spacing(8);
}

// Shows the channel as muted text, not as an input, so it cannot be changed from this dialog.
// Without a channel id the block takes no room; an id that matches no channel reads "Unknown".
E channel_block(const App& app) {
    const FlowForm& form = app.flow_form;
    if (!form.channel_id) return ui::space(ui::Fixed(0), ui::Shrink);
    const Channel* channel = find_channel_by_id(app.channels, *form.channel_id);
    return labelled_field("Channel",
                          stepped_text(channel ? channel->name : "Unknown", 12, app.text_size)
                              .style(ui::theme::muted_text_style),
                          app.text_size);
}

}  // namespace

// Only "Cancel", a save or a finished delete closes it: the backdrop sends nothing.
ui::Element<Message> flow_modal(const App& app) {
    const FlowForm& form = app.flow_form;
    if (!form.visible) return ui::space(ui::Fill, ui::Fixed(0));
    const TextSize size = app.text_size;
    E panel =
        ui::column<Message>(
            {scaled_text(form.editing_id ? "Edit Flow" : "Create Flow", 20, size),
             channel_block(app),
             labelled_field("Name",
                            form_text_input<msg::FlowNameChanged>("Flow name...", form.name, size),
                            size),
             labelled_field("Description (optional)",
                            form_text_input<msg::FlowDescriptionChanged>("Description...",
                                                                         form.description, size),
                            size),
             footer(form, size)})
            .spacing(16);
    E backdrop = ui::container<Message>(ui::space(ui::Fill, ui::Fill))
                     .width(ui::Fill)
                     .height(ui::Fill)
                     .style(ui::theme::modal_backdrop_style);
    return centred_over<Message>(std::move(backdrop), ui::container<Message>(std::move(panel))
                                                          .width(ui::Fixed(400))
                                                          .padding(24)
                                                          .style(ui::theme::form_modal_style));
}

}  // namespace varnolith
