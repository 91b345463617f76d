#pragma once

// What every arm of the update function is given besides the state and its message.

#include <string>

#include "app/state/toast.hpp"
#include "app/update/update.hpp"

namespace varnolith {

struct UpdateContext {
    const WallClock& clock;

    // Applies a derived message within the same call (re-dispatch).
    Task redispatch(App& app, Message message) const { return app_update(app, std::move(message), clock); }
};

// Adds a notification: the counter goes up first, so ids start at 1.
void notify(App& app, const UpdateContext& ctx, std::string text, ToastLevel level);

// The arms of each area.
namespace update {
Task area(App& app, msg::window::Any message, const UpdateContext& ctx);
Task area(App& app, msg::project_opening::Any message, const UpdateContext& ctx);
Task area(App& app, msg::new_project::Any message, const UpdateContext& ctx);
Task area(App& app, msg::notifications::Any message, const UpdateContext& ctx);
Task area(App& app, msg::terminals::Any message, const UpdateContext& ctx);
Task area(App& app, msg::knowledge::Any message, const UpdateContext& ctx);
Task area(App& app, msg::dashboard::Any message, const UpdateContext& ctx);
Task area(App& app, msg::items::Any message, const UpdateContext& ctx);
Task area(App& app, msg::create_item::Any message, const UpdateContext& ctx);
Task area(App& app, msg::item_fields::Any message, const UpdateContext& ctx);
Task area(App& app, msg::item_editor::Any message, const UpdateContext& ctx);
Task area(App& app, msg::invalid_files::Any message, const UpdateContext& ctx);
Task area(App& app, msg::project_settings::Any message, const UpdateContext& ctx);
Task area(App& app, msg::channels::Any message, const UpdateContext& ctx);
Task area(App& app, msg::view_filters::Any message, const UpdateContext& ctx);
Task area(App& app, msg::project_lists::Any message, const UpdateContext& ctx);
Task area(App& app, msg::global_settings::Any message, const UpdateContext& ctx);
}  // namespace update

}  // namespace varnolith
