#include "ui/element.hpp"

#include <gtest/gtest.h>

#include "element_query.hpp"

namespace varnolith::ui {
namespace {

namespace query = varnolith::test;

struct Msg {
    std::string what;
    friend bool operator==(const Msg&, const Msg&) = default;
};

Element<Msg> form(bool can_save, const std::string& title) {
    auto save = button<Msg>(text("Save"));
    if (can_save) save.on_press(Msg{"save"});
    return column<Msg>({
        text_input<Msg>("Title", title).id("title").on_input([](std::string t) {
            return Msg{"title:" + t};
        }),
        row<Msg>({horizontal_space(), std::move(save)}).spacing(8),
    });
}

// Views are read as data in tests: what a control would send, with the view's own message type.
TEST(ElementQueries, ReadTheMessagesWidgetsWouldSend) {
    const query::Tree tree(form(true, "x"));
    EXPECT_EQ(query::pressed<Msg>(tree, "Save"), Msg{"save"});
    const Node* input = tree.with_id("title");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(query::typed<Msg>(input, "abc"), Msg{"title:abc"});
}

TEST(ElementQueries, AButtonWithoutMessageIsDisabled) {
    const query::Tree tree(form(false, ""));
    ASSERT_NE(tree.button_with_text("Save"), nullptr);
    EXPECT_FALSE(query::pressed<Msg>(tree, "Save").has_value());
}

TEST(ElementValues, CopiesDoNotShareLaterChanges) {
    auto a = text("a").size(12).key("k");
    auto b = a;
    b.size(20).key("other");
    EXPECT_EQ(a.node().get<TextProps>().size, 12);
    EXPECT_EQ(b.node().get<TextProps>().size, 20);
    EXPECT_EQ(a.node().key, "k");
    EXPECT_EQ(b.node().key, "other");
    EXPECT_TRUE(text("x").key("").node().key.empty());
}

// Nodes go when their last holder does, whole subtrees with them, and not before.
TEST(ElementValues, ATreeIsFreedWithItsLastHolder) {
    auto pixels = std::make_shared<const RgbaImage>(RgbaImage{.width = 1, .height = 1});
    const std::weak_ptr<const RgbaImage> watch = pixels;
    NodePtr tree = column<Msg>({text("a"), row<Msg>({image(std::move(pixels)), text("b")})}).take();
    NodePtr subtree = tree->children[1];
    EXPECT_EQ(subtree.use_count(), 2);
    NodePtr copy = tree;
    EXPECT_EQ(tree.use_count(), 2);
    tree.reset();
    copy.reset();
    EXPECT_FALSE(watch.expired());  // the row is still held
    EXPECT_EQ(subtree.use_count(), 1);
    subtree = nullptr;
    EXPECT_TRUE(watch.expired());

    auto label = text("x");
    auto changed = label;  // shares the node until one side changes it
    changed.size(20);
    EXPECT_NE(label.share(), changed.share());
    EXPECT_EQ(changed.share().use_count(), 2);  // the builder and this copy: none from `label`
}

struct Option {
    int id;
};
std::string to_string(const Option& o) { return "option " + std::to_string(o.id); }

TEST(PickListElement, ShowsASelectionThatIsNotAnOption) {
    auto list = pick_list<Msg>(std::vector<Option>{{1}, {2}}, std::optional<Option>{Option{7}},
                               [](Option o) { return Msg{std::to_string(o.id)}; });
    const auto& props = list.node().get<PickListProps>();
    EXPECT_EQ(props.options, (std::vector<std::string>{"option 1", "option 2"}));
    EXPECT_EQ(props.selected, "option 7");
    EXPECT_EQ(query::picked<Msg>(&list.node(), 1), Msg{"2"});
}

// A braced list hands its children over to the parent; elements named outside it stay whole and
// can be listed again.
TEST(ElementLists, NamedElementsSurviveBeingListed) {
    const Element<Msg> label = text("a");
    const Element<Msg> first = row<Msg>({label, label, text("b")});
    const Element<Msg> second = column<Msg>({label});
    EXPECT_TRUE(label.node().get<TextProps>().content == "a");
    ASSERT_EQ(first.node().children.size(), 3u);
    EXPECT_EQ(first.node().children[0], label.share());
    EXPECT_EQ(first.node().children[1], label.share());
    EXPECT_TRUE(first.node().children[2]->get<TextProps>().content == "b");
    ASSERT_EQ(second.node().children.size(), 1u);
    EXPECT_EQ(second.node().children[0], label.share());
}

}  // namespace
}  // namespace varnolith::ui
