#pragma once

// What the three bodies of the create-item dialog share: the texts of each kind, the choices of
// the reference pick lists, and the field blocks, pairs and sections the bodies are made of.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct CreateItemTexts {
    std::string_view heading, create_button, title_placeholder;
};
// The dialog says "Issue" whatever the item terminology.
CreateItemTexts create_item_texts(ItemType kind);

// The check creation makes: a title of white space alone (any Unicode blank) cannot be created.
bool title_is_blank(const CreateItemForm& form);

// One entry of a reference pick list: the none entry (no value) or the stored value with the
// text shown for it.
struct FormChoice {
    std::optional<std::string> value;
    std::string label;

    bool operator==(const FormChoice&) const = default;
};
inline std::string to_string(const FormChoice& choice) { return choice.label; }

// The entries on offer, the none entry first, and the one shown as chosen: a stored value is
// named from the whole list (inactive records too), or shown as itself when nothing matches.
struct FormChoices {
    std::vector<FormChoice> entries;
    FormChoice selected;
};
FormChoices assignee_choices(const std::vector<Assignee>& assignees,
                             const std::optional<std::string>& value);
FormChoices channel_choices(const std::vector<Channel>& channels,
                            const std::optional<std::string>& value);
FormChoices sprint_choices(const std::vector<Sprint>& sprints,
                           const std::optional<std::string>& value);
FormChoices epic_choices(const std::vector<Epic>& epics, const std::optional<std::string>& value);

// A section's heading: its title in upper case over a divider.
ui::Element<Message> form_section(std::string_view title, TextSize size);
// The heading above the section's content.
ui::Element<Message> section(std::string_view title, ui::Element<Message> content, TextSize size);
// Two blocks side by side, each an equal share of the row.
ui::Element<Message> side_by_side(ui::Element<Message> left, ui::Element<Message> right);
// A form's blocks in a padded column that scrolls between the dialog's header and footer.
ui::Element<Message> form_body(std::vector<ui::Element<Message>> blocks);

// A field label in the text colour.
ui::Text field_label(std::string_view text, TextSize size);
// A label over its control.
ui::Column<Message> labelled(ui::Text label, ui::Element<Message> control);

// A multi-line editor of the forms, 120 high; each action goes out through `send`.
using EditorMessage = Message (*)(ui::EditorAction);
ui::Element<Message> form_editor(const ui::EditorContent& content, std::string placeholder,
                                 EditorMessage send, TextSize size);

// Title and Description, the top of every body.
ui::Element<Message> title_and_description(const App& app, bool show_tips);

// The pick-list blocks over the App's lists and the form's values.
ui::Element<Message> priority_block(ui::Text label, const App& app);
ui::Element<Message> effort_block(const App& app);
ui::Element<Message> reporter_block(const App& app);
ui::Element<Message> assignee_block(const App& app, bool show_tips);
ui::Element<Message> sprint_block(const App& app);
ui::Element<Message> channel_block(const App& app);
ui::Element<Message> epic_block(const App& app);

}  // namespace varnolith
