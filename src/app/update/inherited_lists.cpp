#include "app/update/inherited_lists.hpp"

#include <filesystem>
#include <optional>

#include "app/state/app.hpp"
#include "models/metadata.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/status_writer.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

// Every write here comes back from the project watcher as an outside change whose handling calls
// `save_statuses_and_refresh` again; rewriting an unchanged file would go round forever.
void write_if_changed(const std::filesystem::path& folder, const char* name,
                      const yaml::YamlText& text) {
    if (!text) return;
    if (auto on_disk = read_document_text(folder / name); on_disk && *on_disk == *text) return;
    static_cast<void>(save_document_beneath(folder, name, text));
}

}  // namespace

void save_statuses_and_refresh(App& app) {
    if (!app.project) return;
    const ProjectSettings& settings = app.project->settings;
    std::optional<std::filesystem::path> folder;
    if (app.project_path) folder = data_folder(*app.project_path);

    if (settings.inherit_assignees) {
        app.assignees = app.global_assignees;
        if (folder) {
            write_if_changed(*folder, "assignees.yaml",
                             assignees_file_to_yaml({default_metadata_header(), app.assignees}));
        }
    }
    if (settings.inherit_labels) {
        app.labels = app.global_labels;
        if (folder) {
            write_if_changed(*folder, "labels.yaml",
                             labels_file_to_yaml({default_metadata_header(), app.labels}));
        }
    }
    if (!folder || !settings.inherit_statuses) return;
    StatusConfig statuses = app.global_statuses;
    if (!statuses.varnolith) statuses.varnolith = default_metadata_header();
    write_if_changed(*folder, "statuses.yaml", status_config_to_yaml(statuses));
}

}  // namespace varnolith
