/*
 * Builds the field blocks of the create-item form from the App's state and turns each user choice
 * into a message. A block reads the form's current value, pairs a label with a control, and gives
 * the control a function that wraps the new value in its message; the App itself is only read.
 * Record lists pass through choices_of, which yields both the entries and the selection, while
 * enumerations go through enum_block; both end in form_pick_list. The blocks keep no state, so
 * each call draws the App as it stands.
 */
#include "views/create_item/create_item_blocks.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "app/message/create_item.hpp"
#include "models/enum_display.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/help_icon.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// An entry of an enumeration pick list: the absent value first, shown under its own name.
template <class T>
struct EnumChoice {
    // Empty is a real choice here: picking that entry sends the absent value on.
    std::optional<T> value;
    // Not owned, so the function that names the values must return text that outlives the entries.
    std::string_view label;

    friend std::string to_string(const EnumChoice& choice) { return std::string(choice.label); }
};

std::string as_itself(const std::string& value) { return value; }

// The none entry, then one entry per offered record; the selection is named from every record,
// and a value no record has is shown as `unmatched` makes it.
template <class Record, class Offered, class Id, class Label>
FormChoices choices_of(std::string none, const std::vector<Record>& records, Offered offered, Id id,
                       Label label, const std::optional<std::string>& value,
                       std::string (*unmatched)(const std::string&) = as_itself) {
    FormChoices out;
    // none is copied here because it may be needed again below as the selection's label.
    out.entries.push_back({std::nullopt, none});
    for (const Record& r : records)
        if (offered(r)) out.entries.push_back({std::string(id(r)), label(r)});
    // With nothing stored, the selection equals the first entry and no record is searched.
    if (!value) {
        out.selected = {std::nullopt, std::move(none)};
        return out;
    }
    // Set before the search, so a value whose record is gone still has a label.
    out.selected = {value, unmatched(*value)};
    // This looks through all records, not just the offered ones: a stored sprint that is no longer
    // active is absent from the entries yet still shown by its name. The first match wins.
    for (const Record& r : records)
        if (id(r) == *value) {
            out.selected.label = label(r);
            break;
        }
    return out;
}

constexpr auto every = [](const auto&) { return true; };
// The explicit return type keeps this a reference; without it each comparison in choices_of would
// copy the id.
constexpr auto by_id = [](const auto& r) -> const std::string& { return r.id; };
constexpr auto by_name = [](const auto& r) { return r.name; };
constexpr auto if_active = [](const auto& r) { return r.active; };

// 11 at small text, 13 one step up, then 15 and 17; field_label uses the same steps, so a list's
// text matches its label.
std::uint16_t label_size(TextSize size) { return text_size_step(11, 2, size); }

// A pick list as the form's blocks draw it: full width, the label size for its text.
template <class T, class F>
E form_pick_list(std::vector<T> entries, T selected, F send, TextSize size) {
    // The selection is wrapped in an optional that always holds a value: "nothing chosen" is an
    // entry of its own, not an empty list.
    return ui::pick_list<Message>(std::move(entries), std::optional<T>(std::move(selected)),
                                  std::move(send))
        .text_size(label_size(size))
        .padding(ui::Padding(8, 10))
        .width(ui::Fill);
}

// Selected is the message type to send, named by the caller since it cannot be deduced. The result
// stays a column rather than an element so that a caller can push a tip below the list.
template <class Selected>
ui::Column<Message> choice_block(std::string_view label, FormChoices choices, TextSize size) {
    return labelled(field_label(label, size),
                    form_pick_list(
                        std::move(choices.entries), std::move(choices.selected),
                        [](const FormChoice& c) { return Message{Selected{c.value}}; }, size));
}

// name is called for the absent value too, both for its entry and when the form holds none, so it
// must have a text for an empty optional.
template <class T, std::size_t N, class Selected>
E enum_block(ui::Text label, const std::array<std::optional<T>, N>& values, std::optional<T> value,
             std::string_view (*name)(std::optional<T>), Selected selected, TextSize size) {
    std::vector<EnumChoice<T>> entries;
    for (const auto& v : values) entries.push_back({v, name(v)});
    // selected is captured by value, as the pick list calls it after this function has returned.
    return labelled(std::move(label),
                    form_pick_list(
                        std::move(entries), EnumChoice<T>{value, name(value)},
                        [selected](const EnumChoice<T>& c) { return selected(c.value); }, size));
}

