#pragma once

// Reading the terminals of the state: the open project's list, a project's entry and the
// running sessions.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>

#include "app/state/sessions.hpp"

namespace varnolith {

struct App;

using TerminalSessions =
    std::unordered_map<TerminalKey, std::shared_ptr<TerminalSession>, TerminalKeyHash>;

// The open project's terminals in list order; empty without a project or an entry.
std::span<const TerminalMeta> current_project_terminals(const App& app);
const ProjectTerminals* find_project_terminals(
    const std::unordered_map<std::filesystem::path, ProjectTerminals>& lists,
    const std::filesystem::path& project);
// The running session of the open project with that id.
std::shared_ptr<TerminalSession> find_terminal_session(const App& app, std::uint64_t id);
bool project_has_terminal_session(const TerminalSessions& sessions,
                                  const std::filesystem::path& project);

}  // namespace varnolith
