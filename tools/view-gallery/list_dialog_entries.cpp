/*
 * Pictures the dialogs that create and edit statuses, labels, assignees and sprints, for the open
 * project and for the global lists. Each entry starts from a new lists_app, sets the flag that
 * opens one dialog, puts the form into the wanted state and draws the whole window with app_view
 * at the fixed date and time. Several entries also set the id of the record being edited and load
 * the form from the list; the id and the index used there must point to the same record, so the
 * order of the lists in lists_app matters.
 */
#include <string>
#include <utility>
#include <vector>

#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// All issues share one title, because these pictures depend on the status, the labels and the
// assignee instead.
Issue issue(std::string id, std::string status, std::vector<std::string> labels,
            std::optional<std::string> assignee) {
    Issue item;
    item.id = std::move(id);
    item.title = "Checkout button overlaps total";
    item.workflow.status = std::move(status);
    item.labels = std::move(labels);
    item.people.assignee_id = std::move(assignee);
    return item;
}

Assignee assignee(std::string id, std::string name, std::string avatar, AssigneeType type) {
    Assignee a;
    a.id = std::move(id);
    a.name = std::move(name);
    a.avatar = std::move(avatar);
    a.alias = "";
    a.type = type;
    return a;
}

// An open project with a few records in every list the dialogs edit.
App lists_app() {
    App app;
    // Creates the project value first; the two lines after it write through it.
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = "/home/dev/acme";
    app.active_view = ActiveView::List;
    // status-project-edit reads statuses[2], so "done" has to stay third.
    app.global_statuses.statuses = {{"todo", "Todo", false, true, 1},
                                    {"in-review", "In Review", false, true, 2},
                                    {"done", "Done", true, true, 3}};
    // label-project-edit-used loads labels[0], and the second name is there to be clashed with by
    // label-project-new-taken-blank-colour.
    app.labels = {{"frontend", "Frontend", "#61AFEF", "User-facing pages"},
                  {"bug-bash", "Bug bash", "#E06C75", std::nullopt}};
    app.global_labels = {{"6f1c", "Urgent", "#FF6B6B", std::nullopt}};
    app.assignees = {assignee("a1", "Ada Lovelace", "AL", AssigneeType::Person)};
    // The first entry is the one assignee-global-edit loads. The second has the same name and
    // initials as the project's a1 but an id of its own, so the two lists overlap by name and not
    // by id.
    app.global_assignees = {assignee("g1", "Claude Code", "CC", AssigneeType::AiAgent),
                            assignee("g2", "Ada Lovelace", "AL", AssigneeType::Person)};
    app.sprints = {Sprint{.id = "sprint-3",
                          .name = "Sprint 3",
                          .start_date = Date{2025, 1, 6},
                          .end_date = Date{2025, 1, 20},
                          .active = true}};
    // Gives the edited records some use: "frontend" is on two of the three issues, and a1 is
    // assigned to all three, of which ACME-15 is done.
    app.issues = {issue("ACME-12", "review", {"frontend"}, "a1"),
                  issue("ACME-14", "todo", {"frontend"}, "a1"), issue("ACME-15", "done", {}, "a1")};
    return app;
}

// Runs the change on a new App at each build, so entries cannot affect one another and both themes
// start alike. The App is local to the build function and gone when it returns.
template <class Change>
Entry entry(std::string name, Change change) {
    return {std::move(name), {1200, 800}, [change] {
                App app = lists_app();
                change(app);
                return app_view(app, today, now);
            }};
}

}  // namespace

