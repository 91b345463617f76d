/*
 * Resolves a relative path to an open folder descriptor below a root, then writes, renames or
 * removes by name inside that descriptor. The public functions split the path with components,
 * which refuses bad paths before the disk is touched, and open the folder through the kernel's
 * resolver or through walk. Those that act on one entry go through open_entry, which keeps the
 * last name apart from its folder. Because the final calls take a descriptor and a bare name,
 * swapping a folder for a link after it was resolved cannot redirect them.
 */
#include "storage/beneath.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// Reads errno at the moment it is called, so nothing that may change errno can come between the
// failing call and this.
StorageError errno_error() { return StorageError::io({errno, std::system_category()}); }
StorageError error_of(std::errc code) { return StorageError::io(std::make_error_code(code)); }

StorageError outside_error(const fs::path& root, const fs::path& relative) {
    return StorageError::invalid_structure("Path " + display_path(relative) + " is not inside " +
                                           display_path(root));
}

// The names along `relative`; none when it is absolute or climbs with "..".
std::optional<std::vector<std::string>> components(const fs::path& relative) {
    if (relative.is_absolute()) return std::nullopt;
    std::vector<std::string> parts;
    for (const fs::path& part : relative) {
        const std::string& name = part.native();
        // Iterating "a/./b/" yields "a", ".", "b" and an empty last part; only "a" and "b" are
        // kept.
        if (name.empty() || name == ".") continue;
        // Refused even where the text would stay inside, as in "a/../b", so the names that remain
        // only ever lead downwards.
        if (name == "..") return std::nullopt;
        parts.push_back(name);
    }
    return parts;
}

