/*
 * Adds an attachment to the issue or bug with the given ID, first in memory and then through
 * write_item_change. The result tells whether an item was found, not whether the write succeeded.
 */
#include "app/update/screenshot_record.hpp"

#include "app/update/editor_marks.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_kinds.hpp"

namespace varnolith {
namespace {

template <class Item>
bool record_on(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
               std::string_view item_id, const Attachment& attachment) {
    Item* item = find_item(ItemKind<Item>::list(app), item_id);
    if (!item) return false;
    // Taken before the edit, so the write gets the item as it was and as it is now. The redo
    // callback repeats only the added attachment on another copy of the item, leaving that copy's
    // other fields alone.
    const Item base = *item;
    item->attachments.push_back(attachment);
    item->timestamps.updated_at = ctx.clock.now();
    const Item mine = *item;
    const RedoChange<Item> redo = [&](Item& on_disk) { on_disk.attachments.push_back(attachment); };
    (void)write_item_change(app, ctx, data, base, mine, redo);
    return true;
}

}  // namespace

bool record_screenshot(App& app, const UpdateContext& ctx, std::string_view item_id,
                       const Attachment& attachment) {
    const auto data = open_data_folder(app);
    if (!data) return false;
    // Bugs are searched only when no issue has the ID, so at most one item is changed.
    return record_on<Issue>(app, ctx, *data, item_id, attachment) ||
           record_on<Bug>(app, ctx, *data, item_id, attachment);
}

}  // namespace varnolith
