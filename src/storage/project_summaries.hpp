#pragma once

// What the dashboard shows of a project without opening it: its name and its item counts per
// channel, read from file names and single lines instead of parsed records.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace varnolith {

struct ChannelSummary {
    std::string id;
    std::string name;
    std::string colour;
    std::size_t total_items = 0;  // epics + issues + bugs
    std::size_t pending = 0;      // issues and bugs not completed; review ones included
    std::size_t review = 0;
    std::size_t completed = 0;
    std::size_t epics = 0;
    std::size_t issues = 0;
    std::size_t bugs = 0;

    bool operator==(const ChannelSummary&) const = default;
};

struct ProjectSummary {
    std::string name;
    std::filesystem::path path;
    std::vector<ChannelSummary> channels;  // in the order of channels.yaml
    std::size_t channel_count = 0;
    std::size_t total_items = 0;
    std::size_t pending = 0;
    std::size_t review = 0;
    std::size_t completed = 0;

    bool operator==(const ProjectSummary&) const = default;
};

// Fails only with "No .varnolith directory found"; anything else unreadable counts less.
Result<ProjectSummary, std::string> load_project_summary(const std::filesystem::path& project);

// The path's last normal component, trailing separators and "." ignored; none for a root, an
// empty path or one that ends in "..".
std::optional<std::filesystem::path> last_normal_component(const std::filesystem::path& path);
// That component as shown to the user (bytes that are not UTF-8 replaced); none when it has none.
std::optional<std::string> file_name_text(const std::filesystem::path& path);

// The folder's own name, or "Unknown Project" when the path has none.
std::string project_name_from_path(const std::filesystem::path& path);

// The value of the first line that starts with "status:", unquoted.
std::optional<std::string> peek_status_line(std::string_view text);

}  // namespace varnolith
