/*
 * Finds the data folder of a project and tells its channel folders from other entries by what lies
 * inside them. Listing passes the entries of the data folder through is_channel_folder, which asks
 * for a valid name and at least one marker entry. Creating makes all the markers, so a folder made
 * here is found by the next listing. A probe that fails counts as absent, while an error in
 * walking the data folder is returned.
 */
#include "storage/layout.hpp"

#include <algorithm>
#include <array>

#include "models/yaml/text_form.hpp"
#include "storage/beneath.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

constexpr std::array<std::string_view, 5> document_names = {
    "labels.yaml", "project.yaml", "sprints.yaml", "channels.yaml", "assignees.yaml"};
constexpr std::array<std::string_view, 6> channel_markers = {"epics", "issues",    "bugs",
                                                             "flows", "knowledge", "notes"};
// One more than the markers: a folder that holds only "attachments" is not taken for a channel.
constexpr std::array<std::string_view, 7> channel_subfolders = {
    "epics", "issues", "bugs", "flows", "knowledge", "notes", "attachments"};

// Follows links, so a dangling link counts as absent.
bool exists_quietly(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !ec;
}

bool is_channel_folder(const std::filesystem::path& entry) {
    std::error_code ec;
    if (!std::filesystem::is_directory(entry, ec)) return false;
    const std::string name = entry.filename().native();
    if (name.empty() || name == "." || name == ".." || !yaml::is_valid_utf8(name)) return false;
    if (std::find(document_names.begin(), document_names.end(), name) != document_names.end())
        return false;
    return std::any_of(channel_markers.begin(), channel_markers.end(),
                       [&](std::string_view marker) { return exists_quietly(entry / marker); });
}

}  // namespace

std::filesystem::path data_folder(const std::filesystem::path& project) {
    return project / data_folder_name;
}

bool is_project_folder(const std::filesystem::path& project) {
    return exists_quietly(data_folder(project));
}

Result<std::vector<std::string>, StorageError> list_channel_folders(
    const std::filesystem::path& data_folder) {
    std::vector<std::string> names;
    if (!exists_quietly(data_folder)) return names;
    std::error_code ec;
    std::filesystem::directory_iterator it(data_folder, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    // A failed increment turns the iterator into the end iterator, so the loop stops and the check
    // after it reports the error.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return Unexpected{StorageError::io(ec)};
        if (is_channel_folder(it->path())) names.push_back(it->path().filename().native());
    }
    if (ec) return Unexpected{StorageError::io(ec)};
    return names;
}

Result<void, StorageError> create_channel_folders(const std::filesystem::path& base,
                                                  std::string_view folder) {
    if (auto ok = check_plain_component(folder, "Channel folder"); !ok) return ok;
    // Stops at the first failure and leaves the sub-folders already made in place.
    for (std::string_view sub : channel_subfolders) {
        if (auto made = make_folders_beneath(base, std::filesystem::path(folder) / sub); !made)
            return made;
    }
    return {};
}

}  // namespace varnolith
