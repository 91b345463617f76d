/*
 * Reads, saves, creates, moves, renames and deletes entries of a notes tree, and words each
 * failure as one sentence for the user. An operation that changes the disk first passes its paths
 * through `checked`, which splits each into a root and a path below it; the change is then made
 * from that pair and not from the caller's path. `read_note` differs: it takes no notes folder and
 * opens the given path directly. No state is shared between calls, and a returned path is built
 * from the caller's own arguments.
 */
#include "storage/notes.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "models/yaml/text_form.hpp"
#include "storage/beneath.hpp"
#include "storage/note_paths.hpp"
#include "storage/paths.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

namespace fs = std::filesystem;

namespace {

// The system's description of a failed call, as every note error shows it.
std::string os_text(std::error_code ec) { return StorageError::io(ec).text; }
// An Io error gives its bare text, while the other kinds go through `display()`, so a message may
// end in either form.
std::string os_text(const StorageError& error) {
    return error.kind == StorageError::Kind::Io ? error.text : error.display();
}
// Has to run right after the failed call, since a later call may overwrite errno. In `read_all`
// the value is taken before the file handle's destructor closes the descriptor.
std::error_code last_error() { return {errno, std::generic_category()}; }

// T is the success type of the calling function, which cannot be deduced from the arguments; the
// void default lets functions without a result value write plain `fail(...)`.
template <class T = void>
Result<T, std::string> fail(std::string_view what, const std::string& detail) {
    return Unexpected{std::string(what) + ": " + detail};
}

// Does not follow a final link, so a link to nothing still occupies its name. A failed lookup
// gives false, which leaves the later disk call to report the problem. `ec` is filled by the left
// operand and must be tested after it.
bool exists_or_dangling(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Owns one open descriptor.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    // A copy would close the same descriptor a second time, perhaps after the system had reused
    // its number.
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        // A failed open leaves a negative value here, which owns nothing.
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads until the system reports the end instead of asking for the size first, so a file that
// grows or shrinks meanwhile is still read to its end. With full reads, 150000 bytes arrive as
// 65536, 65536 and 18928, and a fourth read returns 0.
Result<std::string, std::error_code> read_all(const fs::path& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return Unexpected{last_error()};
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) return text;
        if (n < 0) {
            // An interrupted read has delivered no bytes, so repeating it loses and duplicates
            // nothing.
            if (errno == EINTR) continue;
            return Unexpected{last_error()};
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Where a checked target lies: the data folder two levels above the notes folder, and the
// target below it. Changes go through that root, so a linked channel or notes folder on the
// way is refused as well.
struct NotePlace {
    fs::path root;
    fs::path relative;
};

// For the notes folder `/p/data/main/notes` and the target `/p/data/main/notes/a/b.md`, the root
// is `/p/data` and the relative path `main/notes/a/b.md`. The notes folder must come without a
// trailing slash, because `parent_path` would spend one of the two steps on removing it.
Result<NotePlace, std::string> checked(const fs::path& notes_folder, const fs::path& target,
                                       NoteTarget kind) {
    if (auto ok = check_note_target(notes_folder, target, kind); !ok)
        return Unexpected{std::move(ok).error()};
    fs::path root = notes_folder.parent_path().parent_path();
    auto relative = relative_below(root, target);
    if (!relative) return Unexpected{std::string("Path is outside the notes folder")};
    return NotePlace{std::move(root), std::move(*relative)};
}

}  // namespace

Result<std::string, std::string> read_note(const fs::path& path) {
    auto text = read_all(path);
    if (!text) return fail<std::string>("Failed to read note", os_text(text.error()));
    // A note with invalid bytes is refused whole, not returned with replacement characters that a
    // later save would write back.
    if (!yaml::is_valid_utf8(*text))
        return fail<std::string>("Failed to read note", "stream did not contain valid UTF-8");
    return std::move(*text);
}

Result<void, std::string> save_note(const fs::path& notes_folder, const fs::path& path,
                                    std::string_view text) {
    auto place = checked(notes_folder, path, NoteTarget::Entry);
    if (!place) return fail("Failed to save note", place.error());
    // The parent folder has to exist already: saving replaces a note's text, and only
    // `create_note` builds folders on the way.
    if (auto written = write_file_beneath(place->root, place->relative, text, WriteMode::Replace,
                                          MissingFolders::Fail);
        !written)
        return fail("Failed to save note", os_text(written.error()));
    return {};
}

Result<fs::path, std::string> create_note(const fs::path& notes_folder, const fs::path& path,
                                          std::string_view text) {
    auto place = checked(notes_folder, path, NoteTarget::Entry);
    if (!place) return fail<fs::path>("Failed to create note", place.error());
    // This lookup gives the clear message; `CreateNew` below covers a file that appears between
    // the lookup and the write.
    if (exists_or_dangling(path))
        return Unexpected{"Note already exists: " + file_name_or_default(path)};
    // The parent folders must be there before the file is written. They stay in place if that
    // write fails.
    if (auto made = make_folders_beneath(place->root, place->relative.parent_path()); !made)
        return fail<fs::path>("Failed to create directory", os_text(made.error()));
    if (auto written = write_file_beneath(place->root, place->relative, text, WriteMode::CreateNew);
        !written)
        return fail<fs::path>("Failed to create note", os_text(written.error()));
    return path;
}

Result<fs::path, std::string> create_note_folder(const fs::path& notes_folder,
                                                 const fs::path& path) {
    auto place = checked(notes_folder, path, NoteTarget::Entry);
    if (!place) return fail<fs::path>("Failed to create folder", place.error());
    if (exists_or_dangling(path))
        return Unexpected{"Folder already exists: " + file_name_or_default(path)};
    if (auto made = make_folders_beneath(place->root, place->relative); !made)
        return fail<fs::path>("Failed to create folder", os_text(made.error()));
    return path;
}

Result<void, std::string> delete_note_entry(const fs::path& notes_folder, const fs::path& path) {
    std::error_code ec;
    // The kind is found before anything else because both the error wording and the removal call
    // depend on it. If the lookup fails, the entry counts as a note and the steps below report the
    // error.
    const fs::file_status link = fs::symlink_status(path, ec);
    const bool folder = !fs::is_symlink(link) && fs::is_directory(link);
    const char* what = folder ? "Failed to delete folder" : "Failed to delete note";
    auto place = checked(notes_folder, path, NoteTarget::Entry);
    if (!place) return fail(what, place.error());
    auto removed = folder ? remove_tree_beneath(place->root, place->relative)
                          : remove_file_beneath(place->root, place->relative);
    if (!removed) return fail(what, os_text(removed.error()));
    return {};
}

Result<fs::path, std::string> move_note_entry(const fs::path& notes_folder, const fs::path& source,
                                              const fs::path& target_folder) {
    // A source ending in a slash has an empty last component, so it is refused below instead of
    // making the target folder itself the destination.
    const fs::path name = source.filename();
    if (name.empty() || name == "." || name == "..")
        return Unexpected{std::string("Invalid source path")};
    auto from = checked(notes_folder, source, NoteTarget::Entry);
    if (!from) return fail<fs::path>("Failed to move", from.error());
    // The target is checked as a folder, the kind for which the notes folder itself is acceptable.
    auto into = checked(notes_folder, target_folder, NoteTarget::Folder);
    if (!into) return fail<fs::path>("Failed to move", into.error());
    const fs::path destination = target_folder / name;
    // Also catches a move into the folder the entry is already in, where the destination equals
    // the source.
    if (exists_or_dangling(destination))
        return Unexpected{"Destination already exists: " + file_name_or_default(destination)};
    if (auto made = make_folders_beneath(into->root, into->relative); !made)
        return fail<fs::path>("Failed to create destination folder", os_text(made.error()));
    // One root serves both relative paths: each was derived from the same `notes_folder`, so
    // `from->root` and `into->root` are equal.
    if (auto moved = rename_beneath(from->root, from->relative, into->relative / name); !moved)
        return fail<fs::path>("Failed to move", os_text(moved.error()));
    return destination;
}

Result<fs::path, std::string> rename_note_entry(const fs::path& notes_folder, const fs::path& path,
                                                std::string_view new_name) {
    if (!path.has_parent_path() || path.filename().empty())
        return Unexpected{std::string("Invalid path")};
    auto place = checked(notes_folder, path, NoteTarget::Entry);
    if (!place) return fail<fs::path>("Failed to rename", place.error());
    std::error_code ec;
    const bool is_note = fs::is_regular_file(path, ec);
    std::string name(new_name);
    // The comparison is case-sensitive: "plan" becomes "plan.md" and "plan.MD" becomes
    // "plan.MD.md". Folders keep the name as typed.
    if (is_note && !new_name.ends_with(".md")) name += ".md";
    // Tested after the suffix is added, so an empty name for a note has become ".md" and is
    // refused for its leading dot. A slash in the name is refused too, which keeps the entry in
    // its folder.
    if (!is_plain_component(name)) return fail<fs::path>("Failed to rename", "Invalid name");
    const fs::path renamed = path.parent_path() / name;
    if (exists_or_dangling(renamed))
        return Unexpected{"A note with that name already exists: " + name};
    if (auto moved =
            rename_beneath(place->root, place->relative, place->relative.parent_path() / name);
        !moved)
        return fail<fs::path>("Failed to rename", os_text(moved.error()));
    return renamed;
}

}  // namespace varnolith
