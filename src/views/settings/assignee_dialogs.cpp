/*
 * Builds the dialogs for a project's assignee and for a global one from a single layout. Each
 * public view fills an `AssigneeDialog` with its form, texts and message makers, and
 * `assignee_column` turns that into a head, a scrolling body and a foot. From there on the
 * `project` flag and the struct's last two fields decide which parts appear and whether saving is
 * possible. `App` is only read: what the user types or presses leaves as messages, and the next
 * build shows the result.
 */
#include "views/settings/assignee_dialogs.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/dialog_frame.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// This text and the next are both the options of the pick list and what `type_picker` compares the
// choice with, so the two uses can't drift apart.
constexpr std::string_view person_text = "Person";
constexpr std::string_view agent_text = "AI Agent";

// What differs between the two dialogs.
struct AssigneeDialog {
    // Refers into `App`, as `editing` does, so the struct must not outlive the view call that
    // builds it. A handler that runs later has to copy what it needs.
    const AssigneeForm& form;
    // Holds the assignee's id while one is edited and is empty for a new one; `foot` offers
    // removal only in the first case.
    const std::optional<std::string>& editing;
    // Selects the parts that only one dialog has: the Active checkbox for the project, the line
    // under the initials for the global one.
    bool project;
    const char* title;
    const char* initials_hint;
    Message close;
    Message save;
    // The dialogs send different message types from the same controls. These functions hide the
    // type, so the shared layout needs no branch per control.
    std::function<Message(std::string)> name_changed;
    std::function<Message(AssigneeType)> type_selected;
    std::function<Message(std::string)> alias_changed;
    std::function<Message(std::string)> initials_changed;
    std::function<Message(std::string)> remove;
    std::size_t open_items = 0;       // project: the edited assignee's unfinished items
    bool duplicate_initials = false;  // global: another assignee shows the same initials
};

// Only A to Z are folded: "Ab" equals "aB", but an accented capital differs from its small letter,
// since other bytes must match exactly. The sizes are compared first because this form of
// `std::equal` reads as many bytes from `b` as `a` has.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

bool blank(std::string_view text) { return trim_unicode(text).empty(); }

E heading(const char* label, const char* hint, TextSize size) {
    return ui::row<Message>({scaled_text(label, 13, size),
                             scaled_text(hint, 12, size).style(ui::theme::hint_text_style)})
        .spacing(6);
}

E input(std::string placeholder, const std::string& value,
        const std::function<Message(std::string)>& changed, TextSize size) {
    return ui::text_input<Message>(std::move(placeholder), value)
        .size(text_size_scale(14, size))
        .padding(10)
        .on_input(changed);
}

E type_picker(const AssigneeDialog& dialog, TextSize size) {
    const std::string selected(dialog.form.type == AssigneeType::AiAgent ? agent_text
                                                                         : person_text);
    // The handler runs when `dialog` is long gone, so it captures a copy of `type_selected`
    // instead of a reference. Any label other than the agent text is taken as a person, the same
    // fallback as in the selection above.
    return ui::pick_list<Message>(
               std::vector<std::string>{std::string(person_text), std::string(agent_text)},
               std::optional<std::string>(selected),
               [select = dialog.type_selected](const std::string& label) {
                   return select(label == agent_text ? AssigneeType::AiAgent
                                                     : AssigneeType::Person);
               })
        .text_size(text_size_scale(13, size));
}

E body(const AssigneeDialog& dialog, TextSize size) {
    const AssigneeForm& form = dialog.form;
    const std::string initials = assignee_form_initials(form);
    std::vector<E> name{scaled_text("Name", 13, size),
                        input("Enter assignee name...", form.name, dialog.name_changed, size)};
    if (blank(form.name)) name.push_back(field_error("Name is required", size));

    // A copy of the form without the typed initials makes `assignee_form_initials` give its
    // automatic result. The placeholder thus tells what a blank field would yield, and the real
    // form stays untouched.
    AssigneeForm derived = form;
    derived.initials.clear();
    std::vector<E> initials_part{heading("Initials", dialog.initials_hint, size),
                                 input("Auto: " + assignee_form_initials(derived), form.initials,
                                       dialog.initials_changed, size)};
    // Exactly one line is added for the global dialog: the error takes the place of the preview.
    // The preview uses the form as typed, unlike the placeholder.
    if (!dialog.project) {
        if (dialog.duplicate_initials)
            initials_part.push_back(field_error("These initials are already in use", size));
        else
            initials_part.push_back(scaled_text("Will display as: " + initials, 12, size)
                                        .style(ui::theme::hint_text_style));
    }

    std::vector<E> sections{
        ui::column<Message>(std::move(name)).spacing(4),
        ui::column<Message>({scaled_text("Type", 13, size), type_picker(dialog, size)}).spacing(6),
        ui::column<Message>({heading("Alias", "(optional short name for display)", size),
                             input("e.g., CC or Claude", form.alias, dialog.alias_changed, size)})
            .spacing(6),
        ui::column<Message>(std::move(initials_part)).spacing(6)};
    if (dialog.project)
        sections.push_back(
            ui::checkbox<Message>("Active (available for assignment)", form.active)
                .on_toggle([](bool on) { return Message{msg::ProjectAssigneeActiveToggled{on}}; }));
    return scrolling_body(std::move(sections));
}

