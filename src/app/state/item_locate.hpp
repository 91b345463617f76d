#pragma once

// Finding an item's active file again by its ID, as the watcher reload, the editor and the
// conflict check do: channel folders in listing order, archived copies never.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnolith {

// The channel folders of the data folder; a listing error counts as none.
std::vector<std::string> channel_folders_or_none(const std::filesystem::path& data_folder);

// True when the metadata of `path` can be read (links followed).
bool item_file_exists(const std::filesystem::path& path);

// `<data>/<folder>/<kind folder>/<id>.yaml` of the first channel folder where it exists.
std::optional<std::filesystem::path> locate_item_file(const std::filesystem::path& data_folder,
                                                      std::string_view kind_folder,
                                                      std::string_view id);

}  // namespace varnolith
