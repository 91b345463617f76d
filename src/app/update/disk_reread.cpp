#include "app/update/disk_reread.hpp"

#include <algorithm>

#include "app/update/conflict_check.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/inherited_lists.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_locate.hpp"
#include "app/update/item_merge.hpp"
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

template <class Item>
void item_changed(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                  const std::string& id) {
    using Kind = ItemKind<Item>;
    std::vector<Item>& list = Kind::list(app);
    for (const std::string& folder : channel_folders_or_none(data)) {
        const std::filesystem::path file = data / folder / Kind::folder / (id + ".yaml");
        if (!item_file_exists(file)) continue;
        auto loaded = Kind::load(file);
        if (!loaded) continue;
        Item& item = *loaded;
        fill_channel(app, item, folder);
        // The file stands for the item whose ID it holds, whatever its name.
        const std::string held = item.id;
        if (app.editing_item_id == held) open_item_changed(app, WorkItem{item});
        if (Item* listed = find_item(list, held))
            *listed = std::move(item);
        else
            list.push_back(std::move(item));
        return;
    }
    if (app.editing_item_id == id) {
        // The user's copy stays listed until they choose: keeping it writes it back; closing,
        // discarding or dismissing drops it.
        std::optional<WorkItem> pending;
        if (app.conflict) pending = std::move(app.conflict->pending);
        raise_deleted_conflict(app, id, Kind::word, ctx.clock.now(), std::move(pending));
        return;
    }
    std::erase_if(list, [&](const Item& item) { return item.id == id; });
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

// After the lists were replaced: the open item follows its file, or, gone, raises the deletion
// with its copy kept listed until the user chooses.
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
            if (!app.conflict)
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
            } else {
                item_changed<Bug>(app, ctx, *data, kind.id);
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
