/*
 * Decides whether a note operation may use a path, by comparing components and looking for links
 * on the way down. It changes nothing on disk.
 */
#include "storage/note_paths.hpp"

#include <system_error>
#include <vector>

#include "storage/paths.hpp"

namespace varnolith {

namespace fs = std::filesystem;

namespace {

// The components of `path`, without the empty one a trailing separator leaves.
std::vector<fs::path> components(const fs::path& path) {
    std::vector<fs::path> parts;
    for (const fs::path& part : path)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// A path that does not exist is no link, so a target yet to be created passes.
bool is_link(const fs::path& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

}  // namespace

Result<void, std::string> check_note_target(const fs::path& notes_folder, const fs::path& target,
                                            NoteTarget kind) {
    const std::vector<fs::path> root = components(notes_folder);
    const std::vector<fs::path> parts = components(target);
    const auto outside = [] { return Unexpected{std::string("Path is outside the notes folder")}; };
    if (parts.size() < root.size()) return outside();
    // Whole components are compared, not text: "/p/notes-old" does not count as inside "/p/notes".
    for (std::size_t i = 0; i < root.size(); ++i)
        if (parts[i] != root[i]) return outside();
    if (parts.size() == root.size() && kind == NoteTarget::Entry) return outside();

    fs::path walked = notes_folder;
    for (std::size_t i = root.size(); i < parts.size(); ++i) {
        if (!is_plain_component(parts[i].native())) return outside();
        walked /= parts[i];
        // For "a/b" below the notes folder, an Entry has only "a" tested for being a link, a
        // Folder both "a" and "b".
        const bool entered = i + 1 < parts.size() || kind == NoteTarget::Folder;
        if (entered && is_link(walked))
            return Unexpected{std::string("Path passes through a linked folder")};
    }
    return {};
}

}  // namespace varnolith
