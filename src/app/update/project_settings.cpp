#include "app/message/notifications.hpp"
#include "app/message/project_settings.hpp"
#include "app/state/app.hpp"
#include "app/tasks/new_project_tasks.hpp"
#include "app/tasks/task_support.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::AddHiddenFolderToGitignore, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    return tasks::ensure_gitignore_entry_task(*app.project_path);
}

Task on(App& app, msg::GitignoreUpdated m, const UpdateContext& ctx) {
    if (m.error) {
        notify(app, ctx, "Failed to update .gitignore: " + *m.error, ToastLevel::Error);
        return Task::none();
    }
    return tasks::ready_task(
        msg::ShowToast{"Added .varnolith/ to .gitignore", ToastLevel::Success});
}

}  // namespace

Task area(App& app, msg::project_settings::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
