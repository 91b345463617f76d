/*
 * Draws the feature request dialog on a backdrop that fills the space it is given, from the form,
 * the description and the text size passed in. Whether the title is blank is worked out once and
 * steers both the "Required" note and the submit button, so the two cannot disagree. The form is
 * only read here; edits, submitting and closing leave as messages. During a submission the submit
 * button changes its caption and takes no press, while closing stays possible.
 */
#include "views/feature_request/feature_request_modal.hpp"

#include <string>
#include <utility>

#include "app/message/feature_request.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The "×" sends the same message as Cancel below, so both ways out are handled alike.
E header(TextSize size) {
    return ui::row<Message>(
               {scaled_text("Request a Feature", 20, size).style(ui::theme::body_text_style),
                ui::horizontal_space(),
                ui::button<Message>(scaled_text("×", 14, size).style(ui::theme::body_text_style))
                    .padding(ui::Padding(4, 10))
                    .style(ui::theme::close_button_style)
                    .on_press(msg::CloseFeatureRequest{})})
        .align_y(ui::Center);
}

E title_block(const FeatureRequestForm& form, bool blank, TextSize size) {
    auto block = ui::column<Message>(
                     {scaled_text("Feature Title", 13, size).style(ui::theme::body_text_style),
                      ui::text_input<Message>("What feature would you like?", form.title)
                          .size(text_size_scale(14, size))
                          .padding(10)
                          .on_input([](std::string text) {
                              return Message{msg::FeatureRequestTitleChanged{std::move(text)}};
                          })})
                     .spacing(4);
    // Shown from the moment the dialog opens with an empty title, not only after a failed attempt
    // to submit.
    if (blank) block.push(scaled_text("Required", 12, size).style(ui::theme::error_text_style));
    return block;
}

// Works on an editor content kept outside the form, so its edits leave as single actions, whereas
// the title sends its whole new text each time. No check looks at the description: leaving it
// empty does not hold up submitting.
E description_block(const ui::EditorContent& description, TextSize size) {
    return ui::column<Message>(
               {ui::row<Message>(
                    {scaled_text("Description", 13, size).style(ui::theme::body_text_style),
                     scaled_text(" (optional)", 12, size).style(ui::theme::faint_text_style)})
                    .align_y(ui::Center),
                ui::text_editor<Message>(description)
                    .placeholder("Describe the feature in detail...")
                    .size(text_size_scale(14, size))
                    .padding(5)
                    .width(ui::Fill)
                    .height(ui::Fixed(120))
                    .style(ui::theme::request_input_style)
                    .on_action([](ui::EditorAction action) {
                        return Message{msg::FeatureRequestDescriptionEdited{std::move(action)}};
                    })})
        .spacing(6);
}

E error_box(const std::string& error, TextSize size) {
    return ui::container<Message>(scaled_text(error, 12, size).style(ui::theme::error_text_style))
        .padding(ui::Padding(8, 12))
        .width(ui::Fill)
        .style(ui::theme::error_box_style);
}

// The caption follows `submitting` alone, while look and press follow `can_submit`. A blank title
// therefore gives a "Submit Request" button that is styled as unavailable, not one that reads
// "Submitting...".
E buttons(const FeatureRequestForm& form, bool can_submit, TextSize size) {
    auto submit = ui::button<Message>(
                      scaled_text(form.submitting ? "Submitting..." : "Submit Request", 14, size)
                          .style(ui::theme::white_text_style))
                      .padding(ui::Padding(10, 20))
                      .style(ui::theme::submit_request_button_style(can_submit));
    // Without this message a press does nothing, which keeps a second press from sending the
    // request again while the first is under way.
    if (can_submit) submit.on_press(msg::SubmitFeatureRequest{});
    return ui::row<Message>({ui::horizontal_space(),
                             ui::button<Message>(scaled_text("Cancel", 14, size))
                                 .padding(ui::Padding(10, 20))
                                 .style(ui::theme::toolkit_outline_button_style)
                                 .on_press(msg::CloseFeatureRequest{}),
                             std::move(submit)})
        .spacing(12)
        .align_y(ui::Center);
}

}  // namespace

E feature_request_modal(const FeatureRequestForm& form, const ui::EditorContent& description,
                        TextSize size) {
    // Lets the caller place this element whether or not the dialog is open; a closed one takes up
    // no room and draws no backdrop.
    if (!form.visible) return ui::space(ui::Fixed(0), ui::Fixed(0));
    // Trimmed only for this test, so a title of three spaces counts as blank just like an empty
    // one. The form keeps the text as typed.
    const bool blank = trim_unicode(form.title).empty();
    auto fields =
        ui::column<Message>({title_block(form, blank, size), description_block(description, size)})
            .spacing(16);
    // Added after the description, so the message stands right above the buttons. The fields stay
    // filled in beside it.
    if (form.error) fields.push(error_box(*form.error, size));
    auto card = ui::container<Message>(
                    ui::column<Message>({header(size), std::move(fields),
                                         buttons(form, !blank && !form.submitting, size)})
                        .padding(24)
                        .spacing(20))
                    .width(ui::Fixed(500))
                    .style(ui::theme::large_modal_card_style);
    // The outer container fills the space and carries the backdrop, and the fixed-width card is
    // centred within it. Both layers are needed: a style on the card alone would leave its
    // surroundings undimmed.
    return ui::container<Message>(std::move(card))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .style(ui::theme::modal_backdrop_style);
}

}  // namespace varnolith
