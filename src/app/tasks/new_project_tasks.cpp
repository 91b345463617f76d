/*
 * Builds the background tasks for creating a project, picking its folder, keeping its .gitignore
 * entry and opening a folder. Each task owns its inputs by value, so the caller's copies may go
 * away before it runs. Project creation and the .gitignore write go through run_joined, so an
 * exception comes back as error text inside the usual message.
 */
#include "app/tasks/new_project_tasks.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/message/new_project.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/project_settings.hpp"
#include "app/message/window.hpp"
#include "app/tasks/dialogs.hpp"
#include "app/tasks/program_runs.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/project_creation.hpp"

namespace varnolith::tasks {

Task create_project_with_setup_task(ProjectSetup setup) {
    // Many files are written and read back: the blocking pool.
    return Task::blocking([setup = std::move(setup)]() -> Message {
        auto opened = run_joined(
            [&]() -> Result<std::shared_ptr<ProjectData>, std::string> {
                auto data = create_project_with_setup(setup);
                if (!data) return Unexpected{std::move(data).error()};
                return std::make_shared<ProjectData>(std::move(*data));
            },
            "Task error");
        // The lambda is not mutable, so setup is const here and its folder is copied into the
        // answer.
        return msg::ProjectLoaded{setup.folder, std::move(opened)};
    });
}

Task pick_new_project_folder_task() {
    return pick_folder_dialog([](std::optional<std::filesystem::path> folder) -> Message {
        return msg::NewProjectFolderPicked{std::move(folder)};
    });
}

Task ensure_gitignore_entry_task(std::filesystem::path project) {
    return Task::perform([project = std::move(project)]() -> Message {
        auto added = run_joined(
            [&]() -> Result<bool, std::string> {
                if (auto ok = ensure_gitignore_entry(project); !ok)
                    return Unexpected{ok.error().display()};
                return true;
            },
            "Task error");
        // The answer holds an optional error: text on failure, nullopt on success. The bool from
        // the body only marks success and is dropped.
        if (!added) return msg::GitignoreUpdated{std::move(added).error()};
        return msg::GitignoreUpdated{std::nullopt};
    });
}

void spawn_and_reap(const std::vector<std::string>& argv) { (void)run_program(argv); }

Task open_folder_task(std::filesystem::path folder, Spawner spawn) {
    // The opener may wait on the desktop: the blocking pool, never the main thread.
    return Task::blocking([folder = std::move(folder), spawn = std::move(spawn)]() -> Message {
        std::error_code ec;
        auto absolute = std::filesystem::absolute(folder, ec);
        // The path is a single argv element, so "/home/My Files" stays one argument without
        // quoting. If it cannot be made absolute, it goes out as given.
        spawn({"xdg-open", (ec ? folder : absolute).string()});
        return msg::Ignored{};
    });
}

}  // namespace varnolith::tasks
