#pragma once

// An advisory lock that other processes see: `flock` on a file of its own beside the guarded
// file, held until the owner goes. It holds off cooperating writers only; readers never wait.

#include <filesystem>
#include <utility>

#include "base/result.hpp"
#include "base/unique_fd.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

class FileLock {
public:
    // Waits for the exclusive lock on `<file>.lock`, created when missing.
    static Result<FileLock, StorageError> exclusive_beside(const std::filesystem::path& file);

private:
    explicit FileLock(UniqueFd fd) : fd_(std::move(fd)) {}
    UniqueFd fd_;  // closing it releases the lock
};

}  // namespace varnolith