E foot(const AssigneeDialog& dialog, TextSize size) {
    std::optional<Message> remove;
    std::optional<E> open_items;
    // A new assignee can't be removed, so `remove` stays empty. The count is a notice and doesn't
    // hold removal back. In the global dialog it keeps its default of 0, so the notice never
    // appears there.
    if (dialog.editing) {
        remove = dialog.remove(*dialog.editing);
        if (dialog.open_items > 0)
            open_items = scaled_text("Has " + std::to_string(dialog.open_items) + " active task(s)",
                                     11, size)
                             .style(ui::theme::caution_text_style);
    }
    std::optional<Message> save;
    // Mirrors the two errors in `body`: a blank name or taken initials leave `save` empty. The
    // project dialog never sets `duplicate_initials`, so there the name alone decides.
    if (!blank(dialog.form.name) && !dialog.duplicate_initials) save = dialog.save;
    return form_dialog_foot(std::move(remove), std::move(open_items), dialog.close, std::move(save),
                            size);
}

E assignee_column(const AssigneeDialog& dialog, TextSize size) {
    return ui::column<Message>({dialog_head(dialog.title, "x", dialog.close, size),
                                body(dialog, size), foot(dialog, size)});
}

// Counted by fixed status ids, not by the statuses' completion flags.
std::size_t open_items(const App& app, const std::string& id) {
    constexpr std::array<std::string_view, 4> bug_done{"done", "fixed", "closed", "verified"};
    auto issues = std::count_if(app.issues.begin(), app.issues.end(), [&id](const Issue& i) {
        return i.people.assignee_id == id && i.workflow.status != "done";
    });
    auto bugs = std::count_if(app.bugs.begin(), app.bugs.end(), [&](const Bug& b) {
        return b.people.assignee_id == id &&
               std::find(bug_done.begin(), bug_done.end(), b.workflow.status) == bug_done.end();
    });
    // `std::count_if` returns a signed type; both counts are zero or more, so the cast loses
    // nothing.
    return static_cast<std::size_t>(issues + bugs);
}

// Tests the initials the form would display, typed or automatic, so a new name alone can cause a
// clash.
bool initials_taken(const App& app) {
    const std::string initials = assignee_form_initials(app.global_assignee_form);
    return std::any_of(app.global_assignees.begin(), app.global_assignees.end(),
                       [&](const Assignee& other) {
                           // The edited assignee is left out, or it would clash with its own
                           // initials. For a new one the optional id is empty and differs from
                           // every string, so no entry is skipped by it. `avatar` is tested before
                           // it is read.
                           return other.id != app.editing_global_assignee_id && other.avatar &&
                                  equal_ignoring_ascii_case(*other.avatar, initials);
                       });
}

}  // namespace

ui::Element<Message> assignee_modal_view(const App& app) {
    // Designated initialisers must follow the order of the struct's fields. `duplicate_initials`
    // is left out and stays false; `open_items` is set afterwards, as only an existing assignee
    // has an id to count by.
    AssigneeDialog dialog{
        .form = app.assignee_form,
        .editing = app.editing_assignee_id,
        .project = true,
        .title = app.editing_assignee_id ? "Edit Assignee" : "New Assignee",
        .initials_hint = "(auto-generated if blank)",
        .close = msg::CloseProjectAssigneeModal{},
        .save = msg::SaveProjectAssignee{},
        .name_changed = [](std::string s) { return Message{msg::ProjectAssigneeNameChanged{s}}; },
        .type_selected =
            [](AssigneeType t) { return Message{msg::ProjectAssigneeTypeSelected{t}}; },
        .alias_changed = [](std::string s) { return Message{msg::ProjectAssigneeAliasChanged{s}}; },
        .initials_changed =
            [](std::string s) { return Message{msg::ProjectAssigneeInitialsChanged{s}}; },
        .remove = [](std::string id) { return Message{msg::DeleteProjectAssigneeRequested{id}}; }};
    if (app.editing_assignee_id) dialog.open_items = open_items(app, *app.editing_assignee_id);
    return assignee_column(dialog, app.text_size);
}

ui::Element<Message> global_assignee_modal_view(const App& app) {
    // The clash is looked up on each build, so the error and the Save button follow the typing.
    // `open_items` is left at 0.
    const AssigneeDialog dialog{
        .form = app.global_assignee_form,
        .editing = app.editing_global_assignee_id,
        .project = false,
        .title = app.editing_global_assignee_id ? "Edit Global Assignee" : "New Global Assignee",
        .initials_hint = "(leave blank to auto-generate)",
        .close = msg::CloseGlobalAssigneeModal{},
        .save = msg::SaveGlobalAssignee{},
        .name_changed = [](std::string s) { return Message{msg::GlobalAssigneeNameChanged{s}}; },
        .type_selected = [](AssigneeType t) { return Message{msg::GlobalAssigneeTypeSelected{t}}; },
        .alias_changed = [](std::string s) { return Message{msg::GlobalAssigneeAliasChanged{s}}; },
        .initials_changed =
            [](std::string s) { return Message{msg::GlobalAssigneeInitialsChanged{s}}; },
        .remove = [](std::string id) { return Message{msg::DeleteGlobalAssignee{id}}; },
        .duplicate_initials = initials_taken(app)};
    return assignee_column(dialog, app.text_size);
}

// `global_assignee_modal_view` gives the bare column; this wraps it in a layer with the same close
// message as its head and foot.
ui::Element<Message> global_assignee_modal_overlay(const App& app) {
    return closing_card_layer(global_assignee_modal_view(app), 450, std::nullopt,
                              msg::CloseGlobalAssigneeModal{});
}

}  // namespace varnolith
