#pragma once

// Where a note operation may reach: the notes folder and plain names below it, through real
// folders only.

#include <filesystem>
#include <string>

#include "base/result.hpp"

namespace varnolith {

enum class NoteTarget {
    Entry,   // a note or folder strictly inside the notes folder
    Folder,  // a folder to put something in: the notes folder itself or one inside it
};

// Refuses a path that does not start with `notes_folder`, whose further components are not
// plain names, or whose folders below the notes folder include a symbolic link. The entry
// itself may be a link unless it is a `Folder` target, which is entered.
Result<void, std::string> check_note_target(const std::filesystem::path& notes_folder,
                                            const std::filesystem::path& target, NoteTarget kind);

}  // namespace varnolith
