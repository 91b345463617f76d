/*
 * Sets the status of the item with a given id, then either archives it or saves it where it is.
 * Once the data folder is open, a call from the editor first goes through the outside-change
 * check, which may stop the whole change. The issue, bug and epic lists are then tried in that
 * order, and the first one holding the id ends the search.
 */
#include "app/update/change_item_status.hpp"

#include "app/update/editor_marks.hpp"
#include "app/update/item_removal.hpp"
#include "models/builtin_defaults.hpp"

namespace varnolith {
namespace {

template <class Item>
void archive_with_status(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                         std::size_t index, const std::string& status) {
    using Kind = ItemKind<Item>;
    const Timestamp now = ctx.clock.now();
    auto archived = archive_listed<Item>(app, ctx, data, index, now, [&](Item& item) {
        item.workflow.status = status;
        item.timestamps.completed_at = now;
    });
    // An empty result ends here without a toast; otherwise it holds either success or the error
    // shown below.
    if (!archived) return;
    if (*archived) {
        notify(app, ctx, std::string(Kind::noun) + " archived", ToastLevel::Info);
        return;
    }
    notify(app, ctx,
           "Failed to archive " + std::string(Kind::word) + ": " + archived->error().display(),
           ToastLevel::Error);
}

template <class Item>
void save_with_status(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                      Item& item, const std::string& status, bool completed,
                      StatusChangeMode mode) {
    const Timestamp now = ctx.clock.now();
    // Copied before the fields change, so the write gets the version before and the version after.
    const Item base = item;
    item.workflow.status = status;
    item.timestamps.updated_at = now;
    // A status that does not complete the item also clears an earlier completion time.
    item.timestamps.completed_at = completed ? std::optional(now) : std::nullopt;
    const Item mine = item;
    if (write_item_change(app, ctx, data, base, mine) == ItemWriteOutcome::Written &&
        mode.from_editor)
        notify(app, ctx, "Status updated", ToastLevel::Success);
}

}  // namespace

void change_item_status(App& app, const UpdateContext& ctx, const std::string& id,
                        const std::string& status, StatusChangeMode mode) {
    const auto data = open_data_folder(app);
    if (!data) return;
    const bool completed = status_is_completed(app.global_statuses.statuses, status);
    const Timestamp now = ctx.clock.now();
    // The check may apply this to several copies of the item, so it uses one fixed time and gives
    // each the same values.
    const ItemEdit set_status = [&](WorkItem& item) {
        std::visit(
            [&](auto& i) {
                i.workflow.status = status;
                i.timestamps.completed_at = completed ? std::optional(now) : std::nullopt;
            },
            item);
        return true;
    };
    // Must come before the index lookup below: when it lets the change through, it may have
    // replaced or appended a list entry.
    if (mode.from_editor && check_external_modification(app, id, *data, now, &set_status)) return;
    const bool archive = completed && app.project->settings.auto_archive_on_complete;
    for (ItemType kind : {ItemType::Issue, ItemType::Bug, ItemType::Epic}) {
        const bool done = with_item_kind(kind, [&](auto type) {
            using Item = typename decltype(type)::type;
            auto& list = ItemKind<Item>::list(app);
            const auto index = index_of(list, id);
            if (!index) return false;
            if (archive)
                archive_with_status<Item>(app, ctx, *data, *index, status);
            else
                save_with_status(app, ctx, *data, list[*index], status, completed, mode);
            return true;
        });
        if (done) return;
    }
}

}  // namespace varnolith
