#include "app/update/update.hpp"

#include "app/state/app.hpp"
#include "app/update/context.hpp"

namespace varnolith {

Task app_update(App& app, Message message) {
    return app_update(app, std::move(message), system_wall_clock());
}

Task app_update(App& app, Message message, const WallClock& clock) {
    const UpdateContext ctx{clock};
    return std::visit([&](auto&& area) { return update::area(app, std::move(area), ctx); },
                      std::move(message.area));
}

void notify(App& app, const UpdateContext& ctx, std::string text, ToastLevel level) {
    app.next_toast_id += 1;
    push_toast(app.toasts,
               toast_from_string(app.next_toast_id, std::move(text), level, ctx.clock.now()));
}

}  // namespace varnolith
