#include "storage/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace varnolith {
namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

// Closes the descriptor and removes the temporary file unless the rename took it.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    Result<void, StorageError> create(const std::filesystem::path& folder, const std::string& name) {
        std::random_device entropy;
        for (int attempt = 0; attempt < 16; ++attempt) {
            char suffix[17];
            std::snprintf(suffix, sizeof suffix, "%08x%08x", entropy(), entropy());
            // A shortened name keeps the temporary name within the file system's limit.
            std::filesystem::path candidate = folder / ("." + name.substr(0, 100) +
                                                        std::string(temporary_file_marker) + suffix);
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = std::move(candidate);
                return {};
            }
            if (errno != EEXIST) return Unexpected{StorageError::io(last_error())};
        }
        return Unexpected{StorageError::io(std::make_error_code(std::errc::file_exists))};
    }

    Result<void, StorageError> write_all(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return Unexpected{StorageError::io(last_error())};
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    Result<void, StorageError> keep_mode_of(const std::filesystem::path& old_file) {
        struct stat old {};
        if (::stat(old_file.c_str(), &old) != 0) return {};  // a new file keeps the default bits
        if (::fchmod(fd_, old.st_mode & 07777) != 0) return Unexpected{StorageError::io(last_error())};
        return {};
    }

    Result<void, StorageError> flush_and_close() {
        if (::fsync(fd_) != 0) return Unexpected{StorageError::io(last_error())};
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Unexpected{StorageError::io(last_error())};
        return {};
    }

    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    int fd_ = -1;
    std::filesystem::path path_;
};

// The file a chain of symbolic links ends at; the path itself when it is no link.
Result<std::filesystem::path, StorageError> final_target(std::filesystem::path file) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(file, ec);
        if (ec || status.type() != std::filesystem::file_type::symlink) return file;
        std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) return Unexpected{StorageError::io(ec)};
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return Unexpected{StorageError::io(std::make_error_code(std::errc::too_many_symbolic_link_levels))};
}

Result<void, StorageError> rename_into_place(const std::filesystem::path& from,
                                             const std::filesystem::path& to, WriteMode mode) {
    if (mode == WriteMode::Replace) {
        if (::rename(from.c_str(), to.c_str()) != 0) return Unexpected{StorageError::io(last_error())};
        return {};
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return Unexpected{StorageError::io(last_error())};
    // File systems without no-replace renames: a hard link fails just as surely on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return Unexpected{StorageError::io(last_error())};
    ::unlink(from.c_str());
    return {};
}

// So that the rename itself survives a crash; the new text is complete either way.
void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool is_temporary_file_name(std::string_view file_name) {
    return file_name.starts_with('.') && file_name.find(temporary_file_marker) != std::string_view::npos;
}

Result<void, StorageError> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes, WriteMode mode) {
    // A link at a new name may point anywhere, even outside the project: it is never followed.
    Result<std::filesystem::path, StorageError> target = file;
    if (mode == WriteMode::Replace) target = final_target(file);
    if (!target) return Unexpected{std::move(target).error()};
    std::filesystem::path folder = target->parent_path();
    if (folder.empty()) folder = ".";
    TemporaryFile temporary;
    if (auto ok = temporary.create(folder, target->filename().native()); !ok) return ok;
    if (auto ok = temporary.write_all(bytes); !ok) return ok;
    if (auto ok = temporary.keep_mode_of(*target); !ok) return ok;
    if (auto ok = temporary.flush_and_close(); !ok) return ok;
    if (auto ok = rename_into_place(temporary.path(), *target, mode); !ok) return ok;
    temporary.release();
    sync_folder(folder);
    return {};
}

}  // namespace varnolith
