#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

bool project_has_terminal_session(const App& app, const std::filesystem::path& project) {
    for (const auto& [key, session] : app.terminal_sessions)
        if (key.project_path == project) return true;
    return false;
}

ProjectTerminals from_file(ProjectTerminalsFile file) {
    // Titles belong to running terminals; a terminal read from the file has none.
    for (TerminalMeta& terminal : file.terminals) terminal.title.reset();
    return ProjectTerminals{.active_id = file.active_id,
                            .terminals = std::move(file.terminals),
                            .id_counter = file.id_counter};
}

// The result carries no project: it belongs to the project open when it arrives.
Task on(App& app, msg::TerminalsLoaded m, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    const std::filesystem::path& project = *app.project_path;
    auto held = app.project_terminals.find(project);
    if (!m.result) {
        std::fprintf(stderr, "Failed to load terminals: %s\n", m.result.error().c_str());
        if (held == app.project_terminals.end())
            app.project_terminals.emplace(project, ProjectTerminals{});
        return Task::none();
    }
    // Terminals of this run outlive a reopening of their project: only the counter may rise, so
    // no id is handed out twice.
    if (held != app.project_terminals.end() &&
        (!held->second.terminals.empty() || project_has_terminal_session(app, project))) {
        held->second.id_counter = std::max(held->second.id_counter, m.result->id_counter);
        return Task::none();
    }
    app.project_terminals.insert_or_assign(project, from_file(std::move(*m.result)));
    return Task::none();
}

Task on(App& app, msg::AgentTemplatesLoaded m, const UpdateContext&) {
    if (!m.result) {
        std::fprintf(stderr, "Failed to load agent templates: %s\n", m.result.error().c_str());
        return Task::none();
    }
    app.agent_templates = std::move(*m.result);
    return Task::none();
}

}  // namespace

Task area(App& app, msg::terminals::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
