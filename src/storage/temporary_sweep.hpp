#pragma once

// Our temporary files (see atomic_write.hpp) outlive a save that never finished: the process was
// killed between creating one and renaming it over its target. Opening a project removes those
// old enough that no save can still be writing them, in this process or another window.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "models/time.hpp"

namespace varnolith {

// A save takes well under a second; an hour leaves room for any slow disk.
inline constexpr std::int64_t stale_temporary_file_seconds = 3600;

// Removes the temporary files last modified at least `max_age_seconds` before `now` from the
// folder and every real folder below it; links are neither entered nor removed. Returns how many
// went. Failures are skipped: what stays is tried again at the next opening.
std::size_t sweep_stale_temporary_files(
    const std::filesystem::path& folder, Timestamp now,
    std::int64_t max_age_seconds = stale_temporary_file_seconds);

}  // namespace varnolith
