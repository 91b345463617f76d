/*
 * Deletes an item by trying the issue, bug and epic lists in turn and stopping at the first that
 * holds the ID. The file goes first; the list entry, the editor and the success notice follow only
 * once it is gone, so a failed delete leaves the entry listed.
 */
#include "app/update/item_removal.hpp"

#include "app/state/item_locate.hpp"
#include "app/update/item_changes.hpp"

namespace varnolith {

std::string item_title_for_confirm(const App& app, const std::string& id) {
    const std::optional<WorkItem> item = find_work_item(app, id);
    return item ? work_item_title(*item) : id;
}

void close_editor_after_removal(App& app, std::string_view id) {
    if (app.editing_item_id == id) clear_editor_marks(app);
}

namespace {

template <class Item>
bool delete_listed(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                   const std::string& id) {
    using Kind = ItemKind<Item>;
    std::vector<Item>& list = Kind::list(app);
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.id == id; });
    if (found == list.end()) return false;
    app.item_write_order->announce(Kind::type, id);
    auto deleted = delete_item_file(data, Kind::word, id);
    // A failed delete is an error only while the file can still be located; otherwise the code
    // goes on to the erase.
    if (!deleted && locate_item_file(data, Kind::folder, id)) {
        notify(app, ctx, "Failed to delete item: " + deleted.error().display(), ToastLevel::Error);
        // True means the ID was found, not that the file went: it keeps delete_item from trying
        // the next kind.
        return true;
    }
    // `id` is read again below, so it must not refer into the item erased here.
    list.erase(found);
    close_editor_after_removal(app, id);
    notify(app, ctx, "Item deleted successfully", ToastLevel::Success);
    return true;
}

}  // namespace

bool delete_item(App& app, const UpdateContext& ctx, const std::string& id) {
    const auto data = open_data_folder(app);
    if (!data) return false;
    return delete_listed<Issue>(app, ctx, *data, id) || delete_listed<Bug>(app, ctx, *data, id) ||
           delete_listed<Epic>(app, ctx, *data, id);
}

}  // namespace varnolith
