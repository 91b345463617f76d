/*
 * Saves, archives, deletes and purges bugs, epics and issues as YAML files under `<channel
 * folder>/<kind>`, with archived ones in an `archive` folder inside that. The public functions for
 * one kind only pick template arguments; `save_item` and `archive_item` do the work. Saving goes
 * by the item's channel, whereas archiving and deleting look for the active file by id across the
 * channel folders on disk. Writes and removals take the data folder and a path relative to it.
 */
#include "storage/item_files.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "models/writers/item_writers.hpp"
#include "storage/atomic_write.hpp"
#include "storage/beneath.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

// `word` is what callers pass to name a kind and what messages show; `folder` is the directory
// name below a channel folder.
struct ItemKind {
    std::string_view word;
    std::string_view folder;
};

// Searched by word when deleting and walked in full when purging, so a kind left out here is
// reached by neither.
constexpr std::array<ItemKind, 3> item_kinds = {{
    {"bug", "bugs"},
    {"epic", "epics"},
    {"issue", "issues"},
}};

// These three repeat the rows of `item_kinds` for the typed functions. The two must agree, or
// deleting would look in another folder than saving writes to.
constexpr ItemKind issue_kind{"issue", "issues"};
constexpr ItemKind bug_kind{"bug", "bugs"};
constexpr ItemKind epic_kind{"epic", "epics"};

std::string file_name_of(std::string_view id) { return std::string(id) + ".yaml"; }

// Follows links, so a link whose target is gone gives false, as does a path whose status cannot be
// read.
bool can_examine(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status);
}

// `<folder of the item's channel>/<kind>` below the data folder, refusing an id or alias that is
// not one name.
template <class Item>
Result<std::filesystem::path, StorageError> kind_folder_of(const Item& item, ItemKind kind,
                                                           std::span<const Channel> channels) {
    if (auto ok = check_plain_component(item.id, "Item id"); !ok)
        return Unexpected{std::move(ok).error()};
    // The folder comes from the item's present channel, so an item whose channel has changed is
    // saved to a different place than before.
    const std::string folder = channel_folder_for(channels, item.relationships.channel_id);
    if (auto ok = check_plain_component(folder, "Channel folder"); !ok)
        return Unexpected{std::move(ok).error()};
    return std::filesystem::path(folder) / kind.folder;
}

// Wraps a copy of the item for writing. `Member` says which field of the document holds it, and
// the header is the default one, not one kept from an earlier load.
template <class Document, auto Member, class Item>
Document document_of(const Item& item) {
    Document document;
    document.varnolith = default_metadata_header();
    document.*Member = item;
    return document;
}

template <class Document, auto Member, auto ToYaml, class Item>
Result<void, StorageError> save_item(const std::filesystem::path& data_folder, const Item& item,
                                     ItemKind kind, std::span<const Channel> channels,
                                     WriteMode mode) {
    auto relative = kind_folder_of(item, kind, channels);
    if (!relative) return Unexpected{std::move(relative).error()};
    const std::string name = file_name_of(item.id);
    auto saved = save_document_beneath(data_folder, *relative / name,
                                       ToYaml(document_of<Document, Member>(item)), mode);
    // In CreateNew mode a taken name becomes a message with the kind and file, such as "bug
    // already exists: BUG-3.yaml". Other errors go back unchanged.
    if (!saved && mode == WriteMode::CreateNew &&
        saved.error() == StorageError::io(std::make_error_code(std::errc::file_exists))) {
        return Unexpected{
            StorageError::invalid_structure(std::string(kind.word) + " already exists: " + name)};
    }
    return saved;
}

// The active file, relative to the data folder, in the first channel folder (in listing order)
// that holds one.
std::optional<std::filesystem::path> find_active_file(const std::filesystem::path& data_folder,
                                                      ItemKind kind, std::string_view id) {
    auto folders = list_channel_folders(data_folder);
    if (!folders) return std::nullopt;
    // All channel folders are tried, not just the item's own, because the file may still lie under
    // a channel the item has since left.
    for (const std::string& folder : *folders) {
        std::filesystem::path file = std::filesystem::path(folder) / kind.folder / file_name_of(id);
        // Examined by its full path but returned relative, the form the functions that open and
        // remove beneath the data folder take.
        if (can_examine(data_folder / file)) return file;
    }
    return std::nullopt;
}

