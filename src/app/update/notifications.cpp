/*
 * Handles toasts, the theme switch, the pulse animation and the answer to the confirm dialog by
 * changing `App` in place. `area` hands a message to `apply_arms`, whose callback picks the `on`
 * overload for its type. The confirm dialog holds a message parked by another handler: confirming
 * hides the dialog and sends that message through `ctx.redispatch`, while cancelling only hides
 * it.
 */
#include "app/message/notifications.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

constexpr std::int64_t toast_lifetime_seconds = 5;

Task on(App& app, msg::ShowToast m, const UpdateContext& ctx) {
    notify(app, ctx, std::move(m.text), m.level);
    return Task::none();
}

Task on(App& app, msg::DismissToast m, const UpdateContext&) {
    std::erase_if(app.toasts, [&](const Toast& t) { return t.id == m.id; });
    return Task::none();
}

// Whole seconds of age, rounded toward zero; a toast from the future has a negative age.
std::int64_t whole_seconds_between(const Timestamp& from, const Timestamp& to) {
    // The nanosecond parts must count before the division: from 10 s 900,000,000 ns to 15 s
    // 100,000,000 ns is 4.2 s, so the age is 4 and the toast stays, though the seconds alone
    // differ by 5.
    const std::int64_t nanos =
        (to.seconds - from.seconds) * 1'000'000'000 +
        (static_cast<std::int64_t>(to.nanos) - static_cast<std::int64_t>(from.nanos));
    return nanos / 1'000'000'000;
}

Task on(App& app, msg::ExpireToasts, const UpdateContext& ctx) {
    const Timestamp now = ctx.clock.now();
    std::erase_if(app.toasts, [&](const Toast& t) {
        return whole_seconds_between(t.created_at, now) >= toast_lifetime_seconds;
    });
    return Task::none();
}

Task on(App& app, msg::ToggleThemeMode, const UpdateContext&) {
    app.theme = app.theme == ThemeMode::Light ? ThemeMode::Dark : ThemeMode::Light;
    return Task::none();
}

Task on(App& app, msg::AnimationTick, const UpdateContext&) {
    // Dropping the whole part keeps the phase below 1: 0.98 steps to 1.03 and wraps to about 0.03.
    const float x = app.pulse_phase + 0.05f;
    app.pulse_phase = x - static_cast<float>(static_cast<long>(x));
    return Task::none();
}

Task on(App& app, msg::ConfirmInputChanged m, const UpdateContext&) {
    app.confirm_dialog.input = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::ConfirmDialogConfirmed, const UpdateContext& ctx) {
    // Taken out before the dialog is hidden; this local pointer keeps the message alive while it
    // is redispatched.
    std::shared_ptr<const Message> pending = std::move(app.confirm_dialog.pending);
    hide_confirm_dialog(app.confirm_dialog);
    if (!pending) return Task::none();
    return ctx.redispatch(app, *pending);
}

Task on(App& app, msg::ConfirmDialogCancelled, const UpdateContext&) {
    hide_confirm_dialog(app.confirm_dialog);
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::notifications::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::notifications::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
