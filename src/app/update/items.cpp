#include <algorithm>
#include <string_view>
#include <vector>

#include "app/message/items.hpp"
#include "app/state/app.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

// A saved item joins its list unless the list already holds that id: the copy there may carry
// edits made while the save ran. Either way the create dialog closes, whoever started the save.
template <class Item>
Task apply_saved(App& app, const UpdateContext& ctx, Result<Item, std::string> result,
                 std::vector<Item>& list, std::string_view kind) {
    if (!result) {
        notify(app, ctx, "Failed to save " + std::string(kind) + ": " + result.error(),
               ToastLevel::Error);
        return Task::none();
    }
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const Item& item) { return item.id == result->id; });
    if (!known) list.push_back(*std::move(result));
    app.create_item_open = false;
    reset_create_item_form_default(app.item_form);
    return Task::none();
}

Task on(App& app, msg::IssueSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, std::move(m.result), app.issues, "issue");
}

Task on(App& app, msg::EpicSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, std::move(m.result), app.epics, "epic");
}

Task on(App& app, msg::BugSaved m, const UpdateContext& ctx) {
    return apply_saved(app, ctx, std::move(m.result), app.bugs, "bug");
}

}  // namespace

Task area(App& app, msg::items::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
