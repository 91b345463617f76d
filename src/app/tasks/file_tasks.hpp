#pragma once

// Single-file work of the invalid-files dialog, off the main thread. Each task answers with the
// path it handled, or the error text; on failure the file is left as it was.

#include <filesystem>
#include <string>

#include "app/update/update.hpp"

namespace varnolith::tasks {

// Moves the file into `target_folder` (created with its parents) under its own name, or the
// first free numbered name when that one is taken: nothing there is ever replaced. Answers
// `InvalidFileArchived` with the file's path before the move.
Task move_file_task(std::filesystem::path data, std::filesystem::path file,
                    std::filesystem::path target_folder);

// Replaces the file's contents with `text` in one step (created when missing). Answers
// `InvalidFileSaved`.
Task save_file_contents_task(std::filesystem::path data, std::filesystem::path file,
                             std::string text);

// Removes the file (never a folder). Answers `InvalidFileDeleted`.
Task remove_file_task(std::filesystem::path data, std::filesystem::path file);

}  // namespace varnolith::tasks
