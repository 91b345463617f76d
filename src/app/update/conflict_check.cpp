/*
 * Finds out whether the item open in the editor has changed on disk since it was loaded, and what
 * that means for the user's change. check_external_modification compares file times, looks the
 * item up again and hands a newer version to settle, which either adopts it or raises a conflict.
 * A file that is gone or cannot be read raises a conflict of its own. The functions share their
 * state through App: editor_base is the version that edits are measured against, and conflict
 * holds the open question.
 */
#include "app/update/conflict_check.hpp"

#include <system_error>

#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/state/item_locate.hpp"
#include "app/state/item_merge.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_kinds.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

constexpr std::string_view arrow = " \u2192 ";

// At most 50 bytes are shown whole; longer texts keep 47 bytes, cut back to a character start.
std::string shorten(std::string_view text) {
    if (text.size() <= 50) return std::string(text);
    // The dots bring the result to 50 bytes at most: a 60-byte ASCII text gives 47 + 3.
    return std::string(cut_at_char_start(text, 47)) + "...";
}

std::string quoted_change(std::string_view field, std::string_view mine, std::string_view theirs) {
    return std::string(field) + ": \"" + std::string(mine) + "\"" + std::string(arrow) + "\"" +
           std::string(theirs) + "\"";
}

std::string plain_change(std::string_view field, std::string_view mine, std::string_view theirs) {
    return std::string(field) + ": " + std::string(mine) + std::string(arrow) + std::string(theirs);
}

std::string priority_text(const std::optional<Priority>& priority) {
    if (!priority) return "None";
    switch (*priority) {
        case Priority::Low:
            return "Low";
        case Priority::Medium:
            return "Medium";
        case Priority::High:
            return "High";
        case Priority::Critical:
            // Leaves the switch for the return at the end, so that the function ends in a value on
            // every path.
            break;
    }
    return "Critical";
}

// Returns a reference into the item, so the item must outlive its use.
const std::string& status_of(const WorkItem& item) {
    return std::visit([](const auto& i) -> const std::string& { return i.workflow.status; }, item);
}

std::optional<Priority> priority_of(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.workflow.priority; }, item);
}

// Epics have no assignee.
std::optional<std::string> assignee_of(const WorkItem& item) {
    return std::visit(
        [](const auto& i) -> std::optional<std::string> {
            // Decided at compile time: a kind without the member gets the empty branch, and the
            // missing field is never named for it.
            if constexpr (requires { i.people.assignee_id; })
                return i.people.assignee_id;
            else
                return std::nullopt;
        },
        item);
}

Timestamp updated_at_of(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.timestamps.updated_at; }, item);
}

// Gives the three loaders one signature, so that find_item_file_any_kind can keep them as function
// pointers in a table.
template <class Item>
Result<WorkItem, StorageError> read_as_work_item(const std::filesystem::path& file) {
    auto item = ItemKind<Item>::load(file);
    if (!item) return Unexpected{std::move(item).error()};
    return WorkItem{std::move(*item)};
}

std::string description_text(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.description.value_or(""); }, item);
}

// An item file without a channel belongs to the channel whose folder holds it.
void take_folder_channel(const App& app, WorkItem& item, const std::string& folder) {
    std::visit(
        [&](auto& i) {
            // A channel named in the file wins over the folder. If no channel's alias matches the
            // folder, the field stays empty.
            if (i.relationships.channel_id) return;
            for (const Channel& channel : app.channels)
                if (channel.alias == folder) {
                    i.relationships.channel_id = channel.id;
                    return;
                }
        },
        item);
}

std::string_view kind_word(const WorkItem& item) {
    return with_item_kind(work_item_type(item),
                          [](auto type) { return ItemKind<typename decltype(type)::type>::word; });
}

// The list's copy becomes the disk version, so the change about to be made lands on it.
void list_disk_version(App& app, const WorkItem& disk) {
    std::visit(
        [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            auto& list = ItemKind<Item>::list(app);
            if (Item* listed = find_item(list, item.id))
                *listed = item;
            else
                list.push_back(item);
        },
        disk);
}

