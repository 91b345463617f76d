#include "ui/same_subtree.hpp"

#include <gtest/gtest.h>

#include "ui/element.hpp"

namespace varnolith::ui {
namespace {

struct Msg {
    int row = 0;
};
using E = Element<Msg>;

ContainerStyle chip(const Theme&) { return {.background = Color::black()}; }
ContainerStyle other_chip(const Theme&) { return {.background = Color::white()}; }

E badge(ContainerStyleFn style, const std::string& label = "bug") {
    return container<Msg>(text(label).size(10)).padding(Padding(2, 6)).style(std::move(style));
}

TEST(SameSubtree, OnlyComparableUnchangedSubtreesAreTheSame) {
    struct Case {
        const char* name;
        E a, b;
        bool same;
    };
    const auto captured = [](const Theme&) { return ContainerStyle{}; };
    const Case cases[] = {
        {"equal_rows", row<Msg>({text("a"), badge(chip)}), row<Msg>({text("a"), badge(chip)}),
         true},
        {"changed_text", row<Msg>({text("a"), badge(chip)}), row<Msg>({text("b"), badge(chip)}),
         false},
        {"changed_size", text("a").size(12), text("a").size(13), false},
        {"changed_spacing", row<Msg>({text("a")}).spacing(4), row<Msg>({text("a")}).spacing(8),
         false},
        {"other_style_function", badge(chip), badge(other_chip), false},
        // A style that captures values cannot be compared: it may show something else.
        {"capturing_style", badge(captured), badge(captured), false},
        {"extra_child", column<Msg>({text("a")}), column<Msg>({text("a"), text("b")}), false},
        {"other_key", text("a").key("1"), text("a").key("2"), false},
        // Whatever holds a message must get the message of this pass.
        {"button", button<Msg>(text("a")).on_press(Msg{1}), button<Msg>(text("a")).on_press(Msg{1}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(same_subtree(c.a.node(), c.b.node()), c.same);
    }
}

}  // namespace
}  // namespace varnolith::ui
