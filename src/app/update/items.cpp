#include <algorithm>
#include <string_view>
#include <vector>

#include "app/message/items.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/editor_marks.hpp"
#include "app/update/item_kinds.hpp"

namespace varnolith::update {
namespace {

// The answer of a background save. The list already holds the record as it was queued, or a
// newer one; an item no longer listed was deleted or archived meanwhile and stays gone. For the
// item open in the editor the marks move forward, so the watcher's report of this write is not
// taken for an outside change.
template <class Item>
Task apply_saved(App& app, const UpdateContext& ctx, Result<Item, std::string> result,
                 bool written) {
    using Kind = ItemKind<Item>;
    if (!result) {
        notify(app, ctx, "Failed to save " + std::string(Kind::word) + ": " + result.error(),
               ToastLevel::Error);
        return Task::none();
    }
    if (!written || !find_item(Kind::list(app), result->id)) return Task::none();
    mark_own_write(app, result->id, result->timestamps.updated_at);
    return Task::none();
}

Task on(App& app, msg::IssueSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, std::move(m.result), m.written);
}

Task on(App& app, msg::EpicSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, std::move(m.result), m.written);
}

Task on(App& app, msg::BugSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, std::move(m.result), m.written);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::items::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::items::Any>(message,
                                       [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
