/*
 * Pictures the header, the filter bar, the drop-down menus and the channel dialogs. A build
 * function makes a fresh App from project_app, changes a few fields and passes it to a view, so a
 * change made for one picture cannot reach the next. Header and menu pictures go through
 * workspace, which lays an open menu over the page; the channel pictures call their own views
 * directly. Making the list builds no App: that waits until a build function runs, which happens
 * once for each theme.
 */
#include <string>
#include <utility>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "storage/channel_form.hpp"
#include "views/channels/channel_dialog.hpp"
#include "views/channels/manage_channels_view.hpp"
#include "views/header/header_menus.hpp"
#include "views/header/header_view.hpp"
#include "views/header/search_filter_bar.hpp"

namespace varnolith::gallery {
namespace {

// Covers just the fields these pictures need; the status is the same for all epics here, and
// whatever is not set keeps its default.
Epic epic(std::string id, std::string title, std::string channel) {
    Epic e;
    e.id = std::move(id);
    e.title = std::move(title);
    e.workflow.status = "in-progress";
    e.relationships.channel_id = std::move(channel);
    return e;
}

Issue issue(std::string id, std::string status, std::string channel) {
    Issue i;
    i.id = std::move(id);
    // Reads i.id because the parameter id has already been moved from; issue("PRO-3", ...) gets
    // the title "Issue PRO-3".
    i.title = "Issue " + i.id;
    i.workflow.status = std::move(status);
    i.relationships.channel_id = std::move(channel);
    return i;
}

// A project with channels, labels, sprints, epics and a few filters and sorts chosen.
App project_app() {
    App app;
    ProjectFile project;
    project.project.name = "Varnolith Desktop";
    project.settings.default_channel_id = "default";
    app.project = std::move(project);
    app.projects = {{"/home/ana/varnolith", "Varnolith Desktop"},
                    {"/home/ana/site", "Marketing Site"}};
    // An index into projects, so it must stay below the two entries listed there; 0 is the one
    // whose name matches the open project.
    app.current_project_index = 0;
    app.active_view = ActiveView::List;
    app.item_terminology = ItemTerminology::Issue;
    // The order matters: with_channel_form edits channels[2], the Operations row. The rows differ
    // on purpose in form, with hex colours beside a colour word and one channel that has no
    // description.
    app.channels = {
        {"default", "Default", "default", "#61AFEF", "Everything that has no other home", 0},
        {"web", "Web Team", "web-team", "#98C379", std::nullopt, 1},
        {"ops", "Operations", "ops", "orange", "On-call and infrastructure", 2},
    };
    app.labels = {{"ui", "ui", "#E06C75", std::nullopt},
                  {"perf", "performance", "#C678DD", std::nullopt},
                  {"docs", "docs", "teal", std::nullopt}};
    app.sprints = {{"s1", "Sprint 1", std::nullopt, std::nullopt, true},
                   {"s2", "Sprint 2", std::nullopt, std::nullopt, true}};
    app.epics = {epic("PRO-1", "Onboarding flow", "default"),
                 epic("PRO-2", "Faster start-up on large projects", "web")};
    app.issues = {issue("PRO-3", "todo", "default"), issue("PRO-4", "done", "default"),
                  issue("PRO-5", "in-progress", "web")};
    // Must be the id of a channel above, not its name. With "web" chosen, PRO-2 and PRO-5 are in
    // the selected channel and the other items are not.
    app.selected_channel_id = "web";
    app.type_filters = {ItemType::Bug};
    // "docs" is one of the labels above, while "gone" matches none of them, so the filter holds an
    // id without a label behind it.
    app.label_filters = {"docs", "gone"};
    app.epic_filters = {"PRO-2"};
    // Two criteria in order, priority first; header-narrow drops the last one and keeps priority.
    app.sort_criteria = {{SortField::Priority, SortDirection::Descending},
                         {SortField::Title, SortDirection::Ascending}};
    app.search_query = "start";
    app.window_width = 1400;
    return app;
}

// The header, the filter bar and, above them, the open menu, as the window shows them.
ui::Element<Message> workspace(const App& app) {
    // The layout follows the width kept in the state, not the size of the picture: 1400 gives the
    // wide form, 900 the narrow one, and exactly 1000 is still wide. An entry that needs the
    // narrow form has to set window_width as well as its own size.
    const bool narrow = app.window_width < 1000;
    // The filling spacer takes the height left below the two bars, which keeps them together at
    // the top however tall the picture is.
    auto page = ui::column<Message>({header_view(app, narrow),
                                     search_filter_bar(app, app.text_size, narrow),
                                     ui::space(ui::Fill, ui::Fill)})
                    .width(ui::Fill)
                    .height(ui::Fill);
    // An empty result means there is no menu to show, and the page is then returned without a
    // stack around it.
    auto menus = header_menus(app);
    if (!menus) return page;
    return ui::stack<Message>({std::move(page), std::move(*menus)});
}

// Wraps a change to the fixture in an entry of the common menu size. The change is captured by
// copy and runs on a new App at each build, so the light and dark pictures start from the same
// state. The build lambda is not mutable, so change must be callable as a const object.
template <class Change>
Entry menu_entry(std::string name, Change change) {
    return {std::move(name), {1400, 800}, [change] {
                App app = project_app();
                change(app);
                return workspace(app);
            }};
}

App with_channel_form(bool editing) {
    App app = project_app();
    if (editing) {
        // Needs at least three channels in project_app; index 2 is the Operations channel.
        open_edit_channel_form(app.channel_form, app.channels[2]);
    } else {
        open_new_channel_form(app.channel_form);
        app.channel_form.name = "Mobile Apps";
        // Assigning the name directly touches nothing else in the form, so the preview is
        // refreshed by hand, and only once the name is in place.
        refresh_channel_id_preview(app.channel_form);
    }
    return app;
}

}  // namespace

Entries header_entries() {
    return {
        {"header-wide", {1400, 140}, [] { return workspace(project_app()); }},
        {"header-narrow",
         {900, 200},
         [] {
             App app = project_app();
             // Matches the width of the picture and falls below the limit of 1000 in workspace,
             // which selects the narrow header and filter bar.
             app.window_width = 900;
             app.epic_filters.clear();
             app.sort_criteria.pop_back();
             app.invalid_files = {{"/p/.varnolith/default/issues/PRO-9.yaml", "issue", "bad"},
                                  {"/p/.varnolith/default/bugs/PRO-8.yaml", "bug", "bad"}};
             app.active_view = ActiveView::Dashboard;
             app.text_size = TextSize::Large;
             return workspace(app);
         }},
        {"header-split-plain",
         {1200, 140},
         [] {
             App app = project_app();
             app.split_screen_enabled = true;
             app.split_view = ActiveView::Board;
             // Takes back the channel, filters and sorts chosen in project_app. A further filter
             // added to that fixture has to be cleared here too, or it turns up in this plain
             // picture; the search text is left as it is.
             app.selected_channel_id.reset();
             app.type_filters.clear();
             app.label_filters.clear();
             app.sprint_filters.clear();
             app.epic_filters.clear();
             app.sort_criteria.clear();
             return workspace(app);
         }},
        menu_entry("menu-project", [](App& app) { app.project_menu_open = true; }),
        menu_entry("menu-channel", [](App& app) { app.channel_menu_open = true; }),
        menu_entry("menu-new", [](App& app) { app.new_menu_open = true; }),
        menu_entry("menu-filter", [](App& app) { app.filter_menu_open = true; }),
        menu_entry("menu-filter-long",
                   [](App& app) {
                       app.filter_menu_open = true;
                       // Adds thirty labels, l0 to l29, to the three of the fixture, so the menu
                       // has 33 to list.
                       for (int i = 0; i < 30; ++i)
                           app.labels.push_back({"l" + std::to_string(i),
                                                 "label " + std::to_string(i), "#ABB2BF",
                                                 std::nullopt});
                   }),
        menu_entry("menu-sort", [](App& app) { app.sort_menu_open = true; }),
        menu_entry("menu-completion", [](App& app) { app.completion_menu_open = true; }),
        menu_entry("menu-group-by", [](App& app) { app.group_by_menu_open = true; }),
        {"channel-dialog-new",
         {1200, 800},
         [] { return channel_dialog(with_channel_form(false)); }},
        {"channel-dialog-edit",
         {1200, 800},
         [] { return channel_dialog(with_channel_form(true)); }},
        {"manage-channels-empty",
         {1200, 800},
         [] {
             App app = project_app();
             // Only the channel list is emptied; the epics and issues of the fixture keep their
             // channel ids.
             app.channels.clear();
             return manage_channels_view(app);
         }},
        {"manage-channels-rows", {1200, 800}, [] { return manage_channels_view(project_app()); }},
    };
}

}  // namespace varnolith::gallery
