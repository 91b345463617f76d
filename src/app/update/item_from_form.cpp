/*
 * Creates a new item from the create dialog's form. The entry point checks title and project,
 * turns the chosen kind into a record type and runs the create template for it, which reserves a
 * number in project.yaml, builds the record, writes its file and adds it to the list in App. The
 * reservation is repeated until a number holds, because other writers may use the same folder at
 * the same time. The dialog is closed and reset only after all of that succeeded.
 */
#include "app/update/item_from_form.hpp"

#include <string>

#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/state/item_builders.hpp"
#include "app/state/item_ids.hpp"
#include "app/update/context.hpp"
#include "app/update/item_kinds.hpp"
#include "app/update/project_file.hpp"
#include "models/text_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

// Returns a reference, so the caller raises the stored counter itself. Each kind counts
// separately: a new bug does not use up an issue number.
std::uint32_t& counter_of(ProjectCounters& counters, ItemType kind) {
    switch (kind) {
        case ItemType::Issue:
            return counters.issue;
        case ItemType::Bug:
            return counters.bug;
        case ItemType::Epic:
            break;
    }
    return counters.epic;
}

bool file_present(const std::filesystem::path& path) {
    std::error_code ec;
    // Looks at the entry itself without following links, so a symbolic link whose target is gone
    // still counts as present and its name is not handed out. An error while looking counts as
    // absent, without an exception.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Held by a loaded item of any kind, or by a file of the kind, active or archived.
template <class Item>
bool id_taken(App& app, const std::filesystem::path& data, const std::string& id) {
    if (find_work_item(app, id)) return true;
    // If the channel folders cannot be listed, only the loaded items have a say. The later write,
    // which refuses to replace a file, still guards the name.
    auto folders = list_channel_folders(data);
    if (!folders) return false;
    const std::string name = id + ".yaml";
    for (const std::string& folder : *folders) {
        const std::filesystem::path kind_folder = data / folder / ItemKind<Item>::folder;
        // Archived files count too, so a new item never takes the ID of an archived one, which
        // would clash if both were active again.
        if (file_present(kind_folder / name) || file_present(kind_folder / "archive" / name))
            return true;
    }
    return false;
}

std::optional<std::string> description_of(const ui::EditorContent& editor) {
    std::string text = editor_text(editor);
    // Trims only to test for blank text; a real description keeps its spacing.
    if (trim_unicode(text).empty()) return std::nullopt;
    return text;
}

// The unused first parameter picks the overload, since functions cannot be overloaded on return
// type alone. Optional form fields are applied only when set, so otherwise the defaults from
// new_issue stand.
Issue build(std::type_identity<Issue>, const App& app, std::string id, Timestamp now) {
    const CreateItemForm& form = app.item_form;
    Issue issue = issue_with_id(new_issue(form.title, now), std::move(id));
    if (form.status) issue.workflow.status = *form.status;
    issue.description = description_of(app.new_item_description_editor);
    issue.workflow.priority = form.priority;
    if (form.assignee) issue = issue_with_assignee(std::move(issue), *form.assignee);
    if (form.epic) issue = issue_with_epic(std::move(issue), *form.epic);
    issue.scheduling.estimated_effort = form.effort;
    for (const std::string& label : form.labels) issue = issue_with_label(std::move(issue), label);
    if (form.reporter) issue = issue_with_reporter(std::move(issue), *form.reporter);
    if (form.sprint) issue = issue_with_sprint(std::move(issue), *form.sprint);
    if (form.channel) issue = issue_with_channel(std::move(issue), *form.channel);
    return issue;
}

Bug build(std::type_identity<Bug>, const App& app, std::string id, Timestamp now) {
    const CreateItemForm& form = app.item_form;
    Bug bug = bug_with_id(new_bug(form.title, now), std::move(id));
    bug.description = description_of(app.new_item_description_editor);
    bug.workflow.priority = form.priority;
    if (form.assignee) bug = bug_with_assignee(std::move(bug), *form.assignee);
    if (!form.expected_behaviour.empty())
        bug = bug_with_expected_behaviour(std::move(bug), form.expected_behaviour);
    if (!form.actual_behaviour.empty())
        bug = bug_with_actual_behaviour(std::move(bug), form.actual_behaviour);
    // Splits the steps text into separate entries and adds them in order, so the order typed is
    // the order stored.
    for (std::string& step : bug_steps_from_text(editor_text(app.new_bug_steps_editor)))
        bug = bug_with_step(std::move(bug), std::move(step));
    if (form.reporter) bug = bug_with_reporter(std::move(bug), *form.reporter);
    if (form.sprint) bug = bug_with_sprint(std::move(bug), *form.sprint);
    if (form.channel) bug = bug_with_channel(std::move(bug), *form.channel);
    return bug;
}

Epic build(std::type_identity<Epic>, const App& app, std::string id, Timestamp now) {
    const CreateItemForm& form = app.item_form;
    Epic epic = epic_with_id(new_epic(form.title, now), std::move(id));
    epic.description = description_of(app.new_item_description_editor);
    epic.workflow.priority = form.priority;
    if (form.reporter) epic = epic_with_reporter(std::move(epic), *form.reporter);
    if (form.channel) epic = epic_with_channel(std::move(epic), *form.channel);
    return epic;
}

void mark_task_created(App& app) {
    // Runs its body once at most: with no checklist, or with the step already ticked, nothing is
    // written. The flag lives in two places, the live checklist and the onboarding state that is
    // saved, and both must change together.
    if (!app.getting_started || app.getting_started->created_task) return;
    app.getting_started->created_task = true;
    app.onboarding.getting_started.created_task = true;
    (void)set_onboarding_state(app.onboarding);  // the checklist is a nicety; a failure is ignored
}

template <class Item>
bool create(App& app, const UpdateContext& ctx, const std::filesystem::path& data) {
    using Kind = ItemKind<Item>;
    const std::string word(Kind::word);
    // A reference into the open project, so app.project must not be replaced while the loop runs.
    // It also shows any change that reading or saving the project makes to the counter.
    std::uint32_t& counter = counter_of(app.project->counters, Kind::type);
    for (;;) {
        // Repeated on each pass, so a retry starts from the counters on disk and not from the
        // values that just lost.
        take_disk_counters(app, data);
        // Starts one above the counter and skips numbers in use. With the counter at 4 and 5
        // already held by a file, 6 is chosen and becomes the new counter.
        std::uint32_t number = counter + 1;
        while (
            id_taken<Item>(app, data, item_id_for(Kind::type, app.project->project.prefix, number)))
            ++number;
        counter = number;
        // Saved before the item exists, so a failure afterwards leaves a gap in the numbering
        // instead of a number that could be given out twice.
        if (auto saved = save_project_file(app, data); !saved) {
            notify(app, ctx, "Failed to save project: " + saved.error().display(),
                   ToastLevel::Error);
            return false;
        }
        // If 6 was chosen but the counter reads 9 after the save, 6 is given up and the next pass
        // starts at 10.
        if (counter != number) continue;  // project.yaml had moved past it meanwhile
        const std::string id = item_id_for(Kind::type, app.project->project.prefix, number);
        Item item = build(std::type_identity<Item>{}, app, id, ctx.clock.now());
        if (auto written = Kind::save_new(data, item, app.channels); !written) {
            // A failed write means a lost race only if the ID is now taken, and then the next
            // number is tried. Any other failure is reported, since a retry would most likely fail
            // again.
            if (id_taken<Item>(app, data, id)) continue;  // created by someone else just now
            notify(app, ctx, "Failed to save " + word + ": " + written.error().display(),
                   ToastLevel::Error);
            return false;
        }
        // Added only after the file is written, so the list never shows an item that was not
        // saved.
        Kind::list(app).push_back(std::move(item));
        notify(app, ctx, std::string(Kind::noun) + " created", ToastLevel::Success);
        return true;
    }
}

}  // namespace

void create_item_from_form(App& app, const UpdateContext& ctx) {
    if (trim_unicode(app.item_form.title).empty()) return;
    if (!app.project || !app.project_path) {
        notify(app, ctx, "No project selected. Please select a project first.", ToastLevel::Error);
        return;
    }
    const std::filesystem::path data = data_folder(*app.project_path);
    // The kind is a runtime value while create needs a type, so the tag passed to the lambda
    // supplies it.
    const bool created = with_item_kind(app.item_form.kind, [&](auto kind) {
        return create<typename decltype(kind)::type>(app, ctx, data);
    });
    if (!created) return;  // the dialog stays open with its values
    // By now the form has been read into the stored item, so it can be reset. Doing this before
    // the check above would lose the user's input on a failed save.
    app.create_item_open = false;
    reset_create_item_form_default(app.item_form);
    mark_task_created(app);
}

}  // namespace varnolith
