#include <algorithm>
#include <string_view>
#include <vector>

#include "app/message/items.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/item_changes.hpp"

namespace varnolith::update {
namespace {

// The answer of a background save. A save that found a newer write of the item queued did
// nothing; otherwise the list follows what it found, as for a write made at once.
template <class Item>
Task apply_saved(App& app, const UpdateContext& ctx, const ItemWrite<Item>& write,
                 const Item& queued, bool written) {
    if (written) apply_item_write(app, ctx, write, queued);
    return Task::none();
}

Task on(App& app, msg::IssueSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, m.write, m.queued, m.written);
}

Task on(App& app, msg::EpicSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, m.write, m.queued, m.written);
}

Task on(App& app, msg::BugSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, m.write, m.queued, m.written);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::items::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::items::Any>(message,
                                       [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
