#pragma once

// Every document is saved the same way: the text goes to a temporary file in the target's own
// folder, is flushed to disk, takes the old file's permission bits, and is renamed over the
// target. A failure removes the temporary file and leaves the old file as it was. A file whose
// permission bits deny writing to us is not replaced: the rename would otherwise pass over them.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// Temporary files are named `.<name>.vn-tmp-<random>`; watchers skip them.
inline constexpr std::string_view temporary_file_marker = ".vn-tmp-";
bool is_temporary_file_name(std::string_view file_name);

enum class WriteMode {
    Replace,    // the file is created or replaced
    CreateNew,  // an existing file of that name is never replaced (fails with "File exists")
};

// Writes `bytes` to `file` as one step. When replacing, a symbolic link is kept: the text goes
// beside the link's final target and replaces that. A new file's own name is never followed:
// anything there, a dangling link included, already exists. The parent folder must exist.
Result<void, StorageError> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes,
                                                 WriteMode mode = WriteMode::Replace);

// As above for `name` inside an open folder; a link at the name is not followed (replacing
// treats it as the file, creating as a taken name).
Result<void, StorageError> write_file_in_folder(int folder_fd, const std::string& name,
                                                std::string_view bytes, WriteMode mode);

// Renames between two open folders; with CreateNew an existing target is never replaced
// ("File exists"), also where the file system has no such rename.
Result<void, StorageError> rename_in_folders(int from_folder, const std::string& from,
                                             int to_folder, const std::string& to, WriteMode mode);

// Whether the permission bits of the class we fall in (owner, group or others) allow writing.
// The bits alone decide, for root too: a file made read-only stays so for every save.
bool mode_allows_writing(unsigned mode, unsigned owner, unsigned group);

}  // namespace varnolith
