/*
 * Checks the Message handle that carries every update: equality by value, reading a variant back
 * by type, sharing a payload between copies, and dispatch by area. The equality tests also go
 * through ui::AnyMessage, the wrapper used in the view tree. The last tests pass messages to
 * app_update to see what dispatch does to a payload and to a type that belongs to no area.
 */
#include "app/message/message.hpp"

#include <gtest/gtest.h>

#include "app/message/notifications.hpp"
#include "app/message/window.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"
#include "ui/any_message.hpp"

namespace varnolith {
namespace {

// Rows of a view are left alone when their messages compare equal, so equality must never
// call two different messages the same.
TEST(MessageEquality, ComparesByValue) {
    struct Case {
        const char* name;
        Message a, b;
        bool same;
    };
    // Each unequal pair isolates a difference: a value, a variant, an area, a text or a level. The
    // level pair has equal text, so comparing the text alone would not pass.
    const Case cases[] = {
        {"equal values", msg::DismissToast{4}, msg::DismissToast{4}, true},
        {"other values", msg::DismissToast{4}, msg::DismissToast{5}, false},
        {"variants without data", msg::ExpireToasts{}, msg::ExpireToasts{}, true},
        {"other variant of the area", msg::ExpireToasts{}, msg::ToggleThemeMode{}, false},
        {"other area", msg::WindowResized{1, 2}, msg::DismissToast{1}, false},
        {"equal text", msg::ShowToast{"saved"}, msg::ShowToast{"saved"}, true},
        {"other text", msg::ShowToast{"saved"}, msg::ShowToast{"failed"}, false},
        {"other level", msg::ShowToast{"saved"}, msg::ShowToast{"saved", ToastLevel::Error}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.same);
        // Asked the other way round too, since equality has to be symmetric.
        EXPECT_EQ(c.b == c.a, c.same);
    }
}

TEST(MessageEquality, MessagesInTheViewTreeAreComparedNotTreatedAsOpaque) {
    const auto a = ui::AnyMessage::of(Message{msg::DismissToast{4}});
    EXPECT_TRUE(a.same_as(ui::AnyMessage::of(Message{msg::DismissToast{4}})));
    EXPECT_FALSE(a.same_as(ui::AnyMessage::of(Message{msg::DismissToast{5}})));
}

TEST(MessageHandle, ReadsBackOnlyTheVariantItHolds) {
    const Message m{msg::WindowResized{800, 600}};
    ASSERT_NE(m.get_if<msg::WindowResized>(), nullptr);
    EXPECT_EQ(m.get_if<msg::WindowResized>()->width, 800u);
    EXPECT_EQ(m.get_if<msg::DismissToast>(), nullptr);
    EXPECT_EQ(m.get_if<msg::Noop>(), nullptr);
}

// Widgets keep the messages they send: applying a copy must leave the kept one whole, while a
// message nobody else holds gives its payload up.
TEST(MessageHandle, ApplyingACopyLeavesTheSharedPayloadWhole) {
    App app;
    const Message kept{msg::ShowToast{"Saved", ToastLevel::Success}};
    // Applied twice on purpose: had the first pass moved the text out of the shared payload, the
    // second toast would be empty.
    app_update(app, kept);
    app_update(app, kept);
    ASSERT_EQ(app.toasts.size(), 2u);
    EXPECT_EQ(app.toasts[1].text, "Saved");
    EXPECT_EQ(kept.get_if<msg::ShowToast>()->text, "Saved");

    Message alone{msg::ShowToast{"Moved"}};
    EXPECT_EQ(std::move(alone).take<msg::ShowToast>().text, "Moved");
}

// Can be put into a Message but is part of no area, so dispatch finds no handler for it.
struct Unlisted {
    bool operator==(const Unlisted&) const = default;
};

TEST(MessageHandleDeathTest, AVariantOfNoAreaStopsAtItsFirstDispatch) {
    // This style starts the test program afresh for the death check instead of only forking, which
    // matters when threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    App app;
    EXPECT_DEATH(app_update(app, Message{Unlisted{}}), "a message of no area");
}

}  // namespace
}  // namespace varnolith
