/*
 * Runs project opening and application data access as background tasks and packs each outcome into
 * a message. The three ways to open a project share one shape: sweep stale temporary files, call
 * the matching storage function, and hand its result to project_loaded_message. The folder travels
 * with the result on success and on failure.
 */
#include "app/tasks/project_tasks.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "app/message/project_opening.hpp"
#include "app/tasks/dialogs.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"
#include "storage/temporary_sweep.hpp"

namespace varnolith::tasks {

Message project_loaded_message(std::filesystem::path folder, ProjectOpened opened) {
    if (!opened)
        return Message{
            // The error is moved into Unexpected so that the message's result takes its failure
            // side, with the folder still naming the project concerned.
            msg::ProjectLoaded{std::move(folder), Unexpected{std::move(opened.error())}}};
    return Message{
        msg::ProjectLoaded{std::move(folder), std::make_shared<ProjectData>(std::move(*opened))}};
}

Task load_project_task(std::filesystem::path project, Timestamp now) {
    return Task::perform([project = std::move(project), now] {
        sweep_stale_temporary_files(data_folder(project), now);
        // The path is copied for the first argument, not moved: C++ does not fix the order of the
        // arguments, so a move could empty it before load_project_data reads it.
        return project_loaded_message(project, load_project_data(project));
    });
}

Task open_project_task(std::filesystem::path project, Timestamp now) {
    return Task::perform([project = std::move(project), now] {
        sweep_stale_temporary_files(data_folder(project), now);
        return project_loaded_message(project, open_project(project));
    });
}

Task new_project_task(std::filesystem::path folder, Timestamp now) {
    return Task::perform([folder = std::move(folder), now] {
        sweep_stale_temporary_files(data_folder(folder), now);
        return project_loaded_message(folder, new_project(folder));
    });
}

Task pick_project_folder_task() {
    return pick_folder_dialog([](std::optional<std::filesystem::path> folder) {
        return Message{msg::ExistingFolderPicked{std::move(folder)}};
    });
}

Task load_app_data_task() {
    return Task::perform([] {
        auto loaded = load_app_data();
        // Storage errors become display text here, so the message needs no storage error type.
        if (!loaded) return Message{msg::AppDataLoaded{Unexpected{loaded.error().display()}}};
        return Message{msg::AppDataLoaded{std::make_shared<const AppDataFile>(std::move(*loaded))}};
    });
}

Task save_last_opened_project_task(std::string path_text) {
    return Task::perform([path_text = std::move(path_text)] {
        auto saved = set_last_opened_project(std::filesystem::path(path_text));
        // Stays empty when the save succeeds, which is how the receiver recognises success.
        std::optional<std::string> error;
        if (!saved) error = saved.error().display();
        return Message{msg::LastOpenedSaved{std::move(error)}};
    });
}

}  // namespace varnolith::tasks
