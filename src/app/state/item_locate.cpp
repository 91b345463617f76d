/*
 * Finds an item's file by trying the same file name in one channel folder after another. Errors
 * are not reported: they look the same as nothing found.
 */
#include "app/state/item_locate.hpp"

#include <system_error>

#include "storage/layout.hpp"

namespace varnolith {

std::vector<std::string> channel_folders_or_none(const std::filesystem::path& data_folder) {
    auto folders = list_channel_folders(data_folder);
    if (!folders) return {};
    return std::move(*folders);
}

bool item_file_exists(const std::filesystem::path& path) {
    // With an error code the query does not throw for an unreadable path; it counts as absent.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status);
}

std::optional<std::filesystem::path> locate_item_file(const std::filesystem::path& data_folder,
                                                      std::string_view kind_folder,
                                                      std::string_view id) {
    const std::string name = std::string(id) + ".yaml";
    for (const std::string& folder : channel_folders_or_none(data_folder)) {
        std::filesystem::path candidate = data_folder / folder / kind_folder / name;
        // If several folders hold the same id, the first one listed wins.
        if (item_file_exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace varnolith
