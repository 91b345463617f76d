/*
 * Looks up saved terminal lists and running sessions by project path, with an empty result when no
 * project is open or nothing matches. The saved list is returned as a view or pointer into the
 * state, valid only while that list stays unchanged in place, whereas a session comes back as a
 * shared handle that keeps it alive.
 */
#include "app/state/terminal_queries.hpp"

#include "app/state/app.hpp"

namespace varnolith {

std::span<const TerminalMeta> current_project_terminals(const App& app) {
    if (!app.project_path) return {};
    const ProjectTerminals* entry =
        find_project_terminals(app.project_terminals, *app.project_path);
    if (!entry) return {};
    return entry->terminals;
}

const ProjectTerminals* find_project_terminals(
    const std::unordered_map<std::filesystem::path, ProjectTerminals>& lists,
    const std::filesystem::path& project) {
    auto found = lists.find(project);
    return found == lists.end() ? nullptr : &found->second;
}

std::shared_ptr<TerminalSession> find_terminal_session(const App& app, std::uint64_t id) {
    if (!app.project_path) return nullptr;
    auto found = app.terminal_sessions.find(TerminalKey{*app.project_path, id});
    return found == app.terminal_sessions.end() ? nullptr : found->second;
}

bool project_has_terminal_session(const TerminalSessions& sessions,
                                  const std::filesystem::path& project) {
    // The key's hash mixes in the terminal id, so a path alone cannot be looked up and the
    // sessions are scanned.
    for (const auto& [key, session] : sessions)
        if (key.project_path == project) return true;
    return false;
}

}  // namespace varnolith
