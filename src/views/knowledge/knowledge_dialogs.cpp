/*
 * Builds the two dialogs of the knowledge view as fresh element trees from the forms held in App,
 * keeping no state of its own. Typing, choosing a file and pressing a button leave as messages,
 * and a later draw shows whatever the form then holds. Both dialogs stack a title, a body and a
 * button row and hand them to one layer helper along with a close message. The submit button
 * receives its message only when the form passes a check, so an incomplete form has nothing to
 * send.
 */
#include "views/knowledge/knowledge_dialogs.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/knowledge.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/dialog_frame.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

E label(const char* text, TextSize size) {
    return scaled_text(text, 12, size).style(ui::theme::body_text_style);
}

// Changed is the message type to send and must be constructible in braces from one string. It
// carries the whole new text, not the edit, so the receiver can replace the form's value outright.
template <class Changed>
E field(const char* name, const char* placeholder, const std::string& value, TextSize size) {
    // The handler captures nothing, so it holds no reference to the form it was drawn from.
    return ui::column<Message>({label(name, size), ui::text_input<Message>(placeholder, value)
                                                       .size(text_size_scale(14, size))
                                                       .on_input([](std::string text) {
                                                           return Message{Changed{std::move(text)}};
                                                       })})
        .spacing(4);
}

// An empty press leaves the button without a message; callers use this to show a button that can't
// be used yet.
E form_button(const char* text, ui::ButtonStyleFn style, std::optional<Message> press,
              TextSize size, ui::Padding padding = ui::Padding(8, 16)) {
    return ui::button<Message>(scaled_text(text, 14, size))
        .padding(padding)
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

// The leading space takes the free width and pushes both buttons to the right edge. Cancel must
// have a message, while submit may be empty.
E buttons(Message cancel, const char* primary, std::optional<Message> submit, TextSize size) {
    return ui::row<Message>(
               {ui::horizontal_space(),
                form_button("Cancel", ui::theme::outline_button_style, std::move(cancel), size),
                form_button(primary, ui::theme::dialog_primary_button_style, std::move(submit),
                            size)})
        .spacing(8);
}

E title(const char* text, TextSize size) {
    return scaled_text(text, 20, size).style(ui::theme::body_text_style);
}

// close is the message for a press beside the card. Both dialogs pass the same one here as to
// their Cancel button, so the two ways out end alike.
E layer(std::vector<E> parts, float width, Message close) {
    return closing_card_layer(ui::column<Message>(std::move(parts)).spacing(16).padding(24), width,
                              std::nullopt, std::move(close), ui::theme::form_modal_style);
}

// A 1-high line that fills the width.
E divider_line() {
    return ui::container<Message>(ui::space(ui::Fill, ui::Fixed(1)))
        .width(ui::Fill)
        .height(ui::Fixed(1))
        .style(ui::theme::divider_style);
}

// Body for a form without a source path: the user either picks a file or types a name and content
// by hand.
E typed_file_body(const KnowledgeFileForm& form, TextSize size) {
    E upload = ui::column<Message>({label("Upload File", size),
                                    form_button("Choose File...", ui::theme::outline_button_style,
                                                Message{msg::ChooseUploadFile{}}, size)})
                   .spacing(4);
    // The two lines both fill, so they share the width left by the word between them and keep it
    // in the middle.
    E divider = ui::row<Message>({divider_line(),
                                  scaled_text("or", 12, size).style(ui::theme::muted_text_style),
                                  divider_line()})
                    .spacing(12)
                    .align_y(ui::Center)
                    .padding(ui::Padding(8, 0));
    return ui::column<Message>({std::move(upload), std::move(divider),
                                field<msg::UploadFileNameChanged>(
                                    "File Name", "e.g., api-reference.md", form.file_name, size),
                                field<msg::UploadContentChanged>("Content", "Enter file content...",
                                                                 form.content, size)})
        .spacing(12);
}

// Body for a form with a source path. The name is a separate optional field, so a path without a
// name still draws, with the fallback text.
E chosen_file_body(const KnowledgeFileForm& form, TextSize size) {
    E name = ui::container<Message>(scaled_text(form.source_name.value_or("Unknown file"), 14, size)
                                        .style(ui::theme::body_text_style))
                 .width(ui::Fill)
                 .padding(8)
                 .style(ui::theme::muted_box_style);
    return ui::column<Message>(
               {label("Selected File", size),
                ui::row<Message>(
                    {std::move(name),
                     form_button("Clear", ui::theme::outline_button_style,
                                 Message{msg::ClearUploadFile{}}, size, ui::Padding(8, 12))})
                    .spacing(8)
                    .align_y(ui::Center)})
        .spacing(4);
}

}  // namespace

ui::Element<Message> knowledge_pack_modal_view(const App& app) {
    const KnowledgePackForm& form = app.knowledge_pack_form;
    const TextSize size = app.text_size;
    // Stays empty unless the name has text left after trimming: "  " gives no save message, " api
    // " does. Description and tags are not checked and may be blank.
    std::optional<Message> save;
    if (!trim_unicode(form.name).empty()) save = msg::SaveKnowledgePack{};
    // One dialog serves both cases; a set editing_id changes just the title here, while the fields
    // and the save message stay the same.
    return layer({title(form.editing_id ? "Edit Knowledge Pack" : "Create Knowledge Pack", size),
                  field<msg::KnowledgePackNameChanged>("Name", "Pack name...", form.name, size),
                  field<msg::KnowledgePackDescriptionChanged>(
                      "Description", "Optional description...", form.description, size),
                  field<msg::KnowledgePackTagsChanged>(
                      "Tags (comma-separated)", "e.g., api, docs, reference", form.tags_text, size),
                  buttons(msg::CloseKnowledgePackModal{}, "Save", std::move(save), size)},
                 400, msg::CloseKnowledgePackModal{});
}

ui::Element<Message> knowledge_file_modal_view(const App& app) {
    const KnowledgeFileForm& form = app.knowledge_file_form;
    const TextSize size = app.text_size;
    std::optional<Message> add;
    // The form's own check decides whether Add has a message, whichever body is shown.
    if (can_add_knowledge_file(form)) add = msg::SubmitKnowledgeUpload{};
    return layer({title("Add File", size),
                  form.source_path ? chosen_file_body(form, size) : typed_file_body(form, size),
                  buttons(msg::CloseKnowledgeUpload{}, "Add", std::move(add), size)},
                 500, msg::CloseKnowledgeUpload{});
}

}  // namespace varnolith
