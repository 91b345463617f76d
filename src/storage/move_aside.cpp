/*
 * Moves a file below a root into a folder below the same root, under the first free name. Both
 * paths are made relative to the root and the folder is created before the rename is tried with
 * one candidate name after another.
 */
#include "storage/move_aside.hpp"

#include "storage/beneath.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {
namespace {

// "bug.md" stays as it is for attempt 1 and becomes "bug (2).md" for attempt 2.
std::filesystem::path candidate(const std::filesystem::path& name, int attempt) {
    if (attempt == 1) return name;
    std::string numbered = name.stem().native() + " (" + std::to_string(attempt) + ")";
    return numbered + name.extension().native();
}

}  // namespace

Result<std::filesystem::path, std::string> move_file_into_folder(
    const std::filesystem::path& root, const std::filesystem::path& file,
    const std::filesystem::path& folder) {
    const std::filesystem::path name = file.filename();
    if (name.empty() || name == "." || name == "..")
        return Unexpected{std::string("Invalid file path")};
    const auto from = relative_below(root, file);
    const auto into = relative_below(root, folder);
    if (!from || !into) return Unexpected{std::string("Invalid file path")};
    if (auto made = make_folders_beneath(root, *into); !made)
        return Unexpected{made.error().display()};
    const StorageError taken = StorageError::io(std::make_error_code(std::errc::file_exists));
    // The rename itself finds out whether a name is taken, so no gap opens between a look and the
    // move.
    for (int attempt = 1;; ++attempt) {
        const std::filesystem::path target = *into / candidate(name, attempt);
        auto moved = rename_beneath(root, *from, target, WriteMode::CreateNew);
        if (moved) return root / target;
        if (moved.error() != taken) return Unexpected{moved.error().display()};
    }
}

}  // namespace varnolith
