/*
 * Finds the user's home folder and, below it, the application's own folder. The environment is
 * asked first and the user database only when it gives nothing.
 */
#include "storage/home.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace varnolith {
namespace {

std::optional<std::filesystem::path> home_from_user_database() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // `sysconf` gives -1 when the system names no size; 16384 is then the first guess.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit, so the buffer doubles until it does.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An unknown user leaves `found` null even when the call reports no error.
    if (!found || !found->pw_dir || found->pw_dir[0] == '\0') return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> home_folder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home);
    return home_from_user_database();
}

Result<std::filesystem::path, StorageError> app_data_dir() {
    const auto home = home_folder();
    if (!home)
        return Unexpected{StorageError::invalid_structure("Could not determine home directory")};
    std::filesystem::path dir = *home / ".varnolith";
    std::error_code ec;
    const auto examined = std::filesystem::status(dir, ec);
    if (ec || !std::filesystem::exists(examined)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return Unexpected{StorageError::io(ec)};
    }
    return dir;
}

}  // namespace varnolith
