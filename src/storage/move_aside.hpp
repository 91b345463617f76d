#pragma once

// Moving a file into another folder (an unreadable item file into `invalid_archive/`) without
// ever replacing a file that is already there.

#include <filesystem>
#include <string>

#include "base/result.hpp"

namespace varnolith {

// Creates the folder with its parents and renames the file into it under its own name, or, when
// that name is taken, under the first free "<stem> (2)<extension>", "(3)" ... Both lie below
// `root` and are reached through real folders only (see beneath.hpp). Returns the new path; a
// failure is the text the user is shown ("Invalid file path" for a path without a file name or
// outside the root), and the file then stays where it was.
Result<std::filesystem::path, std::string> move_file_into_folder(
    const std::filesystem::path& root, const std::filesystem::path& file,
    const std::filesystem::path& folder);

}  // namespace varnolith
