#pragma once

// Which folders the state wants watched. Called after every update batch, so both stay cheap.

#include <filesystem>
#include <functional>
#include <optional>

namespace varnolith {

struct App;

// The open project's hidden folder while it exists; none while no project is open. Taken from
// the project's own path, since an index into the known projects can name another project after
// a reload. A folder deleted or moved away ends its watcher; asked for only once it is back, the
// next watcher starts then rather than failing for good.
std::optional<std::filesystem::path> watched_project_folder(const App& app);

// The agents' task folder while the agent-tasks view is shown (as the main view, or as the second
// pane with split screen on) and something exists there; a plain file counts. `tasks_folder` is
// asked only while the view is shown; none from it (no home folder) means no watcher.
std::optional<std::filesystem::path> watched_agent_tasks_folder(
    const App& app, const std::function<std::optional<std::filesystem::path>()>& tasks_folder);

}  // namespace varnolith