// A newer version on disk met by a save: a conflict only when something of the user's is at stake.
bool settle(App& app, const WorkItem& disk, const ItemEdit* change) {
    // Without a base there is no telling which fields the user changed, so any newer version is a
    // conflict.
    if (!app.editor_base) {
        raise_conflict(app, disk);
        return true;
    }
    const WorkItem& base = *app.editor_base;
    std::optional<WorkItem> pending;
    bool touched = false;
    if (change) {
        WorkItem changed = base;
        // The change is tried on a copy; if it returns false there is nothing pending to protect.
        if ((*change)(changed)) pending = std::move(changed);
        // Laid on the disk version the change must keep every outside change: a field it sets
        // to the value the user saw would undo one.
        WorkItem on_disk = disk;
        // The first test finds fields changed on both sides: status A in the base, B picked, C on
        // disk. The second finds what that one misses. If the base has no completion time and the
        // disk has one, a change that clears it looks like no change against the base, yet would
        // wipe the outside value.
        if (pending && (*change)(on_disk))
            touched = (differing_fields(base, *pending) & differing_fields(base, disk)) != 0 ||
                      differing_fields(on_disk, merge_item(base, *pending, disk)) != 0;
    }
    // Unsaved edits in the editor are enough for a conflict, even when the change itself collides
    // with nothing.
    if (touched || has_editor_edits(app)) {
        raise_conflict(app, disk, std::move(pending));
        return true;
    }
    // The list, the editor and its marks all move to the disk version before the caller goes on,
    // so its change starts from the same item everywhere.
    list_disk_version(app, disk);
    take_disk_version(app, disk);
    sync_editor_marks(app, disk);
    return false;
}

}  // namespace

// Looks through the channel folders for a file named after the id and returns the first that fits.
// With readable_only, a file that fails to load is passed over and the search goes on; without it,
// that file ends the search and its error is returned. This lets a caller tell an unreadable file
// from a missing one.
FoundItemFile find_item_file_any_kind(const App& app, const std::filesystem::path& data_folder,
                                      std::string_view item_id, bool readable_only) {
    const std::string name = std::string(item_id) + ".yaml";
    for (const std::string& folder : channel_folders_or_none(data_folder)) {
        const std::filesystem::path base = data_folder / folder;
        // Pairs each path with the loader for its kind; within a folder, issues come before bugs
        // and bugs before epics.
        const std::pair<std::filesystem::path,
                        Result<WorkItem, StorageError> (*)(const std::filesystem::path&)>
            candidates[] = {{base / "issues" / name, read_as_work_item<Issue>},
                            {base / "bugs" / name, read_as_work_item<Bug>},
                            {base / "epics" / name, read_as_work_item<Epic>}};
        for (const auto& [file, read] : candidates) {
            if (!item_file_exists(file)) continue;
            auto item = read(file);
            if (item) {
                take_folder_channel(app, *item, folder);
                return {true, std::move(*item), file, {}};
            }
            if (!readable_only) return {true, std::nullopt, file, item.error().display()};
        }
    }
    return {};
}

std::vector<std::string> describe_item_changes(const App& app, const WorkItem& external,
                                               const std::optional<WorkItem>& pending) {
    std::vector<std::string> lines;
    // With no base the outside version takes its place, so only a pending change or editor edits
    // can then differ from it.
    const WorkItem base = app.editor_base ? *app.editor_base : external;
    const WorkItem mine = with_editor_edits(app, pending.value_or(base));
    // Only what the user changed is theirs to show, each against the outside value.
    const auto mine_differs = [&](const auto& of) {
        return of(mine) != of(base) && of(mine) != of(external);
    };
    if (mine_differs(work_item_title))
        lines.push_back(quoted_change("Title", work_item_title(mine), work_item_title(external)));
    // The whole texts are compared; they are shortened only for display.
    if (mine_differs(description_text))
        lines.push_back(quoted_change("Description", shorten(description_text(mine)),
                                      shorten(description_text(external))));
    if (mine_differs(status_of))
        lines.push_back(plain_change("Status", status_of(mine), status_of(external)));
    if (mine_differs(assignee_of))
        lines.push_back(plain_change("Assignee", assignee_of(mine).value_or("Unassigned"),
                                     assignee_of(external).value_or("Unassigned")));
    if (mine_differs(priority_of))
        lines.push_back(plain_change("Priority", priority_text(priority_of(mine)),
                                     priority_text(priority_of(external))));
    // The dialog still needs a reason when none of the five compared fields gave a line.
    if (lines.empty()) lines.emplace_back("Item was modified externally (metadata changed).");
    return lines;
}

// The initialisers run in order, so the changes are described while `pending` is still whole and
// it is moved only at the end.
void raise_conflict(App& app, const WorkItem& external, std::optional<WorkItem> pending) {
    app.conflict = ConflictState{.item_id = work_item_id(external),
                                 .changes = describe_item_changes(app, external, pending),
                                 .external = external,
                                 .external_updated_at = updated_at_of(external),
                                 .pending = std::move(pending)};
}

