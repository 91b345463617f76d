/*
 * Brings the lists in the state in line with the project's files, either for one reported change
 * or for the whole project. A changed item is looked up by ID through the channel folders and
 * replaces, joins or leaves its list; if it is open in the editor, a conflict may be stored for
 * the user to settle. Config, assignees and labels are replaced only when their file reads, so a
 * failed read keeps the former values. A full reload treats each kind of item as a unit, swapped
 * whole or not at all.
 */
#include "app/update/disk_changes.hpp"

#include "app/update/conflict_check.hpp"
#include "app/update/inherited_lists.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_locate.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"
#include "storage/project_config.hpp"

namespace varnolith {
namespace {

// A channel's folder is named by its alias. The pointer leads into `app.channels` and holds only
// while that list is unchanged.
const std::string* channel_id_for_folder(const App& app, const std::string& folder) {
    for (const Channel& channel : app.channels)
        if (channel.alias == folder) return &channel.id;
    return nullptr;
}

// A channel written in the item itself wins over the folder it lies in; a folder that matches no
// alias leaves the item without one.
template <class Item>
void fill_channel(const App& app, Item& item, const std::string& folder) {
    if (item.relationships.channel_id) return;
    if (const std::string* id = channel_id_for_folder(app, folder))
        item.relationships.channel_id = *id;
}

// The first folder, in listing order, whose file for the ID reads decides, and later folders are
// not looked at. A file that fails to read is passed over, so the part after the loop is reached
// when no folder gave a readable one.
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
        // Strictly later only: with the editor loaded at 10:00, a file stamped 10:05 raises a
        // conflict and one stamped 10:00 does not. This comes before the item is moved into the
        // list, as the conflict takes its own copy.
        if (app.editing_item_id == held && app.editor_loaded_at &&
            item.timestamps.updated_at > *app.editor_loaded_at)
            raise_conflict(app, WorkItem{item});
        if (Item* listed = find_item(list, held))
            *listed = std::move(item);
        else
            list.push_back(std::move(item));
        return;
    }
    if (app.editing_item_id == id) {
        // The user's copy stays listed until they choose: keeping it writes it back.
        app.conflict = ConflictState{
            .item_id = id,
            .changes = {"This " + std::string(Kind::word) + " was deleted externally.",
                        "Close to discard your changes."},
            .external = std::nullopt,
            .external_updated_at = ctx.clock.now()};
        return;
    }
    std::erase_if(list, [&](const Item& item) { return item.id == id; });
}

// All or nothing: one unreadable file or a failed listing gives no value, because a partial list
// put in place of the old one would make the missing items vanish from the state.
template <class Item>
std::optional<std::vector<Item>> load_kind(const App& app, const std::filesystem::path& data) {
    auto folders = list_channel_folders(data);
    if (!folders) return std::nullopt;
    std::vector<Item> items;
    for (const std::string& folder : *folders) {
        const std::filesystem::path kind_folder = data / folder / ItemKind<Item>::folder;
        std::error_code ec;
        if (!std::filesystem::exists(kind_folder, ec)) continue;
        std::filesystem::directory_iterator entries(kind_folder, ec);
        // `increment(ec)` reports a failure through `ec` where `++` would throw.
        for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
            const std::filesystem::path& file = entries->path();
            // Hidden names are outside tools' saves in progress, not items.
            if (file.extension() != ".yaml" || file.filename().native().starts_with('.')) continue;
            auto item = ItemKind<Item>::load(file);
            if (!item) return std::nullopt;
            fill_channel(app, *item, folder);
            items.push_back(std::move(*item));
        }
        // The loop ends the same way when the folder is done and when reading it failed, so the
        // error has to be told apart here.
        if (ec) return std::nullopt;
    }
    return items;
}

template <class Item>
void reload_kind(App& app, const std::filesystem::path& data) {
    if (auto items = load_kind<Item>(app, data)) ItemKind<Item>::list(app) = std::move(*items);
}

// A dialog that is open without an entry being edited stays open, since there is no entry in it
// that the outside change could have made stale.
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
                // The refresh runs only after the new list is in place, so it works from that one;
                // after a failed read it is skipped.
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
    const auto data = open_data_folder(app);
    if (!data) return;
    if (auto loaded = load_project_config(*data)) app.project = std::move(*loaded);
    // Each kind stands alone: a bug file that fails to read keeps the old bugs while epics and
    // issues are still replaced.
    reload_kind<Epic>(app, *data);
    reload_kind<Issue>(app, *data);
    reload_kind<Bug>(app, *data);
    if (auto loaded = load_assignees(*data)) app.assignees = std::move(*loaded);
    if (auto loaded = load_labels(*data)) app.labels = std::move(*loaded);
    if (auto loaded = load_sprints(*data)) app.sprints = std::move(*loaded);
    // Once at the end, so it sees all the lists renewed rather than a mix of old and new.
    save_statuses_and_refresh(app);
    notify(app, ctx, "Project refreshed", ToastLevel::Success);
}

}  // namespace varnolith
