#include "app/update/disk_reread.hpp"

#include <algorithm>

#include "app/state/item_locate.hpp"
#include "app/state/item_merge.hpp"
#include "app/update/conflict_check.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/flow_reread.hpp"
#include "app/update/inherited_lists.hpp"
#include "app/update/invalid_listing.hpp"
#include "app/update/item_changes.hpp"
#include "storage/item_migration.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"
#include "storage/project_config.hpp"
#include "storage/project_loader.hpp"

namespace varnolith {
namespace {

const std::string* channel_id_for_folder(const App& app, const std::string& folder) {
    for (const Channel& channel : app.channels)
        if (channel.alias == folder) return &channel.id;
    return nullptr;
}

template <class Item>
void fill_channel(const App& app, Item& item, const std::string& folder) {
    if (item.relationships.channel_id) return;
    if (const std::string* id = channel_id_for_folder(app, folder))
        item.relationships.channel_id = *id;
}

// The fields where an unsaved edit of the user's meets a different outside value.
ItemFields edits_meeting(const App& app, const WorkItem& disk) {
    if (!app.editor_base) return 0;
    const WorkItem& base = *app.editor_base;
    const WorkItem mine = with_editor_edits(app, base);
    return differing_fields(base, mine) & differing_fields(base, disk) &
           differing_fields(mine, disk);
}

// The open item's file changed: the inputs the user has not edited follow it at once, with a
// conflict pending or not. Where an unsaved edit meets an outside change of the same field, the
// base keeps its old value of that field, so keeping the edit or the next save still meets the
// change; a later `updated_at` raises a conflict there. A pending conflict is made against the
// newest version, the field change waiting in it laid on the new base.
void open_item_changed(App& app, const WorkItem& disk) {
    const bool pending_conflict = app.conflict.has_value();
    const ItemFields meeting = edits_meeting(app, disk);
    if (!pending_conflict && !meeting) {
        take_disk_version(app, disk);
        sync_editor_marks(app, disk);
        return;
    }
    std::optional<WorkItem> pending;
    if (pending_conflict) pending = std::move(app.conflict->pending);
    if (app.editor_base) {
        const WorkItem base = with_fields(disk, *app.editor_base, meeting);
        if (pending) pending = merge_item(*app.editor_base, *pending, base);
        take_disk_version(app, base);
    }
    const Timestamp updated_at =
        std::visit([](const auto& i) { return i.timestamps.updated_at; }, disk);
    if (pending_conflict || (app.editor_loaded_at && updated_at > *app.editor_loaded_at))
        raise_conflict(app, disk, std::move(pending));
}

// Read as opening reads it: a file in the older form is repaired and read once more; the error
// is the first attempt's.
template <class Item>
Result<Item, StorageError> read_repairing(const std::filesystem::path& file) {
    auto loaded = ItemKind<Item>::load(file);
    if (loaded) return loaded;
    const auto repair = migrate_item_file(file);
    if (repair && repair->migrated)
        if (auto again = ItemKind<Item>::load(file)) return again;
    return loaded;
}

// A file met broken joins the invalid list at once, said so the first time it is listed.
void list_broken_file(App& app, const UpdateContext& ctx, InvalidItemFile file) {
    const bool known =
        std::any_of(app.invalid_files.begin(), app.invalid_files.end(),
                    [&](const InvalidItemFile& listed) { return listed.path == file.path; });
    const std::string name = file.path.filename().string();
    list_invalid_item_file(app, std::move(file));
    if (!known)
        notify(app, ctx, name + " could not be read and is listed with the invalid files.",
               ToastLevel::Warning);
}

// The open item's file is there but does not read: the user is told why, and their copy is
// written over it only when they keep their changes.
// The entries of the ID become `entries`, placed where the first of them stood; with
// `keep_first`, that first entry stays ahead of them.
template <class Item>
void replace_entries(std::vector<Item>& list, const std::string& id, std::vector<Item> entries,
                     bool keep_first) {
    const auto first =
        std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.id == id; });
    const auto at = static_cast<std::size_t>(first - list.begin());
    if (keep_first && first != list.end()) entries.insert(entries.begin(), *first);
    std::erase_if(list, [&](const Item& item) { return item.id == id; });
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(at, list.size())),
                std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
}