Entries list_dialog_entries() {
    return {
        entry("status-global-new",
              [](App& a) {
                  a.global_status_dialog_open = true;
                  a.global_status_form.name = "Code Review";
              }),
        entry("status-global-edit-taken-name",
              [](App& a) {
                  a.global_status_dialog_open = true;
                  // Exactly the name of the second status in the global list, which makes it a
                  // name already taken.
                  a.global_status_form.name = "In Review";
              }),
        entry("status-project-edit",
              [](App& a) {
                  // Copies the global statuses into the project's settings, so the project has a
                  // list of its own that contains the status "done" being edited.
                  a.project->settings.statuses = a.global_statuses;
                  a.status_dialog_open = true;
                  a.editing_status_id = "done";
                  // Index 2 is the record with the id "done", the same as the editing id set just
                  // before.
                  a.status_form = load_status_form(a.global_statuses.statuses[2]);
              }),
        entry("label-project-new",
              [](App& a) {
                  a.label_dialog_open = true;
                  a.label_form.name = "Checkout";
                  a.label_form.colour = "#98C379";
              }),
        entry("label-project-edit-used",
              [](App& a) {
                  a.label_dialog_open = true;
                  // The id of labels[0], which the next line loads; two issues carry this label.
                  a.editing_label_id = "frontend";
                  load_label_form(a.label_form, a.labels[0]);
              }),
        entry("label-project-new-taken-blank-colour",
              [](App& a) {
                  a.label_dialog_open = true;
                  // Differs from the stored "Bug bash" only in the case of one letter, so it shows
                  // how the dialog treats names that match apart from case.
                  a.label_form.name = "Bug Bash";
                  a.label_form.colour = "";
              }),
        entry("label-global-new",
              [](App& a) {
                  a.global_label_dialog_open = true;
                  // Only the colour is set, a very dark one; the name stays as a new form has it.
                  a.global_label_form.colour = "#282C34";
              }),
        entry("label-global-edit",
              [](App& a) {
                  a.global_label_dialog_open = true;
                  // Global labels have ids that do not resemble their names; this one belongs to
                  // global_labels[0].
                  a.editing_global_label_id = "6f1c";
                  load_label_form(a.global_label_form, a.global_labels[0]);
              }),
        entry("assignee-project-new",
              [](App& a) {
                  a.assignee_dialog_open = true;
                  // The name of the project's a1 in lower case, again a match apart from case.
                  a.assignee_form.name = "ada lovelace";
              }),
        entry("assignee-project-edit-open-items",
              [](App& a) {
                  a.assignee_dialog_open = true;
                  // Belongs to assignees[0], to whom the issues of the fixture are assigned.
                  a.editing_assignee_id = "a1";
                  load_assignee_form(a.assignee_form, a.assignees[0]);
              }),
        entry("assignee-global-new-duplicate",
              [](App& a) {
                  a.global_assignee_dialog_open = true;
                  a.global_assignee_form.name = "Al Green";
                  // The name is new to the list, but these initials equal the "AL" of g2 once case
                  // is ignored.
                  a.global_assignee_form.initials = "al";
              }),
        entry("assignee-global-edit",
              [](App& a) {
                  a.global_assignee_dialog_open = true;
                  a.editing_global_assignee_id = "g1";
                  load_assignee_form(a.global_assignee_form, a.global_assignees[0]);
              }),
        entry("assignee-global-new-blank", [](App& a) { a.global_assignee_dialog_open = true; }),
        entry("sprint-new",
              [](App& a) {
                  a.sprint_dialog_open = true;
                  a.sprint_form.name = "Sprint 4";
                  // Form dates are text, so a half-typed or impossible date can be held; the end
                  // date is left untouched here.
                  a.sprint_form.start_date = "2025-01-21";
              }),
        entry("sprint-edit-date-typo",
              [](App& a) {
                  a.sprint_dialog_open = true;
                  a.editing_sprint_id = "sprint-3";
                  load_sprint_form(a.sprint_form, a.sprints[0]);
                  // Set after the form is loaded, so that loading cannot put the sprint's own end
                  // date, 20 January, back over it. February 2025 has 28 days, so the text has the
                  // shape of a date but names no real day.
                  a.sprint_form.end_date = "2025-02-30";
              }),
    };
}

}  // namespace varnolith::gallery
