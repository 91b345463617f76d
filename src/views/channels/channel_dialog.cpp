/*
 * Builds the form for creating or editing a channel from the application state. Whether an id is
 * being edited decides between the two modes: it changes the title, the alias line and whether
 * Delete appears. The inputs, swatches and buttons only send messages, and each build checks the
 * form again to decide whether Save can be pressed.
 */
#include "views/channels/channel_dialog.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/channels.hpp"
#include "storage/channel_form.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/form_fields.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Editing shows the existing alias, as it stays fixed. For a new channel the line shows the
// preview, so a preview of "design" reads "Will be: design", or a hint while there is no preview
// yet.
std::string alias_line(const ChannelForm& form) {
    if (form.editing_id) return form.alias.value_or(std::string()) + " (cannot be changed)";
    if (form.id_preview.empty()) return "Will be generated from name";
    return "Will be: " + form.id_preview;
}

E swatches(const ChannelForm& form) {
    std::vector<E> buttons;
    for (std::string_view colour : channel_palette) {
        // Each swatch needs its own string, since the palette holds views and the message takes
        // the text over. The style has to be made first: after the move below, the text can no
        // longer be relied on.
        std::string text(colour);
        // The mark depends on an exact text match, so a stored colour in lower case, such as
        // "#61afef", marks no swatch although it names the same colour.
        auto swatch = ui::container<Message>(ui::space(ui::Fixed(24), ui::Fixed(24)))
                          .width(ui::Fixed(24))
                          .height(ui::Fixed(24))
                          .style(ui::theme::channel_swatch_style(text, form.colour == text));
        buttons.push_back(ui::button<Message>(std::move(swatch))
                              .padding(2)
                              .style(ui::theme::bare_button_style)
                              .on_press(msg::ChannelColourSelected{std::move(text)}));
    }
    return ui::row<Message>(std::move(buttons)).spacing(8);
}

// An empty press leaves the button in place but without a message.
E footer_button(E label, ui::ButtonStyleFn style, std::optional<Message> press) {
    return ui::button<Message>(std::move(label))
        .padding(ui::Padding(8, 16))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E footer(const App& app) {
    const ChannelForm& form = app.channel_form;
    const TextSize size = app.text_size;
    // A new channel has nothing to delete. The empty element takes the button's place, so the row
    // has the same children in both modes and Cancel and Save stay on the right.
    E remove = ui::space(ui::Fixed(0), ui::Shrink);
    if (form.editing_id)
        remove = footer_button(
            scaled_text("Delete Channel", 14, size).style(ui::theme::danger_text_style),
            ui::theme::small_danger_outline_button_style,
            Message{msg::DeleteChannelRequested{*form.editing_id}});
    std::optional<Message> save;
    // The channel list is passed along because the check takes the other channels as well as the
    // form. While it fails, Save gets no message, so an invalid form cannot be sent from here.
    if (channel_form_is_valid(form, app.channels)) save = msg::SaveChannel{};
    return ui::row<Message>(
               {std::move(remove), ui::horizontal_space(),
                footer_button(scaled_text("Cancel", 14, size), ui::theme::outline_button_style,
                              Message{msg::CloseChannelEditor{}}),
                footer_button(scaled_text("Save", 14, size), ui::theme::dialog_primary_button_style,
                              std::move(save))})
        .spacing(8)
        .align_y(ui::Center);
}

// Each text input is given the type of the message it sends as its template argument, so a new
// field needs a message type of its own. The alias is plain text, not an input, because it cannot
// be typed in either mode.
E form_column(const App& app) {
    const ChannelForm& form = app.channel_form;
    const TextSize size = app.text_size;
    return ui::column<Message>(
               {scaled_text(form.editing_id ? "Edit Channel" : "Create Channel", 20, size),
                labelled_field(
                    "Name",
                    form_text_input<msg::ChannelNameChanged>("Channel name...", form.name, size),
                    size),
                labelled_field(
                    "Alias (folder name)",
                    scaled_text(alias_line(form), 12, size).style(ui::theme::muted_text_style),
                    size),
                labelled_field("Description (optional)",
                               form_text_input<msg::ChannelDescriptionChanged>(
                                   "Description...", form.description, size),
                               size),
                labelled_field("Colour", swatches(form), size), footer(app)})
        .width(ui::Fixed(400))
        .spacing(16)
        .padding(24);
}

}  // namespace

// Neither the backdrop nor Escape closes it: only Cancel or a successful Save.
ui::Element<Message> channel_dialog(const App& app) {
    // Returning an empty element lets the caller place the dialog in its layout without testing
    // the form first.
    if (!app.channel_form.open) return ui::space();
    E backdrop = ui::container<Message>(ui::space(ui::Fill, ui::Fill))
                     .width(ui::Fill)
                     .height(ui::Fill)
                     .style(ui::theme::modal_backdrop_style);
    return centred_over<Message>(
        std::move(backdrop),
        ui::container<Message>(form_column(app)).style(ui::theme::form_modal_style));
}

}  // namespace varnolith
