/*
 * Decides from the app state and a look at the disk which folders are worth a watcher. The state
 * is tested first, so the disk is left alone when no project is open or the view is hidden. A
 * returned path existed at the moment of the call, which does not promise that it still does when
 * the watcher starts.
 */
#include "app/subscriptions/watched_folders.hpp"

#include <system_error>

#include "app/state/app.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

bool is_there(const std::filesystem::path& path) {
    std::error_code ec;
    // The error-code overload does not throw on a path that cannot be examined; such a path counts
    // as absent, just like a missing one.
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status);
}

bool agent_tasks_shown(const App& app) {
    // `split_view` counts only with split screen on, so a value left in it starts no watcher.
    return app.active_view == ActiveView::AgentTasks ||
           (app.split_screen_enabled && app.split_view == ActiveView::AgentTasks);
}

}  // namespace

std::optional<std::filesystem::path> watched_project_folder(const App& app) {
    if (!app.project || !app.project_path) return std::nullopt;
    std::filesystem::path folder = data_folder(*app.project_path);
    if (!is_there(folder)) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> watched_agent_tasks_folder(
    const App& app, const std::function<std::optional<std::filesystem::path>()>& tasks_folder) {
    if (!agent_tasks_shown(app)) return std::nullopt;
    auto folder = tasks_folder();
    if (!folder) return std::nullopt;
    // Until it exists the watch would fail for good; a later rebuild finds it once created.
    if (!is_there(*folder)) return std::nullopt;
    return folder;
}

}  // namespace varnolith
