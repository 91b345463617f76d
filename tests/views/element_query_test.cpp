/*
 * Checks the query helper that other view tests rely on, using one small view with a title, two
 * buttons and a lazy column. It shows that texts come out in tree order, that rows built on demand
 * are included, and how button lookups answer for enabled, disabled and missing buttons.
 */
#include "element_query.hpp"

#include <gtest/gtest.h>

#include "app/message/window.hpp"
#include "ui/lazy_column.hpp"

namespace varnolith {
namespace {

TEST(ElementQuery, ReadsTextsButtonsAndLazyRowsInTreeOrder) {
    // The rows exist only as a function of their index, so "row 0" to "row 2" can appear in the
    // texts only if the tree builds them.
    auto rows = ui::lazy_column<Message>(
        3, [](std::size_t) { return 20.f; },
        [](std::size_t i) { return ui::Element<Message>(ui::text("row " + std::to_string(i))); });
    ui::Element<Message> view =
        ui::column<Message>({ui::text("Title"),
                             ui::button<Message>(ui::row<Message>({ui::text("+"), ui::text("Add")}))
                                 .on_press(msg::Noop{}),
                             ui::button<Message>(ui::text("Off")), std::move(rows)});
    test::Tree tree(view);

    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"Title", "+", "Add", "Off", "row 0", "row 1", "row 2"}));
    // The label sits in a row beside "+", so one text anywhere inside the button is enough to find
    // it. A missing button and a disabled one both give no message, so a typo in a label can look
    // like a disabled button.
    EXPECT_EQ(test::pressed(tree, "Add"), std::optional<Message>(msg::Noop{}));
    EXPECT_EQ(test::pressed(tree, "Off"), std::nullopt);  // no message: disabled
    EXPECT_EQ(test::pressed(tree, "Missing"), std::nullopt);
    const ui::Node* add = tree.button_with_text("Add");
    EXPECT_EQ(tree.texts_under(add), (std::vector<std::string>{"+", "Add"}));
    EXPECT_TRUE(tree.has_text("row 2"));
}

}  // namespace
}  // namespace varnolith
