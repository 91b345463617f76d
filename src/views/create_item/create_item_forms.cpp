/*
 * Builds the two longer bodies of the create-item dialog as stacks of titled sections, taking the
 * shared fields from the common blocks and adding here the label chips and the bug's three texts.
 * Each function reads App and returns new elements without changing it; edits leave as messages.
 * The steps to reproduce live in an editor content held by App, while the expected and actual
 * texts are plain strings in the item form. The chooser splits App's labels into chosen and
 * unchosen, so a label shows either as a chip or as a list entry, not as both.
 */
#include "views/create_item/create_item_forms.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/window.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/create_item/create_item_blocks.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// A label colour that does not read as six hex digits falls back, pair by pair, to #9966CC.
constexpr ui::Color chip_fallback = ui::Color::from_hex(0x9966CC);

// The whole chip is one button, so a press on the name counts as much as one on the "×". The false
// in its message asks for the label to be taken off.
E label_chip(const Label& label, TextSize size) {
    return ui::button<Message>(
               ui::row<Message>(
                   {scaled_text(label.name, 11, size).style(ui::theme::white_text_style),
                    scaled_text("×", 11, size).style(ui::theme::faded_white_text_style)})
                   .spacing(4)
                   .align_y(ui::Center))
        .padding(ui::Padding(4, 8))
        .style(ui::theme::tinted_button_style(ui::parse_hex_colour(label.colour, chip_fallback)))
        .on_press(msg::NewItemLabelToggled{label.id, false});
}

// The pick list serves as a menu rather than a setting: its selected entry is fixed to "+ Add", so
// the closed list reads the same after each pick.
E add_label_list(std::vector<const Label*> to_add, TextSize size) {
    std::vector<FormChoice> entries{{std::nullopt, "+ Add"}};
    for (const Label* l : to_add) entries.push_back({l->id, l->name});
    // Copied out before the next statement moves `entries` away; reading front() after that move
    // could touch an empty vector.
    FormChoice none = entries.front();
    return ui::pick_list<Message>(std::move(entries), std::optional<FormChoice>(std::move(none)),
                                  [](const FormChoice& c) {
                                      // "+ Add" is itself an entry and can be picked. It carries
                                      // no id, so it must be answered with Ignored before
                                      // `*c.value` is read.
                                      if (!c.value) return Message{msg::Ignored{}};
                                      return Message{msg::NewItemLabelToggled{*c.value, true}};
                                  })
        .text_size(text_size_scale(11, size))
        .padding(ui::Padding(4, 8));
}

E steps_block(const App& app) {
    return labelled(field_label("Steps to Reproduce", app.text_size),
                    form_editor(
                        app.new_bug_steps_editor, "1. Step one\n2. Step two\n3. Step three...",
                        [](ui::EditorAction action) {
                            // The editor reports one action at a time, not the whole text, so the
                            // message carries the action.
                            return Message{msg::NewBugStepsEdited{std::move(action)}};
                        },
                        app.text_size));
}

// `Changed` is the message type to send, which lets one function serve both texts. The lambda
// captures nothing; the type alone tells the two fields apart. The field shows `value` from the
// form, so typed text has to reach the form to stay visible.
template <class Changed>
E behaviour_block(std::string_view label, const char* placeholder, const std::string& value,
                  TextSize size) {
    return labelled(field_label(label, size), ui::text_input<Message>(placeholder, value)
                                                  .size(text_size_step(12, 2, size))
                                                  .padding(10)
                                                  .on_input([](std::string text) {
                                                      return Message{Changed{std::move(text)}};
                                                  }));
}

E bug_details(const App& app) {
    const CreateItemForm& form = app.item_form;
    return ui::column<Message>({steps_block(app),
                                behaviour_block<msg::NewBugExpectedChanged>(
                                    "Expected Behaviour", "What should happen...",
                                    form.expected_behaviour, app.text_size),
                                behaviour_block<msg::NewBugActualChanged>(
                                    "Actual Behaviour", "What actually happens...",
                                    form.actual_behaviour, app.text_size)})
        .spacing(12);
}

}  // namespace

// With labels A, B and C and the chosen ids C, A the row reads chip C, chip A, then "+ Add"
// offering B. Once all three are chosen the list is left out.
ui::Element<Message> label_chooser(const App& app) {
    const std::vector<std::string>& chosen = app.item_form.labels;
    std::vector<E> children;
    // Chips in the order of choosing; an id that names no label stays in the form unseen.
    for (const std::string& id : chosen) {
        auto label = std::ranges::find(app.labels, id, &Label::id);
        if (label != app.labels.end()) children.push_back(label_chip(*label, app.text_size));
    }
    // Points into app.labels, which does not change during this call; the pointers are not used
    // after add_label_list returns.
    std::vector<const Label*> to_add;
    for (const Label& l : app.labels)
        if (std::ranges::find(chosen, l.id) == chosen.end()) to_add.push_back(&l);
    if (!to_add.empty()) children.push_back(add_label_list(std::move(to_add), app.text_size));
    // True only when App has no labels at all: a label that exists is either chosen, giving a
    // chip, or unchosen, giving the "+ Add" list.
    if (children.empty())
        return scaled_text("No labels available", 12, app.text_size)
            .style(ui::theme::hint_text_style);
    return ui::row<Message>(std::move(children)).spacing(6).align_y(ui::Center).wrap();
}

ui::Element<Message> issue_form(const App& app, bool show_tips) {
    const TextSize size = app.text_size;
    std::vector<E> blocks;
    blocks.push_back(title_and_description(app, show_tips));
    blocks.push_back(section(
        "Triage",
        side_by_side(priority_block(field_label("Priority", size), app), effort_block(app)), size));
    blocks.push_back(section(
        "Assignment", side_by_side(assignee_block(app, show_tips), reporter_block(app)), size));
    // Sprint and epic share a line and the channel stands below them; the bug form has no epic, so
    // there the channel takes the place beside the sprint.
    blocks.push_back(section(
        "Planning",
        ui::column<Message>({side_by_side(sprint_block(app), epic_block(app)), channel_block(app)})
            .spacing(12),
        size));
    blocks.push_back(section("Labels", ui::column<Message>({label_chooser(app)}).spacing(6), size));
    return form_body(std::move(blocks));
}

// Differs from the issue form in leaving out effort, epic and labels and in ending with the bug
// details. The order of the push_back calls is the order on screen.
ui::Element<Message> bug_form(const App& app, bool show_tips) {
    const TextSize size = app.text_size;
    // The bug form's Priority label keeps the toolkit's own text colour.
    ui::Text priority_label =
        ui::text("Priority").size(text_size_step(11, 2, size)).style(ui::theme::toolkit_text_style);
    std::vector<E> blocks;
    blocks.push_back(title_and_description(app, show_tips));
    blocks.push_back(section("Triage", priority_block(std::move(priority_label), app), size));
    blocks.push_back(section(
        "Assignment", side_by_side(assignee_block(app, show_tips), reporter_block(app)), size));
    blocks.push_back(
        section("Planning", side_by_side(sprint_block(app), channel_block(app)), size));
    blocks.push_back(section("Bug Details", bug_details(app), size));
    return form_body(std::move(blocks));
}

}  // namespace varnolith