// The root may be reached through links; a missing one is made when folders are.
UniqueFd open_root(const fs::path& root, MissingFolders missing) {
    // open() fails on an empty name, so an empty root stands for the current directory.
    const char* name = root.empty() ? "." : root.c_str();
    UniqueFd fd(::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // On failure the invalid descriptor goes back with errno still set, and the callers build
    // their error from it.
    if (fd.valid() || errno != ENOENT || missing != MissingFolders::Create) return fd;
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) {
        // create_directories reports through ec, so its code is put into errno, where the callers
        // look for it.
        errno = ec.value();
        return fd;
    }
    return UniqueFd(::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// One component at a time, never following a link.
Result<UniqueFd, StorageError> walk(const fs::path& root, const std::vector<std::string>& parts,
                                    MissingFolders missing) {
    UniqueFd folder = open_root(root, missing);
    if (!folder.valid()) return Unexpected{errno_error()};
    // Kept only for the error text; the opening itself goes from descriptor to descriptor.
    fs::path walked = root;
    for (const std::string& part : parts) {
        walked /= part;
        // For "attachments/42" this opens "attachments" in the root, then "42" in that descriptor.
        // O_NOFOLLOW makes the open fail when the name is a symbolic link.
        int next =
            ::openat(folder.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && missing == MissingFolders::Create) {
            // EEXIST means someone else made the name in the meantime. The second open decides
            // whether it is a real folder, under the same flags as the first.
            if (::mkdirat(folder.get(), part.c_str(), 0777) != 0 && errno != EEXIST)
                return Unexpected{errno_error()};
            next = ::openat(folder.get(), part.c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            // Saved because fstatat may overwrite errno. The error of the open does not reliably
            // tell a link from a plain file, so the entry itself is looked at to choose the
            // message.
            const int error = errno;
            struct stat st {};
            if (::fstatat(folder.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode))
                return Unexpected{linked_folder_error(walked)};
            return Unexpected{StorageError::io({error, std::system_category()})};
        }
        folder = UniqueFd(next);
    }
    return folder;
}

// The kernel refuses links and escapes in one call; it answers ENOSYS where it has no openat2,
// and a sandbox's filter may answer EPERM. Those and its refusals go to the walk, which names
// the link or makes the missing folders.
Result<UniqueFd, StorageError> resolve_in_kernel(const fs::path& root,
                                                 const std::vector<std::string>& parts,
                                                 MissingFolders missing) {
    // With no names there is nothing for openat2 to resolve, and it would refuse an empty path;
    // walk then just opens the root.
    if (parts.empty()) return walk(root, parts, missing);
    const UniqueFd base = open_root(root, missing);
    if (!base.valid()) return Unexpected{errno_error()};
    fs::path joined;
    for (const std::string& part : parts) joined /= part;
    // Has to start zeroed: openat2 rejects a nonzero mode when the flags create no file.
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    // These rules cover the path below base only, so links leading to the root stay allowed.
    // NO_SYMLINKS includes the last component, which is why O_NOFOLLOW is not needed.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, base.get(), joined.c_str(), &how, sizeof how);
    if (fd >= 0) return UniqueFd(static_cast<int>(fd));
    // ELOOP answers a link, EXDEV a step out of the root, and EAGAIN a race the kernel could not
    // rule out. The walk starts again from the root and refuses links too, so falling back never
    // loosens the rule. Other errors, such as EACCES, are returned as they are.
    switch (errno) {
        case ENOSYS:
        case EPERM:
        case ELOOP:
        case EXDEV:
        case ENOENT:
        case ENOTDIR:
        case EAGAIN:
            return walk(root, parts, missing);
        default:
            return Unexpected{errno_error()};
    }
}

// The folder holding `relative` and the name in it.
struct Entry {
    // Stays open while the entry is used, so later calls act in the folder that was resolved even
    // if its path has been renamed since.
    UniqueFd folder;
    std::string name;
};

Result<Entry, StorageError> open_entry(const fs::path& root, const fs::path& relative,
                                       MissingFolders missing, Resolver resolver) {
    const auto parts = components(relative);
    // An empty path or "." names the root itself, which has no entry below the root and so cannot
    // be written, renamed or removed here.
    if (!parts || parts->empty()) return Unexpected{outside_error(root, relative)};
    // For "attachments/42/x.png" this opens "attachments/42" and the name kept is "x.png". That
    // last name is not looked at here; whether it is a link or a folder is for the caller to test.
    auto folder = open_folder_beneath(root, relative.parent_path(), missing, resolver);
    if (!folder) return Unexpected{std::move(folder).error()};
    return Entry{std::move(*folder), parts->back()};
}

// Declared ahead because it and remove_entry call each other, one level deeper for each nested
// folder.
Result<void, StorageError> remove_contents(int folder_fd);

Result<void, StorageError> remove_entry(int folder_fd, const std::string& name) {
    struct stat st {};
    if (::fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {};
        return Unexpected{errno_error()};
    }
    // The lookup did not follow links, so a link to a folder lands here and is removed itself,
    // with its target untouched.
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(folder_fd, name.c_str(), 0) != 0 && errno != ENOENT)
            return Unexpected{errno_error()};
        return {};
    }
    // O_NOFOLLOW is still needed after the check above: the folder could have been replaced by a
    // link in between.
    const int inner =
        ::openat(folder_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) return Unexpected{errno_error()};
    if (auto ok = remove_contents(inner); !ok) return ok;  // takes the descriptor
    // AT_REMOVEDIR takes only an empty folder, hence the contents go first. Something added
    // meanwhile makes this fail and is not lost.
    if (::unlinkat(folder_fd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        return Unexpected{errno_error()};
    return {};
}

// Removes everything in the folder and closes its descriptor.
Result<void, StorageError> remove_contents(int folder_fd) {
    // On success the stream owns the descriptor and closedir closes it; it must be closed by hand
    // only when this call fails.
    DIR* listing = ::fdopendir(folder_fd);
    if (listing == nullptr) {
        ::close(folder_fd);
        return Unexpected{errno_error()};
    }
    // The names are collected before anything is removed, because changing a folder while reading
    // it can make readdir miss entries.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    Result<void, StorageError> result;
    // Stops at the first failure, leaving the remaining entries in place. An empty folder keeps
    // the initial success.
    for (const std::string& name : names) {
        result = remove_entry(::dirfd(listing), name);
        if (!result) break;
    }
    ::closedir(listing);
    return result;
}

}  // namespace

StorageError linked_folder_error(const fs::path& folder) {
    return StorageError::invalid_structure(
        "Folder " + display_path(folder) +
        " is a symbolic link; files are not written or removed through it");
}

std::optional<fs::path> relative_below(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r) {
        if (r->empty()) continue;  // a trailing separator
        // Whole components are compared, so "/p2/x" is not below "/p", while "/p/a/b" gives "a/b"
        // and "/p" itself gives an empty path. The disk is not consulted.
        if (p == path.end() || *p != *r) return std::nullopt;
        ++p;
    }
    fs::path rest;
    for (; p != path.end(); ++p) rest /= *p;
    // A rest containing ".." could lead back out, so "/p/../q" is not below "/p".
    if (!components(rest)) return std::nullopt;
    return rest;
}

Result<UniqueFd, StorageError> open_folder_beneath(const fs::path& root, const fs::path& relative,
                                                   MissingFolders missing, Resolver resolver) {
    const auto parts = components(relative);
    if (!parts) return Unexpected{outside_error(root, relative)};
    if (resolver == Resolver::Walk) return walk(root, *parts, missing);
    return resolve_in_kernel(root, *parts, missing);
}

Result<void, StorageError> make_folders_beneath(const fs::path& root, const fs::path& relative,
                                                Resolver resolver) {
    auto folder = open_folder_beneath(root, relative, MissingFolders::Create, resolver);
    if (!folder) return Unexpected{std::move(folder).error()};
    return {};
}

Result<void, StorageError> write_file_beneath(const fs::path& root, const fs::path& relative,
                                              std::string_view bytes, WriteMode mode,
                                              MissingFolders missing, Resolver resolver) {
    auto entry = open_entry(root, relative, missing, resolver);
    if (!entry) return Unexpected{std::move(entry).error()};
    struct stat st {};
    // Only replacing needs this test; a new file leaves a taken name to write_file_in_folder. A
    // failed lookup, as for a file not there yet, goes on to the write.
    if (mode == WriteMode::Replace &&
        ::fstatat(entry->folder.get(), entry->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode)) {
        return Unexpected{StorageError::invalid_structure(
            "File " + display_path(root / relative) +
            " is a symbolic link; files are not written or removed through it")};
    }
    return write_file_in_folder(entry->folder.get(), entry->name, bytes, mode);
}

Result<void, StorageError> remove_file_beneath(const fs::path& root, const fs::path& relative,
                                               Resolver resolver) {
    auto entry = open_entry(root, relative, MissingFolders::Fail, resolver);
    if (!entry) return Unexpected{std::move(entry).error()};
    struct stat st {};
    // A missing file is reported, not ignored, so each caller can decide; remove_tree_beneath
    // takes the opposite view.
    if (::fstatat(entry->folder.get(), entry->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Unexpected{errno_error()};
    if (S_ISDIR(st.st_mode)) return Unexpected{error_of(std::errc::is_a_directory)};
    if (::unlinkat(entry->folder.get(), entry->name.c_str(), 0) != 0)
        return Unexpected{errno_error()};
    return {};
}

Result<void, StorageError> remove_empty_folder_beneath(const fs::path& root,
                                                       const fs::path& relative,
                                                       Resolver resolver) {
    auto entry = open_entry(root, relative, MissingFolders::Fail, resolver);
    if (!entry) return Unexpected{std::move(entry).error()};
    // The kernel tests for emptiness and removes in one step, so a file added just before is never
    // lost.
    if (::unlinkat(entry->folder.get(), entry->name.c_str(), AT_REMOVEDIR) == 0) return {};
    // POSIX allows either ENOTEMPTY or EEXIST for a folder that still has entries.
    if (errno == ENOTEMPTY || errno == EEXIST || errno == ENOENT) return {};
    return Unexpected{errno_error()};
}

Result<void, StorageError> remove_tree_beneath(const fs::path& root, const fs::path& relative,
                                               Resolver resolver) {
    // Fail rather than Create, so that a removal never makes folders.
    auto entry = open_entry(root, relative, MissingFolders::Fail, resolver);
    if (!entry) {
        // Nothing below a missing folder.
        if (entry.error() == error_of(std::errc::no_such_file_or_directory)) return {};
        return Unexpected{std::move(entry).error()};
    }
    return remove_entry(entry->folder.get(), entry->name);
}

Result<void, StorageError> rename_beneath(const fs::path& root, const fs::path& from,
                                          const fs::path& to, WriteMode mode, Resolver resolver) {
    // Opened before the target, so a missing source folder fails before any target folder is
    // created.
    auto source = open_entry(root, from, MissingFolders::Fail, resolver);
    if (!source) return Unexpected{std::move(source).error()};
    auto target = open_entry(root, to, MissingFolders::Create, resolver);
    if (!target) return Unexpected{std::move(target).error()};
    return rename_in_folders(source->folder.get(), source->name, target->folder.get(), target->name,
                             mode);
}

}  // namespace varnolith
