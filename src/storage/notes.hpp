#pragma once

// Notes on disk: Markdown files in a folder tree under `<data>/<channel folder>/notes`. Every
// function blocks, keeps no state and returns a text already worded for the user on failure.
// Each operation that changes the disk is given the notes folder it works in and refuses a
// target outside it or behind a linked folder, so a typed or stale path never reaches further.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace varnolith {

struct NoteNode {
    std::string name;  // as on disk when UTF-8; see `scan_notes_dir` otherwise
    std::filesystem::path path;
    bool is_dir = false;
    std::vector<NoteNode> children;  // folders first, then notes; empty for a note
    // A linked folder's target as the link holds it: listed, never entered, so no children.
    std::optional<std::string> link_target{};

    bool operator==(const NoteNode&) const = default;
};

// Folders below the notes folder listed at most this deep, entries examined per folder.
inline constexpr int max_note_depth = 10;
inline constexpr std::size_t max_note_folder_entries = 500;

// A file whose extension, lower-cased, is "md" or "markdown".
bool is_note_file_name(std::string_view name);

// The tree of one folder at `depth` (0 for the notes folder). A sub-folder that cannot be listed
// is left out silently; a linked folder is shown but not entered.
Result<NoteNode, std::string> scan_notes_dir(const std::filesystem::path& folder, int depth);
Result<NoteNode, std::string> list_notes(const std::filesystem::path& notes_folder);

Result<std::string, std::string> read_note(const std::filesystem::path& path);

// The operations below refuse a path that is not `notes_folder` followed by plain names, or
// that passes through a linked folder on its way.
Result<void, std::string> save_note(const std::filesystem::path& notes_folder,
                                    const std::filesystem::path& path, std::string_view text);
Result<std::filesystem::path, std::string> create_note(const std::filesystem::path& notes_folder,
                                                       const std::filesystem::path& path,
                                                       std::string_view text);
Result<std::filesystem::path, std::string> create_note_folder(
    const std::filesystem::path& notes_folder, const std::filesystem::path& path);
// A linked entry is removed as a link, never followed.
Result<void, std::string> delete_note_entry(const std::filesystem::path& notes_folder,
                                            const std::filesystem::path& path);
// Into `target_folder` (the notes folder itself allowed), keeping the entry's name.
Result<std::filesystem::path, std::string> move_note_entry(
    const std::filesystem::path& notes_folder, const std::filesystem::path& source,
    const std::filesystem::path& target_folder);
// Within its folder; a note's new name gets ".md" unless it already ends with it.
Result<std::filesystem::path, std::string> rename_note_entry(
    const std::filesystem::path& notes_folder, const std::filesystem::path& path,
    std::string_view new_name);

}  // namespace varnolith
