/*
 * Stacks the create-item dialog from a header, a body chosen by the kind of item, and a footer.
 * The texts are looked up once by that same kind, so the heading, the fields and the create
 * button's caption agree. The elements are made from App on each call and nothing is kept between
 * calls; closing and creating leave as messages.
 */
#include "views/create_item/item_modal.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/create_item.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/create_item/create_item_blocks.hpp"
#include "views/create_item/create_item_forms.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The shortest of the bodies: priority and reporter share one section, and Planning holds the
// channel alone.
E epic_form(const App& app, bool show_tips) {
    const TextSize size = app.text_size;
    std::vector<E> blocks;
    blocks.push_back(title_and_description(app, show_tips));
    blocks.push_back(section(
        "Triage & Assignment",
        side_by_side(priority_block(field_label("Priority", size), app), reporter_block(app)),
        size));
    blocks.push_back(section("Planning", channel_block(app), size));
    return form_body(std::move(blocks));
}

E body(const App& app, bool show_tips) {
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // a kind is added. Until it gets its own case, such a kind falls through to the issue form.
    switch (app.item_form.kind) {
        case ItemType::Epic:
            return epic_form(app, show_tips);
        case ItemType::Bug:
            return bug_form(app, show_tips);
        case ItemType::Issue:
            break;
    }
    return issue_form(app, show_tips);
}

// The heading is copied into a string, so the element does not point into `texts`, which ends with
// item_modal. The space in the middle pushes the close button to the right edge.
E header(const App& app, const CreateItemTexts& texts) {
    const TextSize size = app.text_size;
    return ui::container<Message>(
               ui::row<Message>({ui::text(std::string(texts.heading))
                                     .size(text_size_step(17, 3, size))
                                     .style(ui::theme::body_text_style),
                                 ui::horizontal_space(),
                                 ui::button<Message>(
                                     scaled_text("x", 14, size).style(ui::theme::body_text_style))
                                     .padding(ui::Padding(4, 8))
                                     .on_press(msg::CloseCreateItemModal{})})
                   .padding(ui::Padding(16, 20))
                   .align_y(ui::Center))
        .width(ui::Fill)
        .style(ui::theme::transparent_style);
}

E footer(const App& app, const CreateItemTexts& texts, bool pulsing) {
    const TextSize size = app.text_size;
    // Stays empty while the title is blank, so the create button then has no message to send.
    // Cancel has no such condition and sends the same message as the header's "x".
    std::optional<Message> create;
    if (!title_is_blank(app.item_form)) create = msg::CreateItem{};
    return ui::container<Message>(
               ui::row<Message>(
                   {ui::horizontal_space(),
                    ui::button<Message>(scaled_text("Cancel", 14, size))
                        .padding(ui::Padding(8, 16))
                        .on_press(msg::CloseCreateItemModal{}),
                    ui::button<Message>(scaled_text(std::string(texts.create_button), 14, size))
                        .padding(ui::Padding(8, 16))
                        .style(ui::theme::pulsing_default_button_style(pulsing, app.pulse_phase))
                        .on_press_maybe(std::move(create))})
                   .spacing(12)
                   .padding(ui::Padding(16, 20)))
        .width(ui::Fill)
        .style(ui::theme::modal_footer_style);
}

}  // namespace

ui::Element<Message> item_modal(const App& app, bool show_tips) {
    const CreateItemTexts texts = create_item_texts(app.item_form.kind);
    return ui::column<Message>(
               {header(app, texts), body(app, show_tips), footer(app, texts, show_tips)})
        .width(ui::Fill);
}

}  // namespace varnolith