// Every file named for the ID, one per channel folder, is read as opening reads it, so the list
// ends as opening would leave it: an entry per readable file, none for a broken one, which is
// listed as invalid instead. The open item's first file decides for the editor; when that one is
// gone or broken the user's copy stays listed until they choose.
template <class Item>
void item_changed(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                  const std::string& id) {
    using Kind = ItemKind<Item>;
    const bool open_here = app.editing_item_id == id;
    std::vector<Item> named;  // readable files holding the ID, in folder order
    std::vector<Item> other;  // readable files holding another ID
    std::optional<std::string> open_error;
    for (const std::string& folder : channel_folders_or_none(data)) {
        const std::filesystem::path file = data / folder / Kind::folder / (id + ".yaml");
        if (!item_file_exists(file)) {
            unlist_invalid_item_file(app, file);
            continue;
        }
        auto loaded = read_repairing<Item>(file);
        if (!loaded) {
            if (open_here && named.empty() && !open_error) open_error = loaded.error().display();
            list_broken_file(app, ctx,
                             make_invalid_item_file(file, std::string(Kind::word), loaded.error()));
            continue;
        }
        unlist_invalid_item_file(app, file);
        fill_channel(app, *loaded, folder);
        // The file stands for the item whose ID it holds, whatever its name.
        (loaded->id == id ? named : other).push_back(std::move(*loaded));
    }

    std::vector<Item>& list = Kind::list(app);
    for (Item& item : other) {
        if (app.editing_item_id == item.id) open_item_changed(app, WorkItem{item});
        if (Item* listed = find_item(list, item.id))
            *listed = std::move(item);
        else
            list.push_back(std::move(item));
    }

    const bool users_copy_stays = open_here && (open_error || named.empty());
    if (open_here) {
        if (open_error) {
            raise_unreadable_conflict(app, id, *open_error, ctx.clock.now());
        } else if (!named.empty()) {
            open_item_changed(app, WorkItem{named.front()});
        } else {
            // Keeping it writes it back; closing, discarding or dismissing drops it.
            std::optional<WorkItem> pending;
            if (app.conflict) pending = std::move(app.conflict->pending);
            raise_deleted_conflict(app, id, Kind::word, ctx.clock.now(), std::move(pending));
        }
    }
    replace_entries(list, id, std::move(named), users_copy_stays);
}

// Broken files are listed as the loader met them; a new one opens the list, as opening does.
void list_invalid_files(App& app, std::vector<InvalidItemFile> files) {
    const bool new_one = std::any_of(files.begin(), files.end(), [&](const InvalidItemFile& f) {
        return std::none_of(app.invalid_files.begin(), app.invalid_files.end(),
                            [&](const InvalidItemFile& known) { return known.path == f.path; });
    });
    app.invalid_files = std::move(files);
    if (app.invalid_files.empty()) {
        app.invalid_files_open = false;
    } else if (new_one) {
        app.invalid_files_open = true;
        reset_invalid_file_editor(app.invalid_file_editor);
    }
}

// The listed invalid file a kind's file of that ID became, if any.
const InvalidItemFile* listed_as_invalid(const App& app, std::string_view kind_word,
                                         const std::string& id) {
    const std::string name = id + ".yaml";
    for (const InvalidItemFile& file : app.invalid_files)
        if (file.item_type == kind_word && file.path.filename() == name) return &file;
    return nullptr;
}

