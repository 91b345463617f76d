#pragma once

// Files stored under a name of the user's or the clock's choosing never replace one already
// there: the name is taken as is when free, else "name-2.ext", "name-3.ext" ... Each candidate is
// created exclusively, so two savers racing for one name both keep their files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// The longest name a Linux file system takes for one folder entry, in bytes.
inline constexpr std::size_t max_file_name_bytes = 255;

// The n-th candidate for `name`: the name itself for 1, else its stem with "-n" before the
// extension ("shot.png" -> "shot-2.png"; ".env" and "notes" take the number at the end).
std::string numbered_name(std::string_view name, int n);
// `stem` + "-n" + `extension`, within the name limit: a stem too long for it is cut at the end
// of a UTF-8 character, and when the extension leaves no room the whole name is cut instead.
std::string join_numbered(std::string_view stem, std::string_view extension, unsigned n);

// Calls `create` with each candidate path in `folder` until it succeeds, and returns the name it
// took. `create` must fail with the "File exists" I/O error when the name is taken; any other
// error ends the search.
using CreateExclusively = std::function<Result<void, StorageError>(const std::filesystem::path&)>;
Result<std::string, StorageError> create_with_free_name(const std::filesystem::path& folder,
                                                        std::string_view name,
                                                        const CreateExclusively& create);

// Writes `bytes` as a new file under the first free candidate of `name` in `<root>/<folder>`,
// which is created and entered without following links (see beneath.hpp); returns the name used.
Result<std::string, StorageError> write_new_file(const std::filesystem::path& root,
                                                 const std::filesystem::path& folder,
                                                 std::string_view name, std::string_view bytes);

// Copies the file at `source` into `<root>/<folder>` as above; returns the name used. A copy
// that fails part-way leaves no file behind.
Result<std::string, StorageError> copy_to_new_file(const std::filesystem::path& source,
                                                   const std::filesystem::path& root,
                                                   const std::filesystem::path& folder,
                                                   std::string_view name);

}  // namespace varnolith
