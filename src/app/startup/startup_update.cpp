/*
 * Wraps `app_update` in a function that edits the application data message before the call and the
 * state after it. The returned function keeps its own progress flags between calls, so marks and
 * the project opening happen once even if the data arrives again. Other messages reach
 * `app_update` unchanged.
 */
#include "app/startup/startup_update.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "app/message/project_opening.hpp"
#include "app/state/app.hpp"
#include "models/project/app_data.hpp"

namespace varnolith {
namespace {

// The application data without its last project, so that nothing is reopened.
Message without_last_project(Message message) {
    // Takes the payload out of the message, so both ways out wrap it in a new one.
    auto loaded = std::move(message).take<msg::AppDataLoaded>();
    if (!loaded.result || !(*loaded.result)->last_opened_project) return Message{std::move(loaded)};
    // The loaded data is shared and const, so the project is cleared in a copy.
    auto file = std::make_shared<AppDataFile>(**loaded.result);
    file->last_opened_project.reset();
    loaded.result = std::shared_ptr<const AppDataFile>(std::move(file));
    return Message{std::move(loaded)};
}

struct Progress {
    bool app_data = false;
    bool project = false;
    bool opened = false;
};

}  // namespace

void StartupMarks::mark(std::string_view step) const {
    if (!enabled_) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // A `string_view` need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "startup %.*s %lld\n", static_cast<int>(step.size()), step.data(),
                 static_cast<long long>(ns));
}

std::function<Task(App&, Message)> startup_update(StartupChoices choices,
                                                  const StartupMarks& marks) {
    return [choices = std::move(choices), &marks, progress = Progress{}](
               App& app, Message message) mutable -> Task {
        // Both kinds are read now because `message` is moved from below.
        const bool app_data = message.get_if<msg::AppDataLoaded>() != nullptr;
        const bool project = message.get_if<msg::ProjectLoaded>() != nullptr;
        if (app_data && choices.project) message = without_last_project(std::move(message));
        Task task = app_update(app, std::move(message));
        if (project && app.project && !std::exchange(progress.project, true)) marks.mark("project");
        if (!app_data) return task;
        // Set after `app_update`, so the choice wins over the theme that call leaves in the state.
        if (choices.theme) app.theme = *choices.theme;
        if (!std::exchange(progress.app_data, true)) marks.mark("app-data");
        // `exchange` raises the flag and returns its old value, so the project is picked with the
        // first data alone; later arrivals return the plain task.
        if (!choices.project || std::exchange(progress.opened, true)) return task;
        std::vector<Task> tasks;
        tasks.push_back(std::move(task));
        tasks.push_back(Task::done(Message{msg::ExistingFolderPicked{*choices.project}}));
        return Task::batch(std::move(tasks));
    };
}

}  // namespace varnolith
