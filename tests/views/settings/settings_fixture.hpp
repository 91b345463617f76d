#pragma once

// An open project with global and own lists for the settings views, and the small readers their
// tests share: a toggle's message, a pick list's labels.

#include <optional>
#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "element_query.hpp"

namespace varnolith::test {

inline Assignee fixture_assignee(std::string id, std::string name, AssigneeType type,
                                 std::optional<std::string> avatar = std::nullopt) {
    return Assignee{.id = std::move(id),
                    .name = std::move(name),
                    .type = type,
                    .avatar = std::move(avatar),
                    .alias = "",
                    .active = true};
}

inline Status fixture_status(std::string id, std::string name, bool completed, bool on_board,
                             std::uint32_t order) {
    return Status{.id = std::move(id),
                  .name = std::move(name),
                  .is_completed = completed,
                  .show_on_board = on_board,
                  .order = order};
}

// "Apollo" (prefix APL) at /work/apollo, inheriting everything; own lists differ from the global
// ones so a test sees which branch it got.
inline App settings_app() {
    App app;
    ProjectFile project;
    project.project.name = "Apollo";
    project.project.prefix = "APL";
    project.settings.statuses =
        StatusConfig{.varnolith = std::nullopt,
                     .statuses = {fixture_status("todo", "Todo", false, true, 0),
                                  fixture_status("shipped", "Shipped", true, false, 1)},
                     .default_complete_status = std::nullopt};
    app.project = std::move(project);
    app.project_path = "/work/apollo";
    app.projects = {{"/work/other", "Other"}, {"/work/apollo", "Apollo"}};
    app.current_project_index = 1;
    app.global_assignees = {fixture_assignee("ada", "ada", AssigneeType::Person),
                            fixture_assignee("bot", "Claude", AssigneeType::AiAgent, "cl")};
    app.global_labels = {{"ui", "UI", "#61AFEF", std::nullopt},
                         {"odd", "Odd", "#GG0000", std::nullopt}};
    app.global_statuses.statuses = {fixture_status("open", "Open", false, true, 0),
                                    fixture_status("review", "Review", false, false, 4),
                                    fixture_status("done", "Done", true, true, 9)};
    app.global_statuses.default_complete_status = std::nullopt;
    app.assignees = {fixture_assignee("me", "Maya", AssigneeType::Person)};
    app.labels = {{"api", "API", "#98C379", std::nullopt}};
    return app;
}

inline bool toggle_on(const ui::Node* toggle) { return toggle->get<ui::TogglerProps>().on; }

}  // namespace varnolith::test
