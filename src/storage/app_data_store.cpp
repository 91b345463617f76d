/*
 * Settings and the known projects share one YAML document, so a change to any part rewrites the
 * whole of it. The setters and the project-list functions pass an edit to update_app_data,
 * directly or through set_field, and it takes the in-process mutex, then the lock file, loads,
 * edits and saves. save_app_data takes the same two locks but writes what it is given without
 * loading first. Loading for reading takes neither lock. The helpers ending in _unlocked leave the
 * locking to whoever calls them.
 */
#include "storage/app_data_store.hpp"

#include <algorithm>
#include <mutex>
#include <string_view>

#include "models/writers/app_data_writer.hpp"
#include "storage/document_files.hpp"
#include "storage/file_lock.hpp"
#include "storage/home.hpp"

namespace varnolith {
namespace {

// Serialises the read-modify-write cycles of projects.yaml within this process; the lock file
// beside it does the same between processes, such as two open windows.
std::mutex& app_data_lock() {
    // Built on the first call, which C++ does once even when threads race here, so it does not
    // depend on the initialisation order of other statics.
    static std::mutex lock;
    return lock;
}

// Callers keep the result in a local until their save has returned; dropping it sooner would let
// another process write between the load and the save.
Result<FileLock, StorageError> lock_app_data_file() {
    auto file = app_data_path();
    if (!file) return Unexpected{std::move(file).error()};
    return FileLock::exclusive_beside(*file);
}

Result<AppDataFile, StorageError> load_app_data_unlocked() {
    auto file = app_data_path();
    if (!file) return Unexpected{std::move(file).error()};
    std::error_code ec;
    const auto status = std::filesystem::status(*file, ec);
    if (ec || !std::filesystem::exists(status)) return AppDataFile{};
    return load_document(*file, [](const yaml::Node& n) { return deserialize_app_data_file(n); });
}

Result<void, StorageError> save_app_data_unlocked(const AppDataFile& data) {
    auto file = app_data_path();
    if (!file) return Unexpected{std::move(file).error()};
    return save_document_text(*file, app_data_to_yaml(data));
}

// Components as a path walk sees them: repeated and trailing separators and inner "." steps do
// not count.
std::vector<std::string_view> path_components(const std::string& path) {
    // The parts are views into `path`, so the string must outlive them.
    std::vector<std::string_view> parts;
    if (path.starts_with('/')) parts.emplace_back("/");
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // "/a//./b/" gives "/", "a", "b": the empty pieces and the inner "." are skipped. A
        // leading "." is kept, so "./a" and "a" differ, and ".." is an ordinary part that is not
        // resolved.
        if (!part.empty() && !(part == "." && !parts.empty())) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return parts;
}

template <class Member, class Value>
Result<void, StorageError> set_field(Member AppDataFile::*field, Value value) {
    // Capturing by reference works because the edit runs before update_app_data returns, and at
    // most once, so `value` can be moved from. The file is written even when the field already had
    // this value.
    return update_app_data([&](AppDataFile& data) {
        data.*field = std::move(value);
        return true;
    });
}

}  // namespace

Result<std::filesystem::path, StorageError> app_data_path() {
    auto folder = app_data_dir();
    if (!folder) return Unexpected{std::move(folder).error()};
    return *folder / "projects.yaml";
}

// Without a lock the result is a snapshot that another writer may outdate at once; an edit based
// on it belongs in update_app_data.
Result<AppDataFile, StorageError> load_app_data() { return load_app_data_unlocked(); }

// Replaces the whole document, so changes stored since the caller loaded its copy are lost.
Result<void, StorageError> save_app_data(const AppDataFile& file) {
    const std::lock_guard guard(app_data_lock());
    const auto held = lock_app_data_file();
    if (!held) return Unexpected{held.error()};
    return save_app_data_unlocked(file);
}

Result<void, StorageError> update_app_data(const std::function<bool(AppDataFile&)>& change) {
    // Threads queue on the mutex before one of them asks for the lock file. The mutex is not
    // recursive: a setter called from `change` would block on it.
    const std::lock_guard guard(app_data_lock());
    const auto held = lock_app_data_file();
    if (!held) return Unexpected{held.error()};
    auto data = load_app_data_unlocked();
    // Leaving before `change` runs keeps a document that failed to load from being replaced by
    // defaults plus one edit.
    if (!data) return Unexpected{std::move(data).error()};
    if (!change(*data)) return {};
    return save_app_data_unlocked(*data);
}

Result<void, StorageError> set_app_theme(ThemeMode theme) {
    return set_field(&AppDataFile::theme, theme);
}
Result<void, StorageError> set_app_text_size(TextSize text_size) {
    return set_field(&AppDataFile::text_size, text_size);
}
Result<void, StorageError> set_app_item_terminology(ItemTerminology terminology) {
    return set_field(&AppDataFile::item_terminology, terminology);
}
Result<void, StorageError> set_global_assignees(std::vector<Assignee> assignees) {
    return set_field(&AppDataFile::global_assignees, std::move(assignees));
}
Result<void, StorageError> set_global_labels(std::vector<Label> labels) {
    return set_field(&AppDataFile::global_labels, std::move(labels));
}
Result<void, StorageError> set_global_statuses(StatusConfig statuses) {
    return set_field(&AppDataFile::global_statuses, std::move(statuses));
}
Result<void, StorageError> set_onboarding_state(OnboardingData onboarding) {
    return set_field(&AppDataFile::onboarding, std::move(onboarding));
}
Result<void, StorageError> set_user_details(std::string name, std::string email) {
    return update_app_data([&](AppDataFile& data) {
        data.user_name = std::move(name);
        data.user_email = std::move(email);
        return true;
    });
}
Result<void, StorageError> set_last_opened_project(std::optional<std::filesystem::path> project) {
    return set_field(&AppDataFile::last_opened_project, std::move(project));
}

Result<std::vector<ProjectEntry>, StorageError> load_recent_projects() {
    // This document is a private copy, so its list can be moved out.
    auto data = load_app_data();
    if (!data) return Unexpected{std::move(data).error()};
    return std::move(data->projects);
}

Result<void, StorageError> set_recent_projects(std::vector<ProjectEntry> projects) {
    return set_field(&AppDataFile::projects, std::move(projects));
}

Result<void, StorageError> add_recent_project(const std::filesystem::path& project,
                                              std::string name) {
    return update_app_data([&](AppDataFile& data) {
        // The search and the append share one cycle, so two simultaneous calls for the same folder
        // cannot both find it missing and add it twice.
        const bool listed =
            std::any_of(data.projects.begin(), data.projects.end(),
                        [&](const ProjectEntry& e) { return same_project_path(e.path, project); });
        if (listed) return false;
        data.projects.push_back(ProjectEntry{project, std::move(name)});
        return true;
    });
}

Result<void, StorageError> remove_recent_project(const std::filesystem::path& project) {
    return update_app_data([&](AppDataFile& data) {
        std::erase_if(data.projects,
                      [&](const ProjectEntry& e) { return same_project_path(e.path, project); });
        return true;
    });
}

bool same_project_path(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.native() == b.native() || path_components(a.native()) == path_components(b.native());
}

std::optional<std::size_t> find_project_index(const std::vector<ProjectEntry>& projects,
                                              const std::filesystem::path& project) {
    // The index belongs to the list passed in and may be wrong once that list changes.
    for (std::size_t i = 0; i < projects.size(); ++i)
        if (same_project_path(projects[i].path, project)) return i;
    return std::nullopt;
}

}  // namespace varnolith
