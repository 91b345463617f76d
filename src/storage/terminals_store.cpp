/*
 * Reads, writes and empties the terminal list of a data folder, joining the shared document
 * helpers to this document's own YAML reader and writer. Clearing loads before it saves, because
 * the save overwrites the counter it has to carry over.
 */
#include "storage/terminals_store.hpp"

#include "models/writers/terminal_writers.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {
constexpr const char* terminals_file_name = "terminals.yaml";
}

Result<ProjectTerminalsFile, StorageError> load_project_terminals(
    const std::filesystem::path& data_folder) {
    const auto file = data_folder / terminals_file_name;
    std::error_code ec;
    // Counts as missing only when the check itself succeeded; after an error the load goes ahead,
    // so an unreachable file does not pass for an empty list.
    if (!std::filesystem::exists(file, ec) && !ec) return ProjectTerminalsFile{};
    return load_document(file, deserialize_project_terminals_file);
}

Result<void, StorageError> save_project_terminals(const std::filesystem::path& data_folder,
                                                  const ProjectTerminalsFile& file) {
    ProjectTerminalsFile copy = file;
    if (!copy.varnolith) copy.varnolith = default_metadata_header();
    return save_document_beneath(data_folder, terminals_file_name, project_terminals_to_yaml(copy));
}

void clear_saved_terminal_lists(const std::vector<ProjectEntry>& projects) {
    for (const ProjectEntry& entry : projects) {
        const auto folder = data_folder(entry.path);
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        auto saved = load_project_terminals(folder);
        ProjectTerminalsFile empty;
        // A list with counter 7 becomes an empty one with counter 7; an unreadable one restarts at
        // 0.
        empty.id_counter = saved ? saved->id_counter : 0;
        (void)save_project_terminals(folder, empty);
    }
}

}  // namespace varnolith
