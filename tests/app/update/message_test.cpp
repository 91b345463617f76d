#include "app/message/message.hpp"

#include <gtest/gtest.h>

#include "app/message/notifications.hpp"
#include "app/message/window.hpp"
#include "ui/any_message.hpp"

namespace varnolith {
namespace {

// Rows of a view are left alone when their messages compare equal, so equality must never
// call two different messages the same.
TEST(MessageEquality, ComparesByValueWhereItCanAndOtherwiseNeverMatches) {
    struct Case {
        const char* name;
        Message a, b;
        bool same;
    };
    const Case cases[] = {
        {"equal values", msg::DismissToast{4}, msg::DismissToast{4}, true},
        {"other values", msg::DismissToast{4}, msg::DismissToast{5}, false},
        {"variants without data", msg::ExpireToasts{}, msg::ExpireToasts{}, true},
        {"other variant of the area", msg::ExpireToasts{}, msg::ToggleThemeMode{}, false},
        {"other area", msg::WindowResized{1, 2}, msg::DismissToast{1}, false},
        {"data without ==", msg::ShowToast{"saved"}, msg::ShowToast{"saved"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.same);
        EXPECT_EQ(c.b == c.a, c.same);
    }
}

TEST(MessageEquality, MessagesInTheViewTreeAreComparedNotTreatedAsOpaque) {
    const auto a = ui::AnyMessage::of(Message{msg::DismissToast{4}});
    EXPECT_TRUE(a.comparable());
    EXPECT_TRUE(a.same_as(ui::AnyMessage::of(Message{msg::DismissToast{4}})));
    EXPECT_FALSE(a.same_as(ui::AnyMessage::of(Message{msg::DismissToast{5}})));
}

}  // namespace
}  // namespace varnolith