// The input shows the title held in the form, and typing only sends the new text; the field
// follows once the form has been updated and the view built again.
E title_block(const App& app, bool show_tips) {
    const TextSize size = app.text_size;
    auto block =
        ui::column<Message>(
            {field_label("Title", size),
             ui::text_input<Message>(
                 std::string(create_item_texts(app.item_form.kind).title_placeholder),
                 app.item_form.title)
                 .size(text_size_step(12, 2, size))
                 .padding(10)
                 .on_input([](std::string title) {
                     return Message{msg::NewItemTitleChanged{std::move(title)}};
                 }),
             title_is_blank(app.item_form)
                 ? E(scaled_text("Title is required", 12, size).style(ui::theme::error_text_style))
                 : E()})
            .spacing(4);
    // The tip is pushed after the error line's slot, so it sits last in the block whether or not
    // the error shows.
    if (show_tips) block.push(help_icon("Keep it short and actionable", size));
    return block;
}

// Edits leave as editor actions rather than as whole text; the content itself lives in the App,
// not in the form.
E description_block(const App& app, bool show_tips) {
    const TextSize size = app.text_size;
    auto block = ui::column<Message>({field_label("Description", size),
                                      form_editor(
                                          app.new_item_description_editor, "Enter description...",
                                          [](ui::EditorAction action) {
                                              return Message{
                                                  msg::NewItemDescriptionEdited{std::move(action)}};
                                          },
                                          size)})
                     .spacing(6);
    if (show_tips) block.push(help_icon("Add context an AI agent would need", size));
    return block;
}

}  // namespace

CreateItemTexts create_item_texts(ItemType kind) {
    switch (kind) {
        case ItemType::Epic:
            return {"New Epic", "Create Epic", "Enter epic title..."};
        case ItemType::Issue:
            return {"New Issue", "Create Issue", "Enter issue title..."};
        case ItemType::Bug:
            return {"New Bug", "Create Bug", "Enter bug title..."};
    }
    // Reached only by a value outside the enumerators; all three texts are then empty.
    return {};
}

// A title of three spaces is blank, and so is an empty one, so the error under the field already
// shows when the form is drawn without a title.
bool title_is_blank(const CreateItemForm& form) { return trim_unicode(form.title).empty(); }

// Assignees are identified by alias, not by an id, so the alias is what the form stores and what
// the messages carry.
FormChoices assignee_choices(const std::vector<Assignee>& assignees,
                             const std::optional<std::string>& value) {
    return choices_of(
        "Unassigned", assignees, if_active,
        [](const Assignee& a) -> const std::string& { return a.alias; }, by_name, value);
}
FormChoices channel_choices(const std::vector<Channel>& channels,
                            const std::optional<std::string>& value) {
    return choices_of("No Channel", channels, every, by_id, by_name, value);
}
// Inactive sprints are left out of the entries but still name a value stored earlier.
FormChoices sprint_choices(const std::vector<Sprint>& sprints,
                           const std::optional<std::string>& value) {
    return choices_of("No Sprint", sprints, if_active, by_id, by_name, value);
}
// Epics read as id and title. An id with no epic behind it takes the same shape with the id in
// both places: "E-7" shows as "E-7: E-7".
FormChoices epic_choices(const std::vector<Epic>& epics, const std::optional<std::string>& value) {
    return choices_of(
        "No Epic", epics, every, by_id, [](const Epic& e) { return e.id + ": " + e.title; }, value,
        [](const std::string& id) { return id + ": " + id; });
}

ui::Element<Message> form_section(std::string_view title, TextSize size) {
    std::string upper(title);
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
    // above 127 can be. Conversion goes byte by byte, so it suits ASCII titles.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ui::column<Message>(
               {scaled_text(std::move(upper), 11, size).style(ui::theme::muted_text_style),
                ui::container<Message>(ui::text("").size(1))
                    .width(ui::Fill)
                    .height(ui::Fixed(1))
                    .style(ui::theme::divider_style)})
        .spacing(6);
}

ui::Element<Message> section(std::string_view title, ui::Element<Message> content, TextSize size) {
    return ui::column<Message>({form_section(title, size), std::move(content)}).spacing(12);
}

