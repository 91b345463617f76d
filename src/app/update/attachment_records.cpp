/*
 * Edits the attachment list of an issue or bug and writes the item. Both public functions pass
 * their edit to one template, which runs it on the item in memory and hands it on to be run again
 * on the item from disk. An edit must therefore be repeatable and must not use up what it
 * captured.
 */
#include "app/update/attachment_records.hpp"

#include <algorithm>
#include <utility>

#include "app/update/editor_marks.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_kinds.hpp"

namespace varnolith {
namespace {

template <class Change>
bool change_attachments(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                        std::string_view item_id, Change&& change) {
    const auto apply = [&](auto& item) {
        // The copy must be taken before the change: the write is given the item as it was and as
        // it is now.
        const auto base = item;
        change(item.attachments);
        item.timestamps.updated_at = ctx.clock.now();
        const auto mine = item;
        using Item = std::decay_t<decltype(item)>;
        // The repeat touches only the attachment list of the item on disk, none of its other
        // fields.
        const RedoChange<Item> redo = [&](Item& on_disk) { change(on_disk.attachments); };
        (void)write_item_change(app, ctx, data, base, mine, redo);
        // True means the item was found, not that the write succeeded.
        return true;
    };
    if (Issue* issue = find_item(app.issues, item_id)) return apply(*issue);
    if (Bug* bug = find_item(app.bugs, item_id)) return apply(*bug);
    return false;
}

}  // namespace

bool record_attachment(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                       std::string_view item_id, Attachment attachment) {
    return change_attachments(app, ctx, data, item_id, [&](std::vector<Attachment>& list) {
        list.push_back(attachment);  // a copy: the change may be made again on the file
    });
}

bool drop_attachment_records(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                             std::string_view item_id, std::string_view filename) {
    return change_attachments(app, ctx, data, item_id, [&](std::vector<Attachment>& list) {
        // When no record has the name, the list stays as it is, but the item is still stamped and
        // written.
        std::erase_if(list, [&](const Attachment& a) { return a.filename == filename; });
    });
}

}  // namespace varnolith