// After the lists were replaced: the open item follows its file, or, gone or broken, raises the
// conflict that says which, with its copy kept listed until the user chooses.
void reload_open_item(App& app, const UpdateContext& ctx, const std::optional<WorkItem>& before) {
    if (!app.editing_item_id) return;
    if (const auto reloaded = find_work_item(app, *app.editing_item_id)) {
        open_item_changed(app, *reloaded);
        return;
    }
    if (!before) return;
    std::visit(
        [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            ItemKind<Item>::list(app).push_back(item);
            if (const InvalidItemFile* broken =
                    listed_as_invalid(app, ItemKind<Item>::word, item.id))
                raise_unreadable_conflict(app, item.id, broken->error, ctx.clock.now());
            else if (!app.conflict)
                raise_deleted_conflict(app, item.id, ItemKind<Item>::word, ctx.clock.now());
        },
        *before);
}

void close_dialog_edited_outside(App& app, const UpdateContext& ctx, bool& open,
                                 std::optional<std::string>& editing, const char* notice) {
    if (!open || !editing) return;
    open = false;
    editing.reset();
    notify(app, ctx, notice, ToastLevel::Warning);
}

}  // namespace

void handle_files_changed(App& app, const UpdateContext& ctx, const FileChange& change) {
    const auto data = open_data_folder(app);
    if (!data) return;
    std::visit(
        [&](const auto& kind) {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, file_change::ProjectConfigChanged>) {
                if (auto loaded = load_project_config(*data)) app.project = std::move(*loaded);
            } else if constexpr (std::is_same_v<K, file_change::AssigneesChanged>) {
                close_dialog_edited_outside(
                    app, ctx, app.assignee_dialog_open, app.editing_assignee_id,
                    "Assignees were modified externally. Please reopen to edit.");
                if (auto loaded = load_assignees(*data)) {
                    app.assignees = std::move(*loaded);
                    save_statuses_and_refresh(app);
                }
            } else if constexpr (std::is_same_v<K, file_change::LabelsChanged>) {
                close_dialog_edited_outside(
                    app, ctx, app.label_dialog_open, app.editing_label_id,
                    "Labels were modified externally. Please reopen to edit.");
                if (auto loaded = load_labels(*data)) {
                    app.labels = std::move(*loaded);
                    save_statuses_and_refresh(app);
                }
            } else if constexpr (std::is_same_v<K, file_change::EpicChanged>) {
                item_changed<Epic>(app, ctx, *data, kind.id);
            } else if constexpr (std::is_same_v<K, file_change::IssueChanged>) {
                item_changed<Issue>(app, ctx, *data, kind.id);
            } else if constexpr (std::is_same_v<K, file_change::BugChanged>) {
                item_changed<Bug>(app, ctx, *data, kind.id);
            } else {
                static_assert(std::is_same_v<K, file_change::FlowChanged>);
                flow_changed(app, *data, kind.id);
            }
        },
        change.kind);
}

void reload_project(App& app, const UpdateContext& ctx) {
    if (!open_data_folder(app)) return;
    auto loaded = load_project_data(*app.project_path);
    if (!loaded) {
        notify(app, ctx, "Failed to refresh project: " + loaded.error(), ToastLevel::Error);
        return;
    }
    const std::optional<WorkItem> open_before =
        app.editing_item_id ? find_work_item(app, *app.editing_item_id) : std::nullopt;
    app.project = std::move(loaded->project);
    app.flows = std::move(loaded->flows);
    app.epics = std::move(loaded->epics);
    app.issues = std::move(loaded->issues);
    app.bugs = std::move(loaded->bugs);
    app.assignees = std::move(loaded->assignees);
    app.labels = std::move(loaded->labels);
    app.sprints = std::move(loaded->sprints);
    list_invalid_files(app, std::move(loaded->invalid_files));
    save_statuses_and_refresh(app);
    reload_open_item(app, ctx, open_before);
    notify(app, ctx, "Project refreshed", ToastLevel::Success);
}

}  // namespace varnolith
