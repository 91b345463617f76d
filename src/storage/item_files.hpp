#pragma once

// Each epic, issue and bug lives in `<data>/<channel folder>/<kind>/<id>.yaml`, the channel
// folder being the alias of the item's channel. Saving writes that file, archiving moves the
// item into `<kind>/archive/`, deleting removes the active file wherever it lies. None of them
// writes or removes through a channel, kind or archive folder that is a symbolic link.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// Write the item's active file under a fresh header, creating its kind folder. An item whose
// channel changed is written into the new channel's folder only.
Result<void, StorageError> save_issue(const std::filesystem::path& data_folder, const Issue& issue,
                                      std::span<const Channel> channels);
Result<void, StorageError> save_bug(const std::filesystem::path& data_folder, const Bug& bug,
                                    std::span<const Channel> channels);
Result<void, StorageError> save_epic(const std::filesystem::path& data_folder, const Epic& epic,
                                     std::span<const Channel> channels);

// As above for an item just created: an existing file of that name is never replaced, so an id
// handed out twice fails ("issue already exists: PQ-12.yaml") instead of overwriting an item.
Result<void, StorageError> save_new_issue(const std::filesystem::path& data_folder,
                                          const Issue& issue, std::span<const Channel> channels);
Result<void, StorageError> save_new_bug(const std::filesystem::path& data_folder, const Bug& bug,
                                        std::span<const Channel> channels);
Result<void, StorageError> save_new_epic(const std::filesystem::path& data_folder, const Epic& epic,
                                         std::span<const Channel> channels);

// Stamp the caller's record as archived at `moment`, write it to the archive folder of its own
// channel (replacing an earlier archived copy) and remove the active file from the first channel
// folder holding one. The item is never without a file: the active file goes only after the
// archived copy is written. A failure to create the archive folder leaves the record unchanged.
Result<void, StorageError> archive_issue(const std::filesystem::path& data_folder, Issue& issue,
                                         std::optional<std::string> archived_by,
                                         std::span<const Channel> channels, Timestamp moment);
Result<void, StorageError> archive_bug(const std::filesystem::path& data_folder, Bug& bug,
                                       std::optional<std::string> archived_by,
                                       std::span<const Channel> channels, Timestamp moment);
Result<void, StorageError> archive_epic(const std::filesystem::path& data_folder, Epic& epic,
                                        std::optional<std::string> archived_by,
                                        std::span<const Channel> channels, Timestamp moment);

// Removes the active file of the item of that kind ("epic", "issue" or "bug") from the first
// channel folder that holds one; archived copies are never touched.
Result<void, StorageError> delete_item_file(const std::filesystem::path& data_folder,
                                            std::string_view kind_word, std::string_view id);

// Removes every archived item file (a `.yaml` name with a stem) from the archive folders of the
// channels' folders and returns how many went. The first failure ends it and is returned.
Result<std::size_t, StorageError> purge_archived_files(const std::filesystem::path& data_folder,
                                                       std::span<const Channel> channels);

}  // namespace varnolith
