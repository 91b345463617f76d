#pragma once

// Reading one epic, issue or bug file by the size-limited load rule. The item's id becomes a file
// name when the item is saved, so a document whose id is not one plain name is refused here.

#include <filesystem>

#include "base/result.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

Result<IssueFile, StorageError> load_issue_file(const std::filesystem::path& file);
Result<BugFile, StorageError> load_bug_file(const std::filesystem::path& file);
Result<EpicFile, StorageError> load_epic_file(const std::filesystem::path& file);

}  // namespace varnolith
