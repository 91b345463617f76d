/*
 * Lays out the collapsible section that holds an item's guidance for AI agents: two multi-line
 * editors with a row of skill chips between them. All values shown come from the editor fields of
 * the application state, not from the item, so unsaved edits survive a rebuild of the view.
 * Typing, adding and removing send messages that name no item; the save message alone carries the
 * item's ID.
 */
#include "views/item_editor/ai_agent_section.hpp"

#include <utility>
#include <vector>

#include "app/message/item_editor.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/collapsible_section.hpp"
#include "views/item_editor/editor_parts.hpp"

namespace varnolith {
namespace {

using item_editor_parts::block_editor;
using item_editor_parts::E;
using item_editor_parts::field_title;
using item_editor_parts::outlined_save_button;

// The whole chip is the button, so pressing the name removes the skill just as pressing the cross
// does. The message names the skill by its text, not by its position.
E skill_chip(const std::string& skill, TextSize size) {
    return ui::button<Message>(
               ui::row<Message>(
                   {scaled_text(skill, 13, size).style(ui::theme::body_text_style),
                    scaled_text("\u00D7", 13, size).style(ui::theme::faint_text_style)})
                   .spacing(4)
                   .align_y(ui::Center))
        .padding(ui::Padding(4, 8))
        .style(ui::theme::small_secondary_button_style)
        .on_press(msg::RemoveRecommendedSkill{skill});
}

E skills_row(const App& app) {
    const TextSize size = app.text_size;
    std::vector<E> row;
    for (const std::string& skill : app.editor_skills) row.push_back(skill_chip(skill, size));
    // The input comes after the last chip and has a fixed width, so it flows with the chips when
    // the row wraps.
    row.push_back(ui::text_input<Message>("Add skill...", app.editor_skill_input)
                      .width(ui::Fixed(120))
                      .size(text_size_scale(13, size))
                      .style(ui::theme::form_input_style)
                      .on_input([](std::string text) {
                          // Each change has to reach editor_skill_input, because the submit
                          // message below is built from that field and not from what the input
                          // holds when it is submitted.
                          return Message{msg::EditorSkillInputChanged{std::move(text)}};
                      })
                      .on_submit(msg::AddRecommendedSkill{app.editor_skill_input}));
    return ui::row<Message>(std::move(row)).spacing(6).align_y(ui::Center).wrap();
}

}  // namespace

// The body is built whether or not the section is open. The two block editors are told apart by
// the message type given as template argument, so each must keep its own.
ui::Element<Message> ai_agent_section(const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    auto body =
        ui::column<Message>(
            {ui::row<Message>({field_title("AI Agent Support", size), ui::horizontal_space(),
                               outlined_save_button(msg::SaveAiAgentSupport{item_id}, size)}),
             field_title("Prompt Context", size),
             block_editor<msg::EditorSupportingInfoEdited>(
                 app.editor_supporting_info_editor, "Additional instructions for AI agents...", 100,
                 ui::theme::form_input_style, size),
             field_title("Recommended Skills", size), skills_row(app),
             field_title("Implementation Notes", size),
             block_editor<msg::EditorAgentNotesEdited>(app.editor_agent_notes_editor,
                                                       "AI-specific implementation guidance...",
                                                       100, ui::theme::form_input_style, size)})
            .spacing(4);
    // The state stores whether the section is open and the argument is the opposite, hence the
    // negation.
    return collapsible_section("AI Agent Support", !app.editor_ai_agent_open,
                               msg::ToggleAiAgentSection{}, std::move(body), size);
}

}  // namespace varnolith
