#include "ui/same_subtree.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ui/element.hpp"

namespace varnolith::ui {
namespace {

struct Msg {
    int row = 0;
    bool operator==(const Msg&) const = default;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(same_subtree(c.a.node(), c.b.node()), c.same);
    }
}

TEST(SameSubtree, MessagesOfAComparableTypeAreComparedByValue) {
    struct Case {
        const char* name;
        E a, b;
        bool same;
    };
    const auto row_button = [](int n, const std::string& label) {
        return button<Msg>(E(row<Msg>({text(label), text("x")}))).on_press(Msg{n});
    };
    const auto area = [](int press) {
        return mouse_area<Msg>(E(text("a"))).on_press(Msg{press}).on_exit(Msg{0});
    };
    const Case cases[] = {
        {"equal_buttons", row_button(1, "a"), row_button(1, "a"), true},
        {"other_message", row_button(1, "a"), row_button(2, "a"), false},
        {"other_label", row_button(1, "a"), row_button(1, "b"), false},
        {"disabled_and_enabled", button<Msg>(E(text("a"))), row_button(1, "a"), false},
        {"messages_deep_inside", column<Msg>({text("t"), row_button(1, "a")}),
         column<Msg>({text("t"), row_button(2, "a")}), false},
        {"equal_mouse_areas", area(1), area(1), true},
        {"other_mouse_area_message", area(1), area(2), false},
        // A message factory cannot be compared.
        {"on_move", mouse_area<Msg>(E(text("a"))).on_move([](Point) { return Msg{}; }),
         mouse_area<Msg>(E(text("a"))).on_move([](Point) { return Msg{}; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(same_subtree(c.a.node(), c.b.node()), c.same);
    }
}

// A node's digest is kept on it: a builder that changes a node after its digest was taken must
// not leave the old digest behind, whether it changes the node in place or a copy of it.
TEST(SameSubtree, ANodeChangedAfterItsDigestWasTakenIsCompared) {
    auto label = text("a");
    const E shared_row = row<Msg>({label});  // takes the digest of the node `label` shares
    label.size(30);                          // copy on write
    EXPECT_FALSE(same_subtree(shared_row.node(), E(row<Msg>({label})).node()));

    auto alone = text("a");
    const E before = text("a");
    EXPECT_TRUE(same_subtree(alone.node(), before.node()));  // both digests taken
    alone.size(30);                                          // changed in place
    EXPECT_FALSE(same_subtree(alone.node(), before.node()));
}

// Texts are hashed a word at a time with the shorter tails read specially: a change to any one
// byte, at every length around those word sizes, still tells two texts apart.
TEST(SameSubtree, TextsDifferingInAnyByteDiffer) {
    for (std::size_t n = 1; n <= 40; ++n) {
        const std::string base(n, 'a');
        EXPECT_TRUE(same_subtree(E(text(base)).node(), E(text(base)).node())) << n;
        EXPECT_FALSE(same_subtree(E(text(base)).node(), E(text(base + "a")).node())) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string changed = base;
            changed[i] = 'b';
            EXPECT_FALSE(same_subtree(E(text(base)).node(), E(text(changed)).node()))
                << n << " at " << i;
        }
    }
}

}  // namespace
}  // namespace varnolith::ui
