#pragma once

// What every arm of the update function is given besides the state and its message.

#include <string>

#include "app/state/toast_level.hpp"
#include "app/update/update.hpp"

namespace varnolith {

struct UpdateContext {
    const WallClock& clock;

    // Applies a derived message within the same call (re-dispatch).
    Task redispatch(App& app, Message message) const {
        return app_update(app, std::move(message), clock);
    }
};

// Adds a notification: the counter goes up first, so ids start at 1.
void notify(App& app, const UpdateContext& ctx, std::string text, ToastLevel level);

}  // namespace varnolith
