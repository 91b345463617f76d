/*
 * Walks a folder tree depth first and unlinks regular files that have a temporary name and are old
 * enough. The entry point opens the root and starts a Sweep, whose two methods call each other on
 * the way down and share one cutoff and one count. Names are resolved against open folder
 * descriptors, and whatever cannot be opened, examined or unlinked is passed over uncounted.
 */
#include "storage/temporary_sweep.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "storage/atomic_write.hpp"

namespace varnolith {
namespace {

// Deeper than any project's folders; bounds the walk whatever the disk holds.
constexpr int max_sweep_depth = 32;

struct Sweep {
    std::int64_t cutoff;  // files modified at or before this second go
    std::size_t removed = 0;

    // Takes the descriptor of an open folder and closes it.
    void folder(int fd, int depth) {
        // On success the stream owns fd and closedir closes it; on failure fd is still ours to
        // close.
        DIR* listing = ::fdopendir(fd);
        if (listing == nullptr) {
            ::close(fd);
            return;
        }
        // Listed in full before any unlink, so that removals cannot disturb the reading.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        for (const std::string& name : names) entry(::dirfd(listing), name, depth);
        ::closedir(listing);
    }

    void entry(int folder_fd, const std::string& name, int depth) {
        struct stat st {};
        if (::fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
        if (S_ISDIR(st.st_mode)) {
            if (depth >= max_sweep_depth) return;
            // O_NOFOLLOW makes this fail if the name became a link after the fstatat.
            const int inner =
                ::openat(folder_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner >= 0) folder(inner, depth + 1);
            return;
        }
        if (!S_ISREG(st.st_mode) || !is_temporary_file_name(name)) return;
        if (st.st_mtim.tv_sec > cutoff) return;
        if (::unlinkat(folder_fd, name.c_str(), 0) == 0) ++removed;
    }
};

}  // namespace

std::size_t sweep_stale_temporary_files(const std::filesystem::path& folder, Timestamp now,
                                        std::int64_t max_age_seconds) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    // With now at 10000 and an age of 3600 the cutoff is 6400: a file of second 6400 goes, one of
    // 6401 stays.
    Sweep sweep{now.seconds - max_age_seconds};
    sweep.folder(fd, 0);
    return sweep.removed;
}

}  // namespace varnolith
