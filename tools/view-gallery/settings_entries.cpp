/*
 * Builds the gallery pictures of the settings page, for the global and the project scope. One
 * sample App is filled with data for both scopes, and an entry varies only the scope, the selected
 * tab, the inherit flags and the picture size. The App is rebuilt inside the closure on each run,
 * so no picture can change another.
 */
#include <string>
#include <utility>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// The two flags are positional and easy to swap: completed comes first, then on_board. The sample
// list has "QA" with both false, so it is neither a completed status nor shown on the board.
Status status(std::string id, std::string name, bool completed, bool on_board,
              std::uint32_t order) {
    return Status{.id = std::move(id),
                  .name = std::move(name),
                  .is_completed = completed,
                  .show_on_board = on_board,
                  .order = order};
}

// An avatar of std::nullopt is kept apart from an empty one, and both cases occur in the sample
// data: "claude" has "CC" and the rest have none.
Assignee assignee(std::string id, std::string name, AssigneeType type,
                  std::optional<std::string> avatar) {
    return Assignee{.id = std::move(id),
                    .name = std::move(name),
                    .type = type,
                    .avatar = std::move(avatar),
                    .alias = "",
                    .active = true};
}

// Fills global and project data together whatever the scope, so a picture of either scope can be
// taken from the same App. The project lists share no id with the global ones, which lets a reader
// of the picture tell inherited entries from the project's own.
App settings_open(SettingsScope scope, bool inherit) {
    App app;
    app.projects = {{.path = "/home/dev/acme-storefront", .name = "Acme Storefront"}};
    app.current_project_index = 0;
    app.project_path = "/home/dev/acme-storefront";
    // The project has to be given a value before the lines below reach into it with the arrow.
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    auto& settings = app.project->settings;
    // One argument drives all three flags, so assignees, labels and statuses are either all
    // inherited or all the project's own.
    settings.inherit_assignees = settings.inherit_labels = settings.inherit_statuses = inherit;
    settings.auto_archive_on_complete = true;
    settings.auto_archive_after_days = 30;
    // These statuses are set even when inherit is true, so the inheriting picture differs from the
    // other by its flag and not by absent data. The default_complete_status has to name an id in
    // the list, here "shipped".
    settings.statuses = StatusConfig{
        .varnolith = std::nullopt,
        .statuses = {status("todo", "To Do", false, true, 0),
                     status("doing", "Doing", false, true, 1), status("qa", "QA", false, false, 2),
                     status("shipped", "Shipped", true, true, 3)},
        .default_complete_status = "shipped"};
    // The form is loaded with the stored name first and edited afterwards, which gives a form with
    // an unsaved change: it says "Acme Store" while the project is still "Acme Storefront".
    // Loading after the edit would replace it.
    app.general_settings_form = load_general_settings_form("Acme Storefront", "ACME");
    app.general_settings_form->name = "Acme Store";
    app.general_settings_form->name_changed = true;
    app.global_assignees = {assignee("claude", "Claude Code", AssigneeType::AiAgent, "CC"),
                            assignee("codex", "Codex", AssigneeType::AiAgent, std::nullopt),
                            assignee("ana", "ana lima", AssigneeType::Person, std::nullopt)};
    // The last label has a colour word where the others have a hex value, to show how a colour
    // that cannot be parsed is drawn.
    app.global_labels = {{"frontend", "Frontend", "#61AFEF", std::nullopt},
                         {"backend", "Backend", "#98C379", std::nullopt},
                         {"bug", "Bug", "#E06C75", std::nullopt},
                         {"odd", "Unreadable colour", "teal", std::nullopt}};
    app.global_statuses.default_complete_status = "done";
    app.user_name = "Mara Quist";  // the e-mail address left empty shows its placeholder
    app.assignees = {assignee("maya", "Maya Chen", AssigneeType::Person, std::nullopt)};
    app.labels = {{"checkout", "Checkout", "#C678DD", std::nullopt},
                  {"perf", "Performance", "#E5C07B", std::nullopt}};
    // The three sprints cover both dates, a start without an end, and no dates at all. Only the
    // second has its last flag set.
    app.sprints = {{"s1", "Sprint 1", Date{2026, 3, 2}, Date{2026, 3, 13}, false},
                   {"s2", "Sprint 2", Date{2026, 3, 16}, std::nullopt, true},
                   {"s3", "Hardening", std::nullopt, std::nullopt, false}};
    app.settings_open = true;
    app.settings_scope = scope;
    return app;
}

// Scope, tab and inherit are captured by value, so the closure can run long after this call has
// returned. Pages that are longer than the default height pass their own size.
Entry settings_entry(std::string name, SettingsScope scope, SettingsTab tab, bool inherit,
                     ui::Size size = {1200, 800}) {
    return {std::move(name), size, [scope, tab, inherit] {
                App app = settings_open(scope, inherit);
                // Both scopes get the same tab, so the right one is selected whichever scope is
                // open.
                app.global_settings_tab = app.project_settings_tab = tab;
                return app_view(app, today, now);
            }};
}

}  // namespace

Entries settings_entries() {
    // Short local names that keep each row of the table below readable.
    constexpr auto global = SettingsScope::Global;
    constexpr auto project = SettingsScope::Project;
    return {
        settings_entry("settings-global-general", global, SettingsTab::General, true, {1200, 900}),
        settings_entry("settings-global-assignees", global, SettingsTab::Assignees, true),
        settings_entry("settings-global-labels", global, SettingsTab::Labels, true),
        settings_entry("settings-global-statuses", global, SettingsTab::Statuses, true),
        // Tall enough to show the danger zone below the fold.
        settings_entry("settings-project-general", project, SettingsTab::General, true,
                       {1200, 1250}),
        settings_entry("settings-project-assignees-inherit", project, SettingsTab::Assignees, true),
        settings_entry("settings-project-assignees-own", project, SettingsTab::Assignees, false),
        settings_entry("settings-project-labels-inherit", project, SettingsTab::Labels, true),
        settings_entry("settings-project-labels-own", project, SettingsTab::Labels, false),
        settings_entry("settings-project-statuses-inherit", project, SettingsTab::Statuses, true),
        settings_entry("settings-project-statuses-own", project, SettingsTab::Statuses, false),
        settings_entry("settings-project-sprints", project, SettingsTab::Sprints, true),
        settings_entry("settings-project-archive", project, SettingsTab::Archive, true,
                       {1200, 1000}),
    };
}

}  // namespace varnolith::gallery
