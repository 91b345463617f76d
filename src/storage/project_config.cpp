/*
 * Loads and saves a data folder's project document through the general document helpers, with one
 * function naming the file for both directions.
 */
#include "storage/project_config.hpp"

#include "models/writers/project_writer.hpp"
#include "storage/document_files.hpp"

namespace varnolith {
namespace {

std::filesystem::path project_config_path(const std::filesystem::path& data_folder) {
    return data_folder / "project.yaml";
}

}  // namespace

Result<ProjectFile, StorageError> load_project_config(const std::filesystem::path& data_folder) {
    return load_document(project_config_path(data_folder),
                         [](const yaml::Node& n) { return deserialize_project_file(n); });
}

Result<void, StorageError> save_project_config(const std::filesystem::path& data_folder,
                                               const ProjectFile& file) {
    // The header is added to a copy, so the caller's document still lacks it after saving.
    ProjectFile copy = file;
    if (!copy.varnolith) copy.varnolith = default_metadata_header();
    // Only the file name is passed, since the path is taken relative to the data folder.
    return save_document_beneath(data_folder, project_config_path(data_folder).filename(),
                                 project_file_to_yaml(copy));
}

}  // namespace varnolith
