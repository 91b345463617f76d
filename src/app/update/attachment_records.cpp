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
        change(item.attachments);
        const Timestamp now = ctx.clock.now();
        item.timestamps.updated_at = now;
        (void)write_item_now(app, data, item);  // a failure stays in the state only
        mark_own_write(app, item.id, now);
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
        list.push_back(std::move(attachment));
    });
}

bool drop_attachment_records(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                             std::string_view item_id, std::string_view filename) {
    return change_attachments(app, ctx, data, item_id, [&](std::vector<Attachment>& list) {
        std::erase_if(list, [&](const Attachment& a) { return a.filename == filename; });
    });
}

}  // namespace varnolith
