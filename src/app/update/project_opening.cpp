#include "app/state/app.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

// Filled in below by the start-up and installing arms.
Task on(App&, msg::AppDataLoaded, const UpdateContext&) { return Task::none(); }
Task on(App& app, msg::ProjectLoaded, const UpdateContext&) {
    app.project_loading = false;
    return Task::none();
}
Task on(App&, msg::ThemeSelected, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::ViewShortcut, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::OpenRecentProject, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::ShowNewProjectDialog, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::OpenExistingProject, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::ExistingFolderPicked, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::OpenProjectPath, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::ProjectRegistered, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::LastOpenedSaved, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::ItemClicked, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::SortPreferenceChanged, const UpdateContext&) { return Task::none(); }

}  // namespace

Task area(App& app, msg::project_opening::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
