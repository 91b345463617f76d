/*
 * Replaces or creates a file by filling a temporary one in the same folder and renaming it into
 * place. write_file_atomically resolves links when replacing, opens the parent folder and hands
 * its descriptor to write_file_in_folder, which checks permissions, then creates, writes, flushes
 * and renames. The names are relative to that one descriptor, so these steps stay in the same
 * folder even if its path changes meanwhile. TemporaryFile owns the unfinished file, and its
 * destructor cleans up on an early return; release() must follow a successful rename.
 */
#include "storage/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "base/unique_fd.hpp"

namespace varnolith {
namespace {

// Call this directly after the failing system call, since a later one may change errno.
std::error_code last_error() { return {errno, std::system_category()}; }

// Closes the descriptor and removes the temporary file unless the rename took it.
class TemporaryFile {
public:
    // The folder descriptor is borrowed: it is not closed here and must stay open until the
    // destructor has run.
    explicit TemporaryFile(int folder_fd) : folder_fd_(folder_fd) {}
    // A copy would close the same descriptor and unlink the same name a second time.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlinkat(folder_fd_, name_.c_str(), 0);
    }

    Result<void, StorageError> create(const std::string& name) {
        std::random_device entropy;
        for (int attempt = 0; attempt < 16; ++attempt) {
            // Two numbers of eight hex digits each, plus the terminating zero.
            char suffix[17];
            std::snprintf(suffix, sizeof suffix, "%08x%08x", entropy(), entropy());
            // A shortened name keeps the temporary name within the file system's limit.
            std::string candidate =
                "." + name.substr(0, 100) + std::string(temporary_file_marker) + suffix;
            // O_EXCL makes the call fail if the name is taken, so an existing file is not opened
            // or truncated. The umask still applies to 0666.
            fd_ = ::openat(folder_fd_, candidate.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            // The name is stored only once the file is ours; otherwise the destructor could unlink
            // a file somebody else created.
            if (fd_ >= 0) {
                name_ = std::move(candidate);
                return {};
            }
            // Only a taken name is worth another random suffix; other errors would come back.
            if (errno != EEXIST) return Unexpected{StorageError::io(last_error())};
        }
        return Unexpected{StorageError::io(std::make_error_code(std::errc::file_exists))};
    }

    Result<void, StorageError> write_all(std::string_view bytes) {
        while (!bytes.empty()) {
            // write() may accept fewer bytes than offered: if it takes 4 of 10, the loop goes on
            // with the remaining 6. A call interrupted by a signal is repeated.
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return Unexpected{StorageError::io(last_error())};
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    Result<void, StorageError> take_mode(mode_t mode) {
        // The mask drops the file type from st_mode, so 0100644 becomes 0644. Unlike the mode
        // given at creation, fchmod ignores the umask.
        if (::fchmod(fd_, mode & 07777) != 0) return Unexpected{StorageError::io(last_error())};
        return {};
    }

    Result<void, StorageError> flush_and_close() {
        // Without the flush, a crash after the rename could leave the target name on a file whose
        // data had not reached the disk.
        if (::fsync(fd_) != 0) return Unexpected{StorageError::io(last_error())};
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the number again if close()
        // reports an error.
        fd_ = -1;
        if (::close(fd) != 0) return Unexpected{StorageError::io(last_error())};
        return {};
    }

    const std::string& name() const { return name_; }
    void release() { name_.clear(); }

private:
    int folder_fd_;
    int fd_ = -1;
    std::string name_;
};

// The file a chain of symbolic links ends at; the path itself when it is no link.
Result<std::filesystem::path, StorageError> final_target(std::filesystem::path file) {
    // Bounds the walk, so links that point at each other end in an error; a chain of up to 39
    // links resolves.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(file, ec);
        // A missing file also ends the walk, so a dangling link yields the path it points to and
        // the file is created there.
        if (ec || status.type() != std::filesystem::file_type::symlink) return file;
        std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) return Unexpected{StorageError::io(ec)};
        // A relative target counts from the link's own folder: "/p/a" linking to "../q/b" becomes
        // "/p/../q/b".
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return Unexpected{
        StorageError::io(std::make_error_code(std::errc::too_many_symbolic_link_levels))};
}

bool in_our_groups(gid_t group) {
    // getgroups need not list the effective group, so it is compared separately.
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // The group list can change between the two calls; a failed second call counts as no groups.
    const int got = ::getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) !=
           groups.begin() + std::max(got, 0);
}

}  // namespace

Result<void, StorageError> rename_in_folders(int from_folder, const std::string& from,
                                             int to_folder, const std::string& to, WriteMode mode) {
    if (mode == WriteMode::Replace) {
        if (::renameat(from_folder, from.c_str(), to_folder, to.c_str()) != 0)
            return Unexpected{StorageError::io(last_error())};
        return {};
    }
    if (::renameat2(from_folder, from.c_str(), to_folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // Only these two errors mean that the flag or the call is unsupported. Others, such as an
    // existing target, are final.
    if (errno != EINVAL && errno != ENOSYS) return Unexpected{StorageError::io(last_error())};
    // File systems without no-replace renames: a hard link fails just as surely on an existing
    // name.
    if (::linkat(from_folder, from.c_str(), to_folder, to.c_str(), 0) != 0)
        return Unexpected{StorageError::io(last_error())};
    ::unlinkat(from_folder, from.c_str(), 0);
    return {};
}

bool mode_allows_writing(unsigned mode, unsigned owner, unsigned group) {
    // The first matching class decides alone: with mode 0464 the owner is refused although the
    // group may write.
    if (owner == ::geteuid()) return (mode & S_IWUSR) != 0;
    if (in_our_groups(group)) return (mode & S_IWGRP) != 0;
    return (mode & S_IWOTH) != 0;
}

Result<void, StorageError> write_file_in_folder(int folder_fd, const std::string& name,
                                                std::string_view bytes, WriteMode mode) {
    struct stat old {};
    // CreateNew makes no check here; the rename itself detects a taken name, leaving no gap
    // between test and creation.
    const bool replacing = mode == WriteMode::Replace &&
                           ::fstatat(folder_fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // A link's own bits say nothing about write access, so they are neither checked here nor
    // copied later.
    if (replacing && !S_ISLNK(old.st_mode) &&
        !mode_allows_writing(old.st_mode, old.st_uid, old.st_gid))
        return Unexpected{StorageError::io(std::make_error_code(std::errc::permission_denied))};
    TemporaryFile temporary(folder_fd);
    if (auto ok = temporary.create(name); !ok) return ok;
    if (auto ok = temporary.write_all(bytes); !ok) return ok;
    // A new file keeps the default bits.
    if (replacing && !S_ISLNK(old.st_mode)) {
        if (auto ok = temporary.take_mode(old.st_mode); !ok) return ok;
    }
    if (auto ok = temporary.flush_and_close(); !ok) return ok;
    if (auto ok = rename_in_folders(folder_fd, temporary.name(), folder_fd, name, mode); !ok)
        return ok;
    temporary.release();
    // So that the rename itself survives a crash; the new text is complete either way.
    ::fsync(folder_fd);
    return {};
}

bool is_temporary_file_name(std::string_view file_name) {
    // The marker may stand anywhere after the leading dot, and the random part is not examined.
    return file_name.starts_with('.') &&
           file_name.find(temporary_file_marker) != std::string_view::npos;
}

Result<void, StorageError> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes, WriteMode mode) {
    // A link at a new name may point anywhere, even outside the project: it is never followed.
    Result<std::filesystem::path, StorageError> target = file;
    if (mode == WriteMode::Replace) target = final_target(file);
    if (!target) return Unexpected{std::move(target).error()};
    std::filesystem::path folder = target->parent_path();
    // A bare name such as "a.yaml" has an empty parent path, which open() would reject.
    if (folder.empty()) folder = ".";
    const UniqueFd folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_fd.valid()) return Unexpected{StorageError::io(last_error())};
    return write_file_in_folder(folder_fd.get(), target->filename().native(), bytes, mode);
}

}  // namespace varnolith
