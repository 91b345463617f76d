// Creating and editing items as a user does: every message comes from a control the root view
// shows at that moment, so a control wired to the wrong message or missing fails here.

#include <gtest/gtest.h>

#include "app/message/create_item.hpp"
#include "app/message/item_editor.hpp"
#include "element_query.hpp"
#include "items_fixture.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::test {
namespace {

constexpr Date shown_on{2026, 12, 17};

struct ItemEditingScenario : ItemsProject {
    Tree shown() const { return Tree(app_view(d.app, shown_on, d.clock.now())); }

    void press(std::string_view label) {
        const auto m = pressed(shown(), label);
        ASSERT_TRUE(m.has_value()) << "no enabled control \"" << label << '"';
        d.run(*m);
    }
    void type(std::string_view placeholder, std::string text) {
        const Tree tree = shown();
        const ui::Node* n = input_with_placeholder(tree, placeholder);
        ASSERT_NE(n, nullptr) << "no field \"" << placeholder << '"';
        const auto m = n->kind == ui::Kind::TextInput ? typed(n, text) : edited(n, text);
        ASSERT_TRUE(m.has_value());
        d.run(*m);
    }
};

TEST_F(ItemEditingScenario, AnIssueAndABugCreatedInTheDialogAreEditedAndSavedToTheirFiles) {
    d.run(msg::ShowCreateItemModal{ItemType::Issue});
    EXPECT_FALSE(pressed(shown(), "Create Issue").has_value()) << "blank title";
    type("Enter issue title...", "Checkout fails");
    type("Enter description...", "Card payments time out");
    press("Create Issue");
    ASSERT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-001"});
    EXPECT_FALSE(d.app.create_item_open);

    d.run(msg::ShowCreateItemModal{ItemType::Bug});
    type("Enter bug title...", "Crash on save");
    type("What should happen...", "It saves");
    press("Create Bug");
    ASSERT_EQ(ids_of<Bug>(), std::vector<std::string>{"BUG-001"});
    EXPECT_EQ(read_bug("BUG-001").title, "Crash on save");

    d.run(msg::OpenItem{"PRO-001"});
    type("Enter title...", "Checkout fails for cards");
    type("Enter description...", "Only Visa");
    const Tree editor = shown();
    // The panel has a Save beside the title and one under the description: take each in turn.
    std::vector<Message> saves;
    for (const ui::Node* n : editor.nodes())
        if (n->kind == ui::Kind::Button)
            for (const std::string& t : editor.texts_under(n))
                if (t == "Save")
                    if (auto m = pressed(n)) saves.push_back(*m);
    for (const Message& m : saves) d.run(m);

    const Issue stored = read_issue("PRO-001");
    EXPECT_EQ(stored.title, "Checkout fails for cards");
    EXPECT_EQ(stored.description, "Only Visa\n");  // editor texts end with a line break
    EXPECT_EQ(d.app.editor_title_loaded, "Checkout fails for cards");
    press("Close");
    EXPECT_FALSE(d.app.confirm_dialog.visible) << "nothing unsaved is left";
    EXPECT_FALSE(d.app.editing_item_id.has_value());
}

}  // namespace
}  // namespace varnolith::test
