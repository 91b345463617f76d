#include "storage/notes.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "models/yaml/text_form.hpp"
#include "storage/atomic_write.hpp"
#include "storage/note_paths.hpp"
#include "storage/paths.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

namespace fs = std::filesystem;

namespace {

// The system's description of a failed call, as every note error shows it.
std::string os_text(std::error_code ec) { return StorageError::io(ec).text; }
std::string os_text(const StorageError& error) {
    return error.kind == StorageError::Kind::Io ? error.text : error.display();
}
std::error_code last_error() { return {errno, std::generic_category()}; }

template <class T = void>
Result<T, std::string> fail(std::string_view what, const std::string& detail) {
    return Unexpected{std::string(what) + ": " + detail};
}

bool exists_or_dangling(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Owns one open descriptor.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

Result<std::string, std::error_code> read_all(const fs::path& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return Unexpected{last_error()};
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) return text;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Unexpected{last_error()};
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

Result<void, std::string> checked(const fs::path& notes_folder, const fs::path& target,
                                  NoteTarget kind) {
    return check_note_target(notes_folder, target, kind);
}

}  // namespace

Result<std::string, std::string> read_note(const fs::path& path) {
    auto text = read_all(path);
    if (!text) return fail<std::string>("Failed to read note", os_text(text.error()));
    if (!yaml::is_valid_utf8(*text))
        return fail<std::string>("Failed to read note", "stream did not contain valid UTF-8");
    return std::move(*text);
}

Result<void, std::string> save_note(const fs::path& notes_folder, const fs::path& path,
                                    std::string_view text) {
    if (auto ok = checked(notes_folder, path, NoteTarget::Entry); !ok)
        return fail("Failed to save note", ok.error());
    if (auto written = write_file_atomically(path, text); !written)
        return fail("Failed to save note", os_text(written.error()));
    return {};
}

Result<fs::path, std::string> create_note(const fs::path& notes_folder, const fs::path& path,
                                          std::string_view text) {
    if (auto ok = checked(notes_folder, path, NoteTarget::Entry); !ok)
        return fail<fs::path>("Failed to create note", ok.error());
    if (exists_or_dangling(path))
        return Unexpected{"Note already exists: " + file_name_or_default(path)};
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return fail<fs::path>("Failed to create directory", os_text(ec));
    if (auto written = write_file_atomically(path, text, WriteMode::CreateNew); !written)
        return fail<fs::path>("Failed to create note", os_text(written.error()));
    return path;
}

Result<fs::path, std::string> create_note_folder(const fs::path& notes_folder,
                                                 const fs::path& path) {
    if (auto ok = checked(notes_folder, path, NoteTarget::Entry); !ok)
        return fail<fs::path>("Failed to create folder", ok.error());
    if (exists_or_dangling(path))
        return Unexpected{"Folder already exists: " + file_name_or_default(path)};
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return fail<fs::path>("Failed to create folder", os_text(ec));
    return path;
}

Result<void, std::string> delete_note_entry(const fs::path& notes_folder, const fs::path& path) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(path, ec);
    if (!fs::is_symlink(link) && fs::is_directory(link)) {
        if (auto ok = checked(notes_folder, path, NoteTarget::Entry); !ok)
            return fail("Failed to delete folder", ok.error());
        fs::remove_all(path, ec);
        if (ec) return fail("Failed to delete folder", os_text(ec));
        return {};
    }
    if (auto ok = checked(notes_folder, path, NoteTarget::Entry); !ok)
        return fail("Failed to delete note", ok.error());
    if (::unlink(path.c_str()) != 0) return fail("Failed to delete note", os_text(last_error()));
    return {};
}

Result<fs::path, std::string> move_note_entry(const fs::path& notes_folder, const fs::path& source,
                                              const fs::path& target_folder) {
    const fs::path name = source.filename();
    if (name.empty() || name == "." || name == "..")
        return Unexpected{std::string("Invalid source path")};
    if (auto ok = checked(notes_folder, source, NoteTarget::Entry); !ok)
        return fail<fs::path>("Failed to move", ok.error());
    if (auto ok = checked(notes_folder, target_folder, NoteTarget::Folder); !ok)
        return fail<fs::path>("Failed to move", ok.error());
    const fs::path destination = target_folder / name;
    if (exists_or_dangling(destination))
        return Unexpected{"Destination already exists: " + file_name_or_default(destination)};
    std::error_code ec;
    fs::create_directories(target_folder, ec);
    if (ec) return fail<fs::path>("Failed to create destination folder", os_text(ec));
    if (::rename(source.c_str(), destination.c_str()) != 0)
        return fail<fs::path>("Failed to move", os_text(last_error()));
    return destination;
}

Result<fs::path, std::string> rename_note_entry(const fs::path& notes_folder, const fs::path& path,
                                                std::string_view new_name) {
    if (!path.has_parent_path() || path.filename().empty())
        return Unexpected{std::string("Invalid path")};
    if (auto ok = checked(notes_folder, path, NoteTarget::Entry); !ok)
        return fail<fs::path>("Failed to rename", ok.error());
    std::error_code ec;
    const bool is_note = fs::is_regular_file(path, ec);
    std::string name(new_name);
    if (is_note && !new_name.ends_with(".md")) name += ".md";
    if (!is_plain_component(name)) return fail<fs::path>("Failed to rename", "Invalid name");
    const fs::path renamed = path.parent_path() / name;
    if (exists_or_dangling(renamed))
        return Unexpected{"A note with that name already exists: " + name};
    if (::rename(path.c_str(), renamed.c_str()) != 0)
        return fail<fs::path>("Failed to rename", os_text(last_error()));
    return renamed;
}

}  // namespace varnolith
