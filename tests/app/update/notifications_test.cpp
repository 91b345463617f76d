/*
 * Sends toast, pulse, theme and confirm-dialog messages through a Driver and checks the
 * application state they leave behind. Each test has its own Driver, so ids and time never carry
 * over. The dialog tests store a ShowToast message in the dialog, then send the button messages; a
 * toast appearing is the sign that the stored message was applied.
 */
#include <gtest/gtest.h>

#include "app/message/notifications.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

TEST(Notifications, ConsecutiveIdsAndDismissal) {
    Driver d;
    d.run(msg::ShowToast{"Issue created", ToastLevel::Success});
    d.run(msg::ShowToast{"Failed to save issue: disk", ToastLevel::Error});
    ASSERT_EQ(d.app.toasts.size(), 2u);
    EXPECT_EQ(d.app.toasts[0].id, 1u);
    EXPECT_EQ(d.app.toasts[1].id, 2u);
    // The 1 is a toast's id, not its index: read as an index it would remove the error toast and
    // keep "Issue created".
    d.run(msg::DismissToast{1});
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "Failed to save issue: disk");
}

TEST(Notifications, ExpireAtTheFirstTickFiveWholeSecondsOld) {
    Driver d;
    d.at(1000, 900'000'000);  // made at :00.900
    d.run(msg::ShowToast{"Saved", ToastLevel::Success});
    // Subtracting only the seconds fields would give 1005 - 1000 = 5 and drop the toast too early,
    // so the nanoseconds must count in the age.
    d.at(1005, 500'000'000);  // 4.6 s old: 4 whole seconds
    d.run(msg::ExpireToasts{});
    EXPECT_EQ(d.app.toasts.size(), 1u);
    d.at(1006, 500'000'000);  // 5.6 s old
    d.run(msg::ExpireToasts{});
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST(Notifications, AToastFromTheFutureWaitsForTheClock) {
    Driver d;
    d.at(2000);
    d.run(msg::ShowToast{"Later", ToastLevel::Info});
    // The age is now -10 s. An unsigned difference would wrap to a huge age and expire the toast.
    // At 2005 it is exactly 5 s old, which is enough.
    d.at(1990);  // the clock was set back
    d.run(msg::ExpireToasts{});
    EXPECT_EQ(d.app.toasts.size(), 1u);
    d.at(2005);
    d.run(msg::ExpireToasts{});
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST(Notifications, PulsePhaseWrapsBelowOne) {
    Driver d;
    // One tick adds 0.05: 0.98 becomes 1.03 and wraps to 0.03, keeping the excess instead of
    // restarting at 0.
    d.app.pulse_phase = 0.98f;
    d.run(msg::AnimationTick{});
    EXPECT_NEAR(d.app.pulse_phase, 0.03f, 1e-5);
    for (int i = 0; i < 100; ++i) {
        d.run(msg::AnimationTick{});
        ASSERT_LT(d.app.pulse_phase, 1.0f);
        ASSERT_GE(d.app.pulse_phase, 0.0f);
    }
}

TEST(Notifications, ThemeToggleFlipsWithoutSaving) {
    Driver d;
    d.run(msg::ToggleThemeMode{});
    EXPECT_EQ(d.app.theme, ThemeMode::Dark);
    d.run(msg::ToggleThemeMode{});
    EXPECT_EQ(d.app.theme, ThemeMode::Light);
}

TEST(ConfirmDialogUpdate, ConfirmAppliesTheStoredMessageOnce) {
    Driver d;
    show_confirm_dialog(
        d.app.confirm_dialog, "Delete", "Sure?",
        std::make_shared<const Message>(msg::ShowToast{"Deleted", ToastLevel::Success}));
    d.run(msg::ConfirmInputChanged{"typed"});
    EXPECT_EQ(d.app.confirm_dialog.input, "typed");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "Deleted");
    d.run(msg::ConfirmDialogConfirmed{});  // a second click applies nothing
    EXPECT_EQ(d.app.toasts.size(), 1u);
}

TEST(ConfirmDialogUpdate, CancelDropsTheStoredMessage) {
    Driver d;
    show_confirm_dialog(
        d.app.confirm_dialog, "Delete", "Sure?",
        std::make_shared<const Message>(msg::ShowToast{"Deleted", ToastLevel::Success}));
    d.run(msg::ConfirmDialogCancelled{});
    // If cancelling only hid the dialog and kept its message, this confirmation would still add
    // the "Deleted" toast.
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
    EXPECT_TRUE(d.app.toasts.empty());
}

}  // namespace
}  // namespace varnolith::test
