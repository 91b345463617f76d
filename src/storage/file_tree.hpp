#pragma once

// A snapshot of the project folder as a tree for the files view, and reading and writing its
// text files. Blocking; errors are the texts the user reads.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/time.hpp"

namespace varnolith {

struct FileNode {
    std::string name;            // the entry's name with bytes that are not UTF-8 shown as U+FFFD
    std::string key;             // `name` lower-cased: the sort and filter key
    std::filesystem::path path;  // built from the raw entry name, so it opens what it names
    bool is_dir = false;         // following links: a link to a folder is a folder
    std::vector<FileNode> children;  // visible entries, folders first, then by `key`
    // A linked folder's target as the link holds it: listed, never entered, so no children.
    std::optional<std::string> link_target{};
};

struct FileTree {
    FileNode root;
    bool truncated = false;  // the entry limit was reached: entries after it are left out
};

struct FileTreeLimits {
    std::size_t max_entries = 100'000;  // nodes below the root
    int max_depth = 10;                 // a folder at this depth gets no children
};

// The tree under `folder`. A symbolic link to a folder is listed but not entered, and no folder
// is entered twice, so links and mounts never make the walk longer than the folder itself.
Result<FileTree, std::string> build_file_tree(const std::filesystem::path& folder,
                                              FileTreeLimits limits = {});

// Whether the viewer opens the file as text: by its extension or its whole name. Touches no file.
bool is_text_file(const std::filesystem::path& path);

// What the viewer shows of a path it does not open as text, read following links.
struct FileDetails {
    bool is_regular = false;  // false also when the metadata cannot be read
    std::uint64_t size = 0;
    std::optional<Timestamp> modified;  // none when it cannot be read
    // What a path that is neither a regular file nor a folder is ("Named pipe", "Character
    // device" ...); empty for those two and when the metadata cannot be read.
    std::string special_kind;

    bool operator==(const FileDetails&) const = default;
};
FileDetails read_file_details(const std::filesystem::path& path);

// The largest file the viewer opens as text.
inline constexpr std::uint64_t max_viewed_text_bytes = 1'048'576;

// The whole file, which must be a regular file of at most `max_bytes` and UTF-8. Pipes and
// devices are refused without waiting on them, also when a link leads there.
Result<std::string, std::string> read_text_file(const std::filesystem::path& path,
                                                std::uint64_t max_bytes = max_viewed_text_bytes);
// Replaces the file in one step. It must lie below `project`, reached through real folders only:
// a linked folder on the way, or a path outside, is refused.
Result<void, std::string> write_text_file(const std::filesystem::path& project,
                                          const std::filesystem::path& path, std::string_view text);

}  // namespace varnolith
