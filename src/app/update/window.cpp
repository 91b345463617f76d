/*
 * Handles window messages: three that do nothing, the width after a resize, and closing. Closing
 * may take two passes, the first asking about losses and the second, marked confirmed, ending the
 * terminals before the application exits.
 */
#include "app/message/window.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/closing_losses.hpp"
#include "app/update/context.hpp"
#include "app/update/editor_draft.hpp"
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

// Whatever closing would lose is asked about first, all in one question.
Task on(App& app, msg::WindowCloseRequested m, const UpdateContext&) {
    const std::vector<std::string> losses =
        m.confirmed ? std::vector<std::string>{} : what_closing_loses(app);
    if (!losses.empty()) {
        std::string label = losses.front();
        // Losses "A" and "B" become one label of two lines.
        for (std::size_t i = 1; i < losses.size(); ++i) label += "\n" + losses[i];
        ask_to_discard_unsaved(app, std::move(label), msg::WindowCloseRequested{true});
        return Task::none();
    }
    app.terminal_sessions.clear();  // ends each terminal and the process running in it
    // The terminals have just ended, so their saved lists are cleared for the known projects too.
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
