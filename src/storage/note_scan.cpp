/*
 * Builds the tree of folders and Markdown notes below a notes folder. scan_notes_dir calls itself
 * for each real sub-folder and sorts the children of a folder once all are gathered. Failure to
 * open the starting folder is returned, while a sub-folder that fails to scan is left out of the
 * tree.
 */
#include <algorithm>
#include <system_error>
#include <utility>

#include "models/text_helpers.hpp"
#include "models/yaml/text_form.hpp"
#include "storage/notes.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

namespace fs = std::filesystem;

namespace {

// Linux file names may hold any bytes. Only the shown name falls back; the node's path keeps the
// real one.
std::string utf8_or(const fs::path& name, std::string fallback) {
    const std::string& text = name.native();
    return yaml::is_valid_utf8(text) ? text : std::move(fallback);
}

std::string_view extension_of(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

NoteNode folder_node(const fs::path& folder) {
    return NoteNode{.name = utf8_or(folder.filename(), "notes"),
                    .path = folder,
                    .is_dir = true,
                    .children = {}};
}

// Folders before notes, then by lower-cased name; equal keys keep the listing order.
void sort_children(std::vector<NoteNode>& children) {
    std::vector<std::pair<std::string, NoteNode>> keyed;
    keyed.reserve(children.size());
    // std::move is only a cast here: the child is moved inside emplace_back, after its name has
    // been lower-cased.
    for (NoteNode& child : children)
        keyed.emplace_back(to_lower_unicode(child.name), std::move(child));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.is_dir != b.second.is_dir) return a.second.is_dir;
        return a.first < b.first;
    });
    children.clear();
    for (auto& [key, child] : keyed) children.push_back(std::move(child));
}

}  // namespace

bool is_note_file_name(std::string_view name) {
    const std::string extension = to_lower_unicode(extension_of(name));
    return extension == "md" || extension == "markdown";
}

Result<NoteNode, std::string> scan_notes_dir(const fs::path& folder, int depth) {
    if (depth > max_note_depth) return Unexpected{std::string("Maximum directory depth exceeded")};
    NoteNode node = folder_node(folder);

    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return Unexpected{"Failed to read directory: " + StorageError::io(ec).text};
    std::size_t examined = 0;
    // Hidden and other skipped entries count too, so the limit bounds the work, not the nodes.
    // Entries beyond it, or after a failed increment, are missing without an error.
    for (; it != fs::directory_iterator() && examined < max_note_folder_entries; it.increment(ec)) {
        if (ec) break;
        ++examined;
        const fs::path& path = it->path();
        const fs::path file = path.filename();
        const std::string& raw = file.native();
        if (raw.starts_with('.')) continue;
        std::error_code entry_ec;
        // Follows links, so a linked folder gets in here and has to be told apart below.
        if (it->is_directory(entry_ec)) {
            // A linked folder may lead anywhere, even back up the tree: shown, never entered.
            if (it->is_symlink(entry_ec)) {
                NoteNode link = folder_node(path);
                // If the link cannot be read, the path comes back empty and so does the shown
                // target.
                link.link_target = utf8_or(fs::read_symlink(path, entry_ec), "");
                node.children.push_back(std::move(link));
                continue;
            }
            if (auto sub = scan_notes_dir(path, depth + 1))
                node.children.push_back(std::move(*sub));
            continue;
        }
        // The name alone decides, so a link to a note is listed like a note.
        if (is_note_file_name(raw))
            node.children.push_back(
                NoteNode{.name = utf8_or(file, ""), .path = path, .is_dir = false, .children = {}});
    }
    sort_children(node.children);
    return node;
}

Result<NoteNode, std::string> list_notes(const fs::path& notes_folder) {
    return scan_notes_dir(notes_folder, 0);
}

}  // namespace varnolith
