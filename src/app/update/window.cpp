#include "app/message/window.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "storage/terminals_store.hpp"

namespace varnolith::update {
namespace {

Task on(App&, msg::Noop, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::Ignored, const UpdateContext&) { return Task::none(); }
Task on(App&, msg::NoopAlt, const UpdateContext&) { return Task::none(); }

Task on(App& app, msg::WindowResized m, const UpdateContext&) {
    app.window_width = static_cast<float>(m.width);
    return Task::none();
}

Task on(App& app, msg::WindowCloseRequested, const UpdateContext&) {
    app.terminal_sessions.clear();  // ends each terminal and the process running in it
    clear_saved_terminal_lists(app.projects);
    return Task::exit();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::window::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::window::Any>(message,
                                        [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
