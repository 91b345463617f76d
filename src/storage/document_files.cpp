/*
 * Turns document files into checked UTF-8 text and puts written text back on disk. Reading refuses
 * odd file kinds and oversized files before it opens them, then guards against growth while it
 * reads. The saving functions differ in where folders are made: two prepare the parent here and
 * replace the file atomically, while the one below a root leaves both to write_file_beneath.
 */
#include "storage/document_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "models/yaml/text_form.hpp"
#include "storage/beneath.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

// The descriptor of a file opened for reading, closed with it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file)
        : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)), error_(fd_ < 0 ? errno : 0) {}
    // A copy would close the same descriptor twice.
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool open() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    std::error_code open_error() const { return {error_, std::system_category()}; }

private:
    // Must stay declared before error_: members are initialised in this order, and error_ tests
    // fd_ and takes errno straight after the open.
    int fd_;
    int error_;
};

StorageError too_large() {
    return StorageError::invalid_structure("File exceeds maximum size of " +
                                           std::to_string(max_document_bytes) + " bytes");
}

}  // namespace

Result<std::string, StorageError> read_document_text(const std::filesystem::path& file) {
    struct stat info {};
    // Each failure of stat is reported as a missing path, whatever its cause.
    if (::stat(file.c_str(), &info) != 0) return Unexpected{StorageError::path_not_found(file)};
    if (S_ISDIR(info.st_mode))
        return Unexpected{StorageError::io(std::make_error_code(std::errc::is_a_directory))};
    // Pipes and devices are turned away before the open, which could wait for a pipe's writer.
    if (!S_ISREG(info.st_mode))
        return Unexpected{StorageError::io(std::make_error_code(std::errc::not_supported))};
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > max_document_bytes) return Unexpected{too_large()};

    const ReadOnlyFile in(file);
    if (!in.open()) return Unexpected{StorageError::io(in.open_error())};
    // One byte beyond the stated size shows a file that grew since; it is read on to the end,
    // and refused once past the limit.
    std::string text(size + 1, '\0');
    // For a file of 100 bytes the buffer holds 101: the first read can fill 100, and the next asks
    // for one more and gets 0, which is the end.
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            // The buffer is never larger than the limit plus one, so filling it past the limit
            // proves the file too large.
            if (filled > max_document_bytes) return Unexpected{too_large()};
            // Grows by doubling, but by 4096 at least: a file stated as empty starts with 1 byte
            // and goes to 4097. The cap still lies above `filled` here, so the next read has room
            // and cannot return 0 for want of it.
            text.resize(std::min(std::max(2 * filled, filled + 4096), max_document_bytes + 1));
        }
        const ssize_t got = ::read(in.fd(), text.data() + filled, text.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            // A signal interrupted the read before it gave anything; it is simply repeated.
            if (errno == EINTR) continue;
            return Unexpected{StorageError::io_message("failed to read the file")};
        }
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    // Checked on the whole text, since one read may end in the middle of a character.
    if (!yaml::is_valid_utf8(text))
        return Unexpected{StorageError::io_message("stream did not contain valid UTF-8")};
    return text;
}

Result<void, StorageError> ensure_parent_folder(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    // A bare file name has no parent part: it lies in the current folder.
    if (parent.empty()) return {};
    std::error_code ec;
    const auto status = std::filesystem::status(parent, ec);
    // Anything that exists passes, folder or not; a parent that is a file shows up only when the
    // write fails.
    if (!ec && std::filesystem::exists(status)) return {};
    std::filesystem::create_directories(parent, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    return {};
}

Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                              std::string_view text, WriteMode mode) {
    if (auto ok = ensure_parent_folder(file); !ok) return ok;
    return write_file_atomically(file, text, mode);
}

Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                              const Result<std::string, yaml::EmitError>& text,
                                              WriteMode mode) {
    // The folder is made before the writer's result is looked at, so a failed writer can leave a
    // new, empty folder.
    if (auto ok = ensure_parent_folder(file); !ok) return ok;
    if (!text) return Unexpected{StorageError::yaml(text.error().message)};
    return write_file_atomically(file, *text, mode);
}

Result<void, StorageError> save_document_beneath(const std::filesystem::path& root,
                                                 const std::filesystem::path& relative,
                                                 const Result<std::string, yaml::EmitError>& text,
                                                 WriteMode mode) {
    // Here the writer's result is tested first, so its failure leaves the root untouched.
    if (!text) return Unexpected{StorageError::yaml(text.error().message)};
    return write_file_beneath(root, relative, *text, mode);
}

Result<std::filesystem::path, StorageError> create_backup_copy(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    // Only the last extension is replaced, and the dot is added by the call; a name without one,
    // such as notes, becomes notes.yaml.bak.
    copy.replace_extension("yaml.bak");
    std::error_code ec;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        return Unexpected{StorageError::backup_failed(
            "failed to create backup at " + display_path(copy) + ": " + StorageError::io(ec).text)};
    }
    return copy;
}

}  // namespace varnolith
