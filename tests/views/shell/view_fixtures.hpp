#pragma once

// App states the root view is tested with, and queries over what it shows.

#include <string>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "element_query.hpp"

namespace varnolith::test {

// The local date the views are shown on, and the time of the pass (noon UTC that day).
inline constexpr Date today{2026, 12, 17};
inline constexpr Timestamp now{1'797'508'800, 0};

inline App app_with_project() {
    App app;
    app.project = ProjectFile{};
    app.project->project.name = "Acme";
    app.project->project.prefix = "ACME";
    app.project_path = "/tmp/acme";
    Issue issue;
    issue.id = "ACME-1";
    issue.title = "Checkout fails";
    app.issues.push_back(std::move(issue));
    return app;
}

inline GettingStartedState steps_done(bool project, bool task, bool board, bool settings) {
    GettingStartedState s;
    s.created_project = project;
    s.created_task = task;
    s.visited_board = board;
    s.visited_settings = settings;
    return s;
}

// Whether the tree shows `part`: all of its texts, in order, among the tree's. Lets a test name
// the view a slot holds without fixing what that view draws.
inline bool shows(const Tree& tree, const ui::Element<Message>& part) {
    const std::vector<std::string> wanted = Tree(part).texts();
    if (wanted.empty()) return false;
    std::size_t at = 0;
    for (const std::string& text : tree.texts())
        if (at < wanted.size() && text == wanted[at]) ++at;
    return at == wanted.size();
}

// The sizes the texts equal to `text` are drawn at, in tree order.
inline std::vector<float> sizes_of(const Tree& tree, std::string_view text) {
    std::vector<float> out;
    for (const ui::Node* n : tree.nodes())
        if (n->kind == ui::Kind::Text && Tree::text_of(*n) == std::string(text))
            out.push_back(n->get<ui::TextProps>().size);
    return out;
}

}  // namespace varnolith::test
