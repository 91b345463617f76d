/*
 * Supplies the starting data for the header tests: header_app returns a new App by value, so a
 * test can change it without affecting another, and the item builders set just the fields they are
 * given.
 */
#pragma once

// A small open project for the header's views: two channels, labels, sprints and epics.

#include <optional>
#include <string>
#include <utility>

#include "app/state/app.hpp"

namespace varnolith::test {

inline Epic fixture_epic(std::string id, std::string title) {
    Epic epic;
    epic.id = std::move(id);
    epic.title = std::move(title);
    return epic;
}

// Works for a type with an id, a workflow status and an optional channel, such as Issue or Bug.
template <class Item>
Item item_in(std::string id, std::string status, std::optional<std::string> channel) {
    Item item;
    item.id = std::move(id);
    item.workflow.status = std::move(status);
    item.relationships.channel_id = std::move(channel);
    return item;
}

inline App header_app() {
    App app;
    ProjectFile project;
    project.project.name = "Apollo";
    app.project = std::move(project);
    app.active_view = ActiveView::List;
    app.channels = {{"default", "Default", "default", "#61AFEF", std::nullopt, 0},
                    {"web", "Web Team", "web-team", "#98C379", "Front end", 1}};
    app.labels = {{"ui", "ui", "#E06C75", std::nullopt}, {"docs", "docs", "teal", std::nullopt}};
    return app;
}

}  // namespace varnolith::test