// No outside version exists, so `external` stays empty and the given time stands in for its update
// time.
void raise_deleted_conflict(App& app, std::string item_id, std::string_view kind_word,
                            Timestamp now, std::optional<WorkItem> pending) {
    app.conflict =
        ConflictState{.item_id = std::move(item_id),
                      .changes = {"This " + std::string(kind_word) + " was deleted externally.",
                                  "Close to discard your changes."},
                      .external = std::nullopt,
                      .external_updated_at = now,
                      .pending = std::move(pending)};
}

// Returns true when the caller must not go on, because a conflict is open or has just been raised.
// False means nothing stands in the way, possibly after the disk version was adopted. An item
// other than the one being edited passes at once.
bool check_external_modification(App& app, std::string_view item_id,
                                 const std::filesystem::path& data_folder, Timestamp now,
                                 const ItemEdit* change) {
    if (app.editing_item_id != item_id) return false;
    // A second attempt must not replace the conflict that is still waiting for an answer.
    if (app.conflict) return true;
    // Without a file time to compare, whatever is on disk is compared field by field.
    const bool file_known = app.editor_file_modified && app.editor_file_path;
    // With neither a file time nor a load time there is nothing to compare against.
    if (!file_known && !app.editor_loaded_at) return false;
    if (file_known) {
        std::error_code ec;
        const auto modified = std::filesystem::last_write_time(*app.editor_file_path, ec);
        // An equal time counts as unchanged. If the time cannot be read, the search below decides,
        // as the file may have been moved or deleted.
        if (!ec && modified <= *app.editor_file_modified) return false;
    }
    // Searches by id in every channel folder, so a file moved to another channel is still found.
    const FoundItemFile found = find_item_file_any_kind(app, data_folder, item_id, true);
    // Equal fields mean no outside change; this takes the place of the time comparison that was
    // not possible.
    if (!file_known && found.item && app.editor_base &&
        !differing_fields(*app.editor_base, *found.item))
        return false;
    if (found.item) return settle(app, *found.item, change);
    // No readable file was found; searching again with unreadable files included tells a deleted
    // item from a broken one.
    if (!find_item_file_any_kind(app, data_folder, item_id, false).exists) {
        // Needed just for the word in the message: the base comes first, then the listed item, and
        // "item" is used when neither is known.
        const std::optional<WorkItem> known =
            app.editor_base ? app.editor_base : find_work_item(app, item_id);
        std::optional<WorkItem> pending;
        // The refused change is kept as a full item, so that the conflict still holds what the
        // user wanted.
        if (app.editor_base && change) {
            WorkItem changed = *app.editor_base;
            if ((*change)(changed)) pending = std::move(changed);
        }
        raise_deleted_conflict(app, std::string(item_id), known ? kind_word(*known) : "item", now,
                               std::move(pending));
        return true;
    }
    raise_unreadable_conflict(app, std::string(item_id),
                              find_item_file_any_kind(app, data_folder, item_id, false).error, now);
    return true;
}

void raise_unreadable_conflict(App& app, const std::string& id, const std::string& error,
                               Timestamp now) {
    // Taken out before app.conflict is replaced below; otherwise the change held by the earlier
    // conflict would be lost with it.
    std::optional<WorkItem> pending;
    if (app.conflict) pending = std::move(app.conflict->pending);
    app.conflict =
        ConflictState{.item_id = id,
                      .changes = {id + " could not be read: " + error,
                                  "Keep My Changes replaces the file with your version."},
                      .external = std::nullopt,
                      .external_updated_at = now,
                      .pending = std::move(pending)};
}

// Drops the edited item from the lists once no readable file for it is left in any channel folder.
// If the data folder cannot be opened, the lists stay as they are.
void forget_item_deleted_outside(App& app) {
    if (!app.editing_item_id || !app.editor_file_path) return;
    // A file that exists but does not read is not listed either, as opening does not list it.
    const auto data = open_data_folder(app);
    if (!data || find_item_file_any_kind(app, *data, *app.editing_item_id, true).item) return;
    const std::string& id = *app.editing_item_id;
    // The id is removed from all three lists, so the item's kind need not be known.
    std::erase_if(app.issues, [&](const Issue& i) { return i.id == id; });
    std::erase_if(app.bugs, [&](const Bug& i) { return i.id == id; });
    std::erase_if(app.epics, [&](const Epic& i) { return i.id == id; });
}

}  // namespace varnolith