// `relative` names a file below the data folder; a linked folder on its way is refused.
Result<void, StorageError> remove_file(const std::filesystem::path& data_folder,
                                       const std::filesystem::path& relative) {
    // A file that is already gone counts as removed, since the result the caller wants is reached.
    auto removed = remove_file_beneath(data_folder, relative);
    if (!removed && removed.error() == StorageError::io(std::make_error_code(
                                           std::errc::no_such_file_or_directory)))
        return {};
    return removed;
}

// Moves an item to the archive by writing a new file and then removing the active one, not by
// renaming, because the content changes too. The archive folder follows the item's present
// channel, while the active file may come from another.
template <class Document, auto Member, auto ToYaml, class Item>
Result<void, StorageError> archive_item(const std::filesystem::path& data_folder, Item& item,
                                        ItemKind kind, std::optional<std::string> archived_by,
                                        std::span<const Channel> channels, Timestamp moment) {
    auto relative = kind_folder_of(item, kind, channels);
    if (!relative) return Unexpected{std::move(relative).error()};
    const std::filesystem::path archive_folder = *relative / "archive";
    if (auto made = make_folders_beneath(data_folder, archive_folder); !made) return made;
    // Looked at before anything changes, so a move that could not be finished is never begun.
    const std::optional<std::filesystem::path> active =
        find_active_file(data_folder, kind, item.id);
    if (active) {
        // The opened folder is not used further. Opening it is the test: if it fails, the archive
        // copy is not written and the item is not marked.
        auto folder = open_folder_beneath(data_folder, active->parent_path(), MissingFolders::Fail);
        if (!folder) return Unexpected{std::move(folder).error()};
    }

    // Set before the write because the document is built from a copy of the item. The caller's
    // object carries these marks from here on, and both times are the same `moment`.
    item.archive.archived = true;
    item.archive.archived_at = moment;
    item.archive.archived_by = std::move(archived_by);
    item.timestamps.updated_at = moment;

    auto written = save_document_beneath(data_folder, archive_folder / file_name_of(item.id),
                                         ToYaml(document_of<Document, Member>(item)));
    if (!written) return written;
    // Removed only once the archive copy is written, so a failure in between leaves two files
    // rather than none. Without an active file, writing the copy was the whole job.
    if (active) return remove_file(data_folder, *active);
    return {};
}

}  // namespace

// The three plain saves overwrite an existing file of the same id.
Result<void, StorageError> save_issue(const std::filesystem::path& data_folder, const Issue& issue,
                                      std::span<const Channel> channels) {
    return save_item<IssueFile, &IssueFile::issue, issue_file_to_yaml>(
        data_folder, issue, issue_kind, channels, WriteMode::Replace);
}
Result<void, StorageError> save_bug(const std::filesystem::path& data_folder, const Bug& bug,
                                    std::span<const Channel> channels) {
    return save_item<BugFile, &BugFile::bug, bug_file_to_yaml>(data_folder, bug, bug_kind, channels,
                                                               WriteMode::Replace);
}
Result<void, StorageError> save_epic(const std::filesystem::path& data_folder, const Epic& epic,
                                     std::span<const Channel> channels) {
    return save_item<EpicFile, &EpicFile::epic, epic_file_to_yaml>(data_folder, epic, epic_kind,
                                                                   channels, WriteMode::Replace);
}

// The three saves for new items differ from those above only in the mode, which makes an existing
// file an error instead of replacing it.
Result<void, StorageError> save_new_issue(const std::filesystem::path& data_folder,
                                          const Issue& issue, std::span<const Channel> channels) {
    return save_item<IssueFile, &IssueFile::issue, issue_file_to_yaml>(
        data_folder, issue, issue_kind, channels, WriteMode::CreateNew);
}
Result<void, StorageError> save_new_bug(const std::filesystem::path& data_folder, const Bug& bug,
                                        std::span<const Channel> channels) {
    return save_item<BugFile, &BugFile::bug, bug_file_to_yaml>(data_folder, bug, bug_kind, channels,
                                                               WriteMode::CreateNew);
}
Result<void, StorageError> save_new_epic(const std::filesystem::path& data_folder, const Epic& epic,
                                         std::span<const Channel> channels) {
    return save_item<EpicFile, &EpicFile::epic, epic_file_to_yaml>(data_folder, epic, epic_kind,
                                                                   channels, WriteMode::CreateNew);
}

