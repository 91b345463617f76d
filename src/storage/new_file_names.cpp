/*
 * Stores new files under free names. create_with_free_name goes through the candidates from
 * numbered_name and lets a callback create each one: a taken name leads to the next number,
 * another error ends the search. write_new_file and copy_to_new_file supply the callbacks; both
 * open the target folder once and create by bare name relative to that descriptor, taking only the
 * last component of the path they are handed.
 */
#include "storage/new_file_names.hpp"

#include "base/unique_fd.hpp"
#include "models/text_helpers.hpp"
#include "storage/atomic_write.hpp"
#include "storage/beneath.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace varnolith {
namespace {

// Enough for any burst of saves within one second; beyond it something else is wrong.
constexpr int max_candidates = 10'000;

// Must run directly after the failed call, before another one can change errno.
std::error_code last_error() { return {errno, std::system_category()}; }

const StorageError& name_taken() {
    static const StorageError taken =
        StorageError::io(std::make_error_code(std::errc::file_exists));
    return taken;
}

// write may take fewer bytes than asked: if 60 of 100 are taken, the next round starts at byte 60
// with 40 left. An interrupted call wrote nothing and is repeated.
Result<void, StorageError> write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Unexpected{StorageError::io(last_error())};
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

Result<void, StorageError> copy_all(int from, int to) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return Unexpected{StorageError::io(last_error())};
        }
        if (got == 0) return {};
        if (auto ok = write_all(to, buffer.data(), static_cast<std::size_t>(got)); !ok) return ok;
    }
}

}  // namespace

std::string numbered_name(std::string_view name, int n) {
    if (n <= 1) return std::string(name);
    const std::size_t dot = name.rfind('.');
    // A dot at position 0 starts a hidden name, not an extension. Only the last dot counts:
    // "a.tar.gz" becomes "a.tar-2.gz".
    const bool has_extension = dot != std::string_view::npos && dot > 0;
    const std::string_view stem = has_extension ? name.substr(0, dot) : name;
    const std::string_view extension = has_extension ? name.substr(dot) : std::string_view{};
    return join_numbered(stem, extension, static_cast<unsigned>(n));
}

std::string join_numbered(std::string_view stem, std::string_view extension, unsigned n) {
    const std::string suffix = "-" + std::to_string(n);
    const std::size_t fixed = suffix.size() + extension.size();
    // With ".png" and n = 2 the fixed part takes 2 + 4 = 6 bytes, so a stem of up to 249 bytes
    // stays whole.
    if (stem.size() + fixed <= max_file_name_bytes)
        return std::string(stem) + suffix + std::string(extension);
    if (fixed < max_file_name_bytes) {
        const std::string_view cut = cut_at_char_start(stem, max_file_name_bytes - fixed);
        if (!cut.empty()) return std::string(cut) + suffix + std::string(extension);
    }
    // Reached when the extension fills the name or not even one character of the stem fits. For n
    // = 2 at most 253 bytes are kept; the number comes last and uncut, so candidates still differ.
    const std::string whole = std::string(stem) + std::string(extension);
    return std::string(cut_at_char_start(whole, max_file_name_bytes - suffix.size())) + suffix;
}

Result<std::string, StorageError> create_with_free_name(const std::filesystem::path& folder,
                                                        std::string_view name,
                                                        const CreateExclusively& create) {
    for (int n = 1; n <= max_candidates; ++n) {
        std::string candidate = numbered_name(name, n);
        const std::filesystem::path path = folder / candidate;
        // Looks at a link itself, so a dangling one counts as taken. If the look fails, the
        // candidate is still tried and create reports the reason.
        std::error_code ec;
        // Skips the taken names cheaply; the exclusive create below still decides.
        if (std::filesystem::symlink_status(path, ec).type() !=
                std::filesystem::file_type::not_found &&
            !ec)
            continue;
        auto created = create(path);
        if (created) return candidate;
        // A name taken since the look above leads to the next number.
        if (created.error() != name_taken()) return Unexpected{std::move(created).error()};
    }
    return Unexpected{name_taken()};
}

Result<std::string, StorageError> write_new_file(const std::filesystem::path& root,
                                                 const std::filesystem::path& folder,
                                                 std::string_view name, std::string_view bytes) {
    auto opened = open_folder_beneath(root, folder, MissingFolders::Create);
    if (!opened) return Unexpected{std::move(opened).error()};
    // The callback holds only the raw number; `opened` owns the descriptor and must live until the
    // search returns.
    const int folder_fd = opened->get();
    return create_with_free_name(root / folder, name, [&](const std::filesystem::path& path) {
        return write_file_in_folder(folder_fd, path.filename().native(), bytes,
                                    WriteMode::CreateNew);
    });
}

Result<std::string, StorageError> copy_to_new_file(const std::filesystem::path& source,
                                                   const std::filesystem::path& root,
                                                   const std::filesystem::path& folder,
                                                   std::string_view name) {
    // Opened before the target folder is made, so a source that cannot be opened leaves no new
    // folder behind.
    UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from.valid()) return Unexpected{StorageError::io(last_error())};
    auto opened = open_folder_beneath(root, folder, MissingFolders::Create);
    if (!opened) return Unexpected{std::move(opened).error()};
    const int folder_fd = opened->get();
    return create_with_free_name(
        root / folder, name, [&](const std::filesystem::path& path) -> Result<void, StorageError> {
            const std::string file = path.filename().native();
            // O_EXCL makes the call fail with "File exists" for any entry of that name, even a
            // link, which is what moves the search on.
            UniqueFd to(::openat(folder_fd, file.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!to.valid()) return Unexpected{StorageError::io(last_error())};
            // A taken name fails before this line, so the source has not been read yet and the
            // copy starts at its first byte.
            auto copied = copy_all(from.get(), to.get());
            // Closed by hand because a late write error may show only in the result of close;
            // release keeps the descriptor from being closed a second time.
            if (copied && ::close(to.release()) != 0)
                copied = Unexpected{StorageError::io(last_error())};
            if (!copied) {
                ::unlinkat(folder_fd, file.c_str(), 0);  // ours: created exclusively just above
                return copied;
            }
            return {};
        });
}

}  // namespace varnolith