// Equal portions split the width evenly whatever the two contents measure, after the gap of 12 is
// taken out.
ui::Element<Message> side_by_side(ui::Element<Message> left, ui::Element<Message> right) {
    return ui::row<Message>({ui::container<Message>(std::move(left)).width(ui::FillPortion(1)),
                             ui::container<Message>(std::move(right)).width(ui::FillPortion(1))})
        .spacing(12);
}

// The padding is on the column inside the scrollable, so it scrolls along with the blocks.
ui::Element<Message> form_body(std::vector<ui::Element<Message>> blocks) {
    return ui::scrollable<Message>(ui::column<Message>(std::move(blocks))
                                       .spacing(20)
                                       .padding(ui::Padding(16, 20))
                                       .width(ui::Fill))
        .width(ui::Fill)
        .height(ui::Fill);
}

ui::Text field_label(std::string_view text, TextSize size) {
    return ui::text(std::string(text))
        .size(text_size_step(11, 2, size))
        .style(ui::theme::body_text_style);
}

// Returns the column itself so that callers can still push further lines under the control.
ui::Column<Message> labelled(ui::Text label, ui::Element<Message> control) {
    return ui::column<Message>({std::move(label), std::move(control)}).spacing(6);
}

// send is a plain function pointer, so a lambda given here cannot capture; whatever it needs must
// come in the action.
ui::Element<Message> form_editor(const ui::EditorContent& content, std::string placeholder,
                                 EditorMessage send, TextSize size) {
    return ui::text_editor<Message>(content)
        .placeholder(std::move(placeholder))
        .size(text_size_step(12, 2, size))
        .style(ui::theme::form_input_style)
        .padding(10)
        .width(ui::Fill)
        .height(ui::Fixed(120))
        .on_action(send);
}

ui::Element<Message> title_and_description(const App& app, bool show_tips) {
    return ui::column<Message>({title_block(app, show_tips), description_block(app, show_tips)})
        .spacing(12);
}

// The caller supplies the label, ready styled, unlike the other pick-list blocks. The array sets
// the order on screen: the absent value, then low to critical.
ui::Element<Message> priority_block(ui::Text label, const App& app) {
    static constexpr std::array<std::optional<Priority>, 5> values{
        std::nullopt, Priority::Low, Priority::Medium, Priority::High, Priority::Critical};
    return enum_block(
        std::move(label), values, app.item_form.priority, priority_label,
        [](std::optional<Priority> p) { return Message{msg::NewItemPriorityChanged{p}}; },
        app.text_size);
}

ui::Element<Message> effort_block(const App& app) {
    static constexpr std::array<std::optional<EstimatedEffort>, 4> values{
        std::nullopt, EstimatedEffort::Small, EstimatedEffort::Medium, EstimatedEffort::Large};
    return enum_block(
        field_label("Estimated Effort", app.text_size), values, app.item_form.effort, effort_label,
        [](std::optional<EstimatedEffort> e) { return Message{msg::NewItemEffortSelected{e}}; },
        app.text_size);
}

// Reporter and assignee draw on the same people and differ in the form field they read and the
// message they send.
ui::Element<Message> reporter_block(const App& app) {
    return choice_block<msg::NewItemReporterSelected>(
        "Reporter", assignee_choices(app.assignees, app.item_form.reporter), app.text_size);
}

// The tip goes below the list, as a third child of the labelled column.
ui::Element<Message> assignee_block(const App& app, bool show_tips) {
    auto block = choice_block<msg::NewItemAssigneeSelected>(
        "Assignee", assignee_choices(app.assignees, app.item_form.assignee), app.text_size);
    if (show_tips) block.push(help_icon("Assign to yourself or an AI agent", app.text_size));
    return block;
}

ui::Element<Message> sprint_block(const App& app) {
    return choice_block<msg::NewItemSprintSelected>(
        "Sprint", sprint_choices(app.sprints, app.item_form.sprint), app.text_size);
}

ui::Element<Message> channel_block(const App& app) {
    return choice_block<msg::NewItemChannelSelected>(
        "Channel", channel_choices(app.channels, app.item_form.channel), app.text_size);
}

ui::Element<Message> epic_block(const App& app) {
    return choice_block<msg::NewItemEpicSelected>(
        "Epic", epic_choices(app.epics, app.item_form.epic), app.text_size);
}

}  // namespace varnolith
