#pragma once

// ~/.varnolith/projects.yaml: the application's settings and its known projects. Every change is
// a whole read-modify-write of the file; the cycles of one process are serialised, so two setters
// on different threads never lose each other's change. A file that cannot be read is never
// overwritten by a setter.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "models/project/app_data.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// `<home>/.varnolith/projects.yaml`.
Result<std::filesystem::path, StorageError> app_data_path();

// The default document when the file does not exist; nothing is written then.
Result<AppDataFile, StorageError> load_app_data();
Result<void, StorageError> save_app_data(const AppDataFile& file);

// One read-modify-write cycle: `change` edits the loaded document and returns whether it is to be
// written. Callers that change a part no setter covers (the split-screen choice) use this.
// `change` runs under the file's lock, so it must not call back into this store.
Result<void, StorageError> update_app_data(const std::function<bool(AppDataFile&)>& change);

Result<void, StorageError> set_app_theme(ThemeMode theme);
Result<void, StorageError> set_app_text_size(TextSize text_size);
Result<void, StorageError> set_app_item_terminology(ItemTerminology terminology);
Result<void, StorageError> set_global_assignees(std::vector<Assignee> assignees);
Result<void, StorageError> set_global_labels(std::vector<Label> labels);
Result<void, StorageError> set_global_statuses(StatusConfig statuses);
Result<void, StorageError> set_onboarding_state(OnboardingData onboarding);
// Both in one cycle; an empty text removes its key.
Result<void, StorageError> set_user_details(std::string name, std::string email);
// None clears it.
Result<void, StorageError> set_last_opened_project(std::optional<std::filesystem::path> project);

Result<std::vector<ProjectEntry>, StorageError> load_recent_projects();
Result<void, StorageError> set_recent_projects(std::vector<ProjectEntry> projects);
// Appends unless a listed entry has an equal path; then nothing is written and the listed entry
// keeps its name.
Result<void, StorageError> add_recent_project(const std::filesystem::path& project,
                                              std::string name);
// Removes every entry with an equal path; the file is rewritten also when none had it.
Result<void, StorageError> remove_recent_project(const std::filesystem::path& project);

// Byte-equal, or equal component by component, so "a/b/", "a//b" and "a/b" are one project.
bool same_project_path(const std::filesystem::path& a, const std::filesystem::path& b);

// The position of the first known project whose folder is `project` (component by component).
std::optional<std::size_t> find_project_index(const std::vector<ProjectEntry>& projects,
                                              const std::filesystem::path& project);

}  // namespace varnolith
