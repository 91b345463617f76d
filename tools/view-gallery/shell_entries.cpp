/*
 * Builds the gallery pictures of the app shell: the welcome page, the workspace, its dialogs,
 * toasts, conflicts and the empty state. Most entries start from one sample workspace and pass a
 * small function that changes only what the picture is about. The closure makes a new App, applies
 * that function and renders it, so entries share no state and may run in any order. A few entries
 * bypass the workspace, either because no project is open or because they render a single
 * component.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/message/notifications.hpp"
#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/components/empty_state.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// Paths are numbered from 0 and names repeat after seven. A count of 2 gives "/home/dev/0" as Acme
// Storefront and "/home/dev/1" as Billing Service, and a count of 7 uses each name once. A count
// of zero leaves the list empty.
App with_projects(int count) {
    App app;
    const char* names[] = {"Acme Storefront", "Billing Service", "Design System", "Docs Site",
                           "Mobile App",      "Payments API",    "Search Indexer"};
    for (int i = 0; i < count; ++i)
        app.projects.push_back({.path = "/home/dev/" + std::to_string(i), .name = names[i % 7]});
    return app;
}

// The open project has to agree with the first entry of with_projects: same name, and the path
// "/home/dev/0" that is made there from index 0. The one issue has the id ACME-12, which the
// editor and conflict entries refer to, so changing it here means changing it there too.
App workspace() {
    App app = with_projects(2);
    // Gives the project a value, which the two lines below need before they can set its name and
    // prefix.
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = "/home/dev/0";
    app.active_view = ActiveView::List;
    Issue issue;
    issue.id = "ACME-12";
    issue.title = "Checkout button overlaps total";
    app.issues.push_back(std::move(issue));
    return app;
}

// Marks the first count steps as done, in the order of the array. A count of 3 leaves only
// visited_settings open. The array has four pointers, so count must be from 0 to 4.
GettingStartedState steps_done(int count) {
    GettingStartedState s;
    // Pointers to the flags let the loop below set them by index. They point into the local s and
    // are used only before it is returned.
    bool* steps[] = {&s.created_project, &s.created_task, &s.visited_board, &s.visited_settings};
    for (int i = 0; i < count; ++i) *steps[i] = true;
    return s;
}

// Always about ACME-12, the issue that workspace puts in the list. An empty list of changes is
// allowed and has its own picture.
ConflictState conflict(std::vector<std::string> changes) {
    ConflictState c;
    c.item_id = "ACME-12";
    c.changes = std::move(changes);
    return c;
}

// The confirm dialog helpers take the message to hold as a shared pointer to a const Message. The
// pictures are about how the dialog looks, so the same cancel message serves for each of them.
std::shared_ptr<const Message> pending() {
    return std::make_shared<const Message>(msg::ConfirmDialogCancelled{});
}

// Takes the App by value. App does not copy, so a caller with a named App has to move it in, while
// a temporary can be passed as it is.
ui::Element<Message> view_of(App app) { return app_view(app, today, now); }

// Change is any callable that takes an App by reference. It is captured by copy and called from a
// closure that is not mutable, so it must be callable as const; a lambda without captures, as used
// below, meets this.
template <class Change>
Entry workspace_entry(std::string name, Change change) {
    return {std::move(name), {1200, 800}, [change] {
                App app = workspace();
                // Runs after the workspace is complete, so a change may override anything set
                // there or add to its lists.
                change(app);
                return view_of(std::move(app));
            }};
}

}  // namespace

Entries shell_entries() {
    return {
        {"welcome-none", {1200, 800}, [] { return view_of(App{}); }},
        {"welcome-seven", {1200, 800}, [] { return view_of(with_projects(7)); }},
        workspace_entry("workspace", [](App&) {}),
        workspace_entry("workspace-editor", [](App& a) { a.editing_item_id = "ACME-12"; }),
        workspace_entry("workspace-pulsing-settings",
                        [](App& a) {
                            // Three of the four steps are done, which leaves visiting the settings
                            // as the open one, matching the name of the entry.
                            a.getting_started = steps_done(3);
                            // A fixed phase in place of a running animation, so the picture comes
                            // out the same each time.
                            a.pulse_phase = 0.25f;
                        }),
        workspace_entry("settings-page-extra-large",
                        [](App& a) {
                            a.settings_open = true;
                            a.settings_scope = SettingsScope::Project;
                            a.text_size = TextSize::ExtraLarge;
                        }),
        workspace_entry("split-screen",
                        [](App& a) {
                            // The main view stays on List from workspace, so the two halves show
                            // different views.
                            a.split_screen_enabled = true;
                            a.split_view = ActiveView::Board;
                        }),
        workspace_entry("split-screen-editor",
                        [](App& a) {
                            a.split_screen_enabled = true;
                            a.editing_item_id = "ACME-12";
                        }),
        workspace_entry("modal-create-item", [](App& a) { a.create_item_open = true; }),
        workspace_entry("modal-palette-under-create-item",
                        [](App& a) { a.palette_open = a.create_item_open = true; }),
        workspace_entry("modal-palette", [](App& a) { a.palette_open = true; }),
        workspace_entry("modal-project-assignee", [](App& a) { a.assignee_dialog_open = true; }),
        workspace_entry("confirm-plain",
                        [](App& a) {
                            show_confirm_dialog(a.confirm_dialog, "Delete Item",
                                                "Are you sure you want to delete \"ACME-12\"?",
                                                pending());
                        }),
        workspace_entry("confirm-warning",
                        [](App& a) {
                            show_confirm_dialog_labelled(
                                a.confirm_dialog, "Close All Terminals",
                                "This will close all terminals for the current project.",
                                "Any running processes will be terminated.", pending());
                        }),
        workspace_entry("confirm-typed-word",
                        [](App& a) {
                            // The text asks for DELETE, and this helper sets up the dialog that
                            // expects a typed word.
                            show_delete_project_data_dialog(
                                a.confirm_dialog,
                                "This will permanently delete all data for \"Acme "
                                "Storefront\".\n\nType DELETE to confirm.",
                                pending());
                            // Set after the helper has filled in the dialog. "dele" is both too
                            // short and in lower case, so it does not equal the word asked for and
                            // the picture shows an unfinished entry.
                            a.confirm_dialog.input = "dele";
                        }),
        workspace_entry("conflict",
                        [](App& a) {
                            a.editing_item_id = "ACME-12";
                            // The editor is open on the same id that the conflict names, so the
                            // conflict appears over the item it is about.
                            a.conflict = conflict({"Title changed", "Status: todo -> in-progress"});
                        }),
        workspace_entry("conflict-without-lines", [](App& a) { a.conflict = conflict({}); }),
        workspace_entry("conflict-unreadable-file",
                        [](App& a) {
                            a.editing_item_id = "ACME-12";
                            // One long reading error followed by a line of advice, which shows how
                            // the dialog copes with text far wider than the usual short change.
                            a.conflict = conflict(
                                {"ACME-12 could not be read: YAML error: "
                                 "issue.workflow.priority: unknown variant `urgent`, expected "
                                 "one of `low`, `medium`, `high`, `critical` at line 12 column 15",
                                 "Keep My Changes replaces the file with your version."});
                        }),
        {"project-not-found-ok",
         {1200, 800},
         [] {
             // The list holds only the first two names, so the "Docs Site" that the dialog speaks
             // of is not among the listed projects.
             App app = with_projects(2);
             project_not_found_dialog(app.project_not_found, "Docs Site", "/home/dev/docs");
             return view_of(std::move(app));
         }},
        {"project-not-found-remove",
         {1200, 800},
         [] {
             App app = with_projects(2);
             project_not_found_dialog(app.project_not_found, "Docs Site", "/home/dev/docs");
             // Cleared after the helper has set up the dialog, so this value is the one that is
             // drawn. It is the only difference from the entry above.
             app.project_not_found.ok_only = false;
             return view_of(std::move(app));
         }},
        workspace_entry("toasts",
                        [](App& a) {
                            const char* texts[] = {"Project loaded", "Issue created",
                                                   "2 files could not be read",
                                                   "Failed to save issue: disk full"};
                            // The index serves three purposes: it picks the text, it is cast to
                            // the ToastLevel, and one more than it is the id, so the ids run from
                            // 1 to 4. The texts therefore have to stay in the order of the
                            // ToastLevel values.
                            for (int level = 0; level < 4; ++level)
                                a.toasts.push_back(
                                    toast_from_string(std::uint64_t(level + 1), texts[level],
                                                      ToastLevel(level), Timestamp{}));
                        }),
        workspace_entry("toasts-over-create-item",
                        [](App& a) {
                            // The dialog and the toasts are open together, to show which of them
                            // lies on top.
                            a.create_item_open = true;
                            a.item_form.title = "Checkout total ignores discounts";
                            a.toasts.push_back(toast_from_string(1, "Project loaded",
                                                                 ToastLevel::Success, Timestamp{}));
                            a.toasts.push_back(toast_from_string(2, "2 files could not be read",
                                                                 ToastLevel::Warning, Timestamp{}));
                        }),
        workspace_entry("toasts-beside-item-editor",
                        [](App& a) {
                            a.editing_item_id = "ACME-12";
                            a.toasts.push_back(toast_from_string(1, "Label added",
                                                                 ToastLevel::Success, Timestamp{}));
                            // Each toast in a picture has its own id, here 1 and 2.
                            a.toasts.push_back(toast_from_string(2,
                                                                 "Failed to save issue: disk full",
                                                                 ToastLevel::Error, Timestamp{}));
                        }),
        workspace_entry("modal-palette-results",
                        [](App& a) {
                            // The titles hold "check" at the start, as a whole word and inside
                            // "Recheck", which gives the search different kinds of match.
                            for (const char* title :
                                 {"Checkout total ignores discounts", "Check stock before payment",
                                  "Recheck address validation"}) {
                                Issue issue;
                                // The id is taken from the list size before the push. The
                                // workspace already holds one issue, so the three become ACME-21,
                                // ACME-22 and ACME-23, clear of ACME-12.
                                issue.id = "ACME-" + std::to_string(20 + a.issues.size());
                                issue.title = title;
                                a.issues.push_back(std::move(issue));
                            }
                            a.palette_open = true;
                            // Counted from zero, so the second result is the selected one.
                            a.palette_selection = 1;
                            a.search_query = "check";
                            // Results come from the real search and not from a made-up list, so
                            // the issues and the query must both be in place before this call.
                            a.palette_results =
                                search_items(a.search_query, a.epics, a.issues, a.bugs, 20);
                        }),
        workspace_entry("getting-started-checklist",
                        [](App& a) { a.getting_started = steps_done(2); }),
        {"empty-state",
         {1200, 800},
         [] {
             // Renders the component alone, without an App or the shell around it. The next entry
             // leaves out the hint text and so uses the default.
             return empty_state_view(TextSize::Medium, ItemTerminology::Task,
                                     "Click column headers to sort your tasks");
         }},
        {"empty-state-work-item-large",
         {1200, 800},
         [] { return empty_state_view(TextSize::Large, ItemTerminology::WorkItem); }},
    };
}

}  // namespace varnolith::gallery
