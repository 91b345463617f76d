/*
 * Carries a folder through the steps that end in an opened project: create, configure, register as
 * recent, load. Both creating paths finish in register_and_load, which registers the name it was
 * given before loading. open_project works the other way round, because the name it registers
 * comes out of the loaded document. A failing step returns its text at once, so each later step
 * can rely on the ones before it.
 */
#include "storage/project_setup.hpp"

#include "models/yaml/text_form.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"
#include "storage/project_config.hpp"
#include "storage/project_creation.hpp"
#include "storage/project_summaries.hpp"

namespace varnolith {
namespace {

std::string folder_project_name(const std::filesystem::path& project) {
    const auto name = last_normal_component(project);
    // A root or a path that ends in ".." has no component to offer and gets the same fallback.
    if (!name || !yaml::is_valid_utf8(name->native())) return "New Project";
    return name->native();
}

ProjectOpened register_and_load(const std::filesystem::path& project, const std::string& name) {
    if (auto added = add_recent_project(project, name); !added)
        return Unexpected{added.error().display()};
    return load_project_data(project);
}

void apply_archive_mode(ProjectSettings& settings, ArchiveMode mode, std::uint32_t days) {
    // Both fields are set for each mode, so one choice clears the other: AutoAfterDays with 14
    // gives false and 14, while OnCompletion gives true and no day count.
    settings.auto_archive_on_complete = mode == ArchiveMode::OnCompletion;
    settings.auto_archive_after_days =
        mode == ArchiveMode::AutoAfterDays ? std::optional<std::uint32_t>(days) : std::nullopt;
}

}  // namespace

ProjectOpened open_project(const std::filesystem::path& project) {
    auto loaded = load_project_data(project);
    // A project that does not load is not added to the recent list.
    if (!loaded) return loaded;
    if (auto added = add_recent_project(project, loaded->project.project.name); !added)
        return Unexpected{added.error().display()};
    return loaded;
}

ProjectOpened new_project(const std::filesystem::path& project) {
    if (is_project_folder(project)) return open_project(project);
    const std::string name = folder_project_name(project);
    if (auto created = create_project(project, name, suggest_id_prefix(name), ViewMode::List);
        !created)
        return Unexpected{created.error().display()};
    return register_and_load(project, name);
}

ProjectOpened create_project_with_setup(const ProjectSetup& setup) {
    std::error_code ec;
    // A folder that already exists is no error here, so a project can be set up inside one.
    std::filesystem::create_directories(setup.folder, ec);
    if (ec) return Unexpected{StorageError::io(ec).text};
    auto created = create_project(setup.folder, setup.name, setup.prefix, setup.default_view);
    if (!created) return Unexpected{created.error().display()};

    const std::filesystem::path data = data_folder(setup.folder);
    // create_project takes no archive choice, so the configuration is read back, changed and saved
    // whole. This has to precede register_and_load, or the returned data would lack the choice.
    auto config = load_project_config(data);
    if (!config) return Unexpected{config.error().display()};
    apply_archive_mode(config->settings, setup.archive_mode, setup.archive_days);
    if (auto saved = save_project_config(data, *config); !saved)
        return Unexpected{saved.error().display()};

    if (setup.add_to_gitignore) {
        if (auto added = ensure_gitignore_entry(setup.folder); !added)
            return Unexpected{added.error().text};
    }
    return register_and_load(setup.folder, setup.name);
}

}  // namespace varnolith