// The archive functions take the item by non-const reference because its archive fields and update
// time are changed in place.
Result<void, StorageError> archive_issue(const std::filesystem::path& data_folder, Issue& issue,
                                         std::optional<std::string> archived_by,
                                         std::span<const Channel> channels, Timestamp moment) {
    return archive_item<IssueFile, &IssueFile::issue, issue_file_to_yaml>(
        data_folder, issue, issue_kind, std::move(archived_by), channels, moment);
}
Result<void, StorageError> archive_bug(const std::filesystem::path& data_folder, Bug& bug,
                                       std::optional<std::string> archived_by,
                                       std::span<const Channel> channels, Timestamp moment) {
    return archive_item<BugFile, &BugFile::bug, bug_file_to_yaml>(
        data_folder, bug, bug_kind, std::move(archived_by), channels, moment);
}
Result<void, StorageError> archive_epic(const std::filesystem::path& data_folder, Epic& epic,
                                        std::optional<std::string> archived_by,
                                        std::span<const Channel> channels, Timestamp moment) {
    return archive_item<EpicFile, &EpicFile::epic, epic_file_to_yaml>(
        data_folder, epic, epic_kind, std::move(archived_by), channels, moment);
}

// Takes the kind as a word, so one function serves all three. Only active files are looked for, as
// the path built has no `archive` part.
Result<void, StorageError> delete_item_file(const std::filesystem::path& data_folder,
                                            std::string_view kind_word, std::string_view id) {
    auto folders = list_channel_folders(data_folder);
    if (!folders) return Unexpected{std::move(folders).error()};
    const std::string name = file_name_of(id);
    if (auto ok = check_plain_component(id, "Item id"); !ok) return ok;
    for (const std::string& folder : *folders) {
        // The lookup sits inside the loop, so an unknown word is reported only when there is at
        // least one channel folder; with none, the "not found" message below is returned.
        const auto kind = std::find_if(item_kinds.begin(), item_kinds.end(),
                                       [&](const ItemKind& k) { return k.word == kind_word; });
        if (kind == item_kinds.end()) {
            return Unexpected{
                StorageError::invalid_structure("Unknown item type: " + std::string(kind_word))};
        }
        const std::filesystem::path file = std::filesystem::path(folder) / kind->folder / name;
        // The first folder holding the file ends the search; a file of the same id in a later
        // folder stays.
        if (can_examine(data_folder / file)) return remove_file(data_folder, file);
    }
    return Unexpected{
        StorageError::invalid_structure(std::string(kind_word) + " not found: " + name)};
}

// Goes through the aliases of the given channels rather than the folders on disk, so archives of
// channels not in the list are left alone.
Result<std::size_t, StorageError> purge_archived_files(const std::filesystem::path& data_folder,
                                                       std::span<const Channel> channels) {
    std::size_t count = 0;
    for (const Channel& channel : channels) {
        for (const ItemKind& kind : item_kinds) {
            const std::filesystem::path archive =
                std::filesystem::path(channel.alias) / kind.folder / "archive";
            std::error_code ec;
            if (!std::filesystem::exists(std::filesystem::status(data_folder / archive, ec)))
                continue;  // no archive there
            // Names are collected first and removed afterwards, because whether a directory
            // iterator notices changes made during the walk is unspecified.
            std::vector<std::string> names;
            std::filesystem::directory_iterator entries(data_folder / archive, ec);
            // A failed increment sets `ec` and ends the loop, so the check after it covers both
            // opening and walking the folder.
            for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
                const std::filesystem::path& file = entries->path();
                // "BUG-3.yaml" is taken and "BUG-3.yaml.bak" is not. A file named just ".yaml" has
                // no extension by the library's rules and stays as well.
                if (file.extension() == ".yaml" && !file.stem().empty())
                    names.push_back(file.filename().native());
            }
            // Returned before anything in this archive is removed; files purged from earlier
            // archives stay gone.
            if (ec) return Unexpected{StorageError::io(ec)};
            for (const std::string& name : names) {
                if (auto removed = remove_file_beneath(data_folder, archive / name); !removed)
                    return Unexpected{std::move(removed).error()};
                // Counted after the removal succeeds. Two channels with one alias do not count a
                // file twice, as the second pass no longer finds it.
                ++count;
            }
        }
    }
    return count;
}

}  // namespace varnolith
