#pragma once

// Every write and removal below a project goes through here. A path is resolved beneath its
// root folder without following any symbolic link on the way and without leaving the root, so
// a linked folder inside the project can never take a change outside it. The root itself may be
// reached through links: the user chose it. Reading is not restricted here.

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/result.hpp"
#include "base/unique_fd.hpp"
#include "storage/atomic_write.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// How the folders on the way are resolved: by the kernel in one call (openat2), which falls back
// to the walk where the kernel lacks it, or one component at a time without following links.
enum class Resolver { Kernel, Walk };

enum class MissingFolders { Fail, Create };

// The folder `<root>/<relative>` (the root itself when `relative` is empty), opened. A symbolic
// link on the way is refused with "Folder <path> is a symbolic link; files are not written or
// removed through it", an absolute path or ".." with "Path <relative> is not inside <root>".
// Missing folders are made (0777 before the umask) when asked.
Result<UniqueFd, StorageError> open_folder_beneath(const std::filesystem::path& root,
                                                   const std::filesystem::path& relative,
                                                   MissingFolders missing,
                                                   Resolver resolver = Resolver::Kernel);

// Makes `<root>/<relative>` with its missing folders.
Result<void, StorageError> make_folders_beneath(const std::filesystem::path& root,
                                                const std::filesystem::path& relative,
                                                Resolver resolver = Resolver::Kernel);

// Writes the file in one step as write_file_atomically does, by default creating its missing
// folders. A symbolic link at the file's own name is never written through: replacing one is
// refused, and for a new file it is a name already taken.
Result<void, StorageError> write_file_beneath(const std::filesystem::path& root,
                                              const std::filesystem::path& relative,
                                              std::string_view bytes,
                                              WriteMode mode = WriteMode::Replace,
                                              MissingFolders missing = MissingFolders::Create,
                                              Resolver resolver = Resolver::Kernel);

// Removes the file (a link at the name goes as a link). A missing file is the "No such file or
// directory" I/O error; a folder is refused.
Result<void, StorageError> remove_file_beneath(const std::filesystem::path& root,
                                               const std::filesystem::path& relative,
                                               Resolver resolver = Resolver::Kernel);

// Removes the folder when it is empty; a folder with anything in it, or none there, is no error.
Result<void, StorageError> remove_empty_folder_beneath(const std::filesystem::path& root,
                                                       const std::filesystem::path& relative,
                                                       Resolver resolver = Resolver::Kernel);

// Removes the file or folder with everything in it; links inside are removed, never entered.
// Nothing there is no error.
Result<void, StorageError> remove_tree_beneath(const std::filesystem::path& root,
                                               const std::filesystem::path& relative,
                                               Resolver resolver = Resolver::Kernel);

// Renames `from` to `to`, both below the root; the target folder is created when missing. With
// CreateNew an existing target is never replaced ("File exists").
Result<void, StorageError> rename_beneath(const std::filesystem::path& root,
                                          const std::filesystem::path& from,
                                          const std::filesystem::path& to,
                                          WriteMode mode = WriteMode::Replace,
                                          Resolver resolver = Resolver::Kernel);

// The refusal for a link on the way.
StorageError linked_folder_error(const std::filesystem::path& folder);

// `path` relative to `root` when it lies lexically below it (or is it); none otherwise.
std::optional<std::filesystem::path> relative_below(const std::filesystem::path& root,
                                                    const std::filesystem::path& path);

}  // namespace varnolith
