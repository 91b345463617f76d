#include "storage/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace varnolith {

Result<FileLock, StorageError> FileLock::exclusive_beside(const std::filesystem::path& file) {
    std::filesystem::path lock_path = file;
    lock_path += ".lock";
    const int flags = O_CLOEXEC | O_NOFOLLOW;
    UniqueFd fd(::open(lock_path.c_str(), O_RDWR | O_CREAT | flags, 0600));
    // A lock file someone else made, or a folder we may only read: a read-only descriptor
    // locks just as well.
    if (!fd.valid() && (errno == EACCES || errno == EROFS))
        fd = UniqueFd(::open(lock_path.c_str(), O_RDONLY | flags));
    if (!fd.valid()) return Unexpected{StorageError::io({errno, std::system_category()})};
    while (::flock(fd.get(), LOCK_EX) != 0)
        if (errno != EINTR) return Unexpected{StorageError::io({errno, std::system_category()})};
    return FileLock(std::move(fd));
}

}  // namespace varnolith
