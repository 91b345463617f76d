#include "storage/move_aside.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "storage/storage_error.hpp"

namespace varnolith {
namespace {

std::string io_text(int error) {
    return StorageError::io(std::error_code(error, std::system_category())).display();
}

// 0 on success, else the errno; EEXIST when `to` exists.
int rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without no-replace renames: a hard link refuses an existing name just as well.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

std::filesystem::path candidate(const std::filesystem::path& folder,
                                const std::filesystem::path& name, int attempt) {
    if (attempt == 1) return folder / name;
    std::string numbered = name.stem().native() + " (" + std::to_string(attempt) + ")";
    return folder / (numbered + name.extension().native());
}

}  // namespace

Result<std::filesystem::path, std::string> move_file_into_folder(
    const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Unexpected{StorageError::io(ec).display()};
    const std::filesystem::path name = file.filename();
    if (name.empty() || name == "." || name == "..") return Unexpected{std::string("Invalid file path")};
    for (int attempt = 1;; ++attempt) {
        const std::filesystem::path target = candidate(folder, name, attempt);
        const int error = rename_without_replacing(file, target);
        if (error == 0) return target;
        if (error != EEXIST) return Unexpected{io_text(error)};
    }
}

}  // namespace varnolith
