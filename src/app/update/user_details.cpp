#include "app/update/user_details.hpp"

#include <algorithm>
#include <utility>

#include "app/state/app.hpp"
#include "app/tasks/user_details_tasks.hpp"

namespace varnolith::update {
namespace {

Task save(const App& app) {
    return tasks::save_user_details(app.user_name, app.user_email, app.save_order,
                                    app.save_order->announce());
}

bool showing(const App& app, const std::string& text) {
    return std::any_of(app.toasts.begin(), app.toasts.end(),
                       [&](const Toast& t) { return t.text == text; });
}

}  // namespace

Task on(App& app, msg::UserNameChanged m, const UpdateContext&) {
    app.user_name = std::move(m.text);
    return save(app);
}

Task on(App& app, msg::UserEmailChanged m, const UpdateContext&) {
    app.user_email = std::move(m.text);
    return save(app);
}

// Every keystroke saves, so a file that cannot be written would fail each one: the same error
// is shown once while it is on screen. The typed text stays in the state either way.
Task on(App& app, msg::UserDetailsSaved m, const UpdateContext& ctx) {
    if (!m.error) return Task::none();
    std::string text = "Failed to save: " + *m.error;
    if (!showing(app, text)) notify(app, ctx, std::move(text), ToastLevel::Error);
    return Task::none();
}

}  // namespace varnolith::update
