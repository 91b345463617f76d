/*
 * Checks the dialog that reports an item changed outside the editor: what its lines read and which
 * message each button sends. Each test builds a conflict, renders the dialog into a queryable
 * tree, then inspects the texts and children or presses the buttons. No App is involved, so the
 * result depends on the conflict and the text size alone.
 */
#include "views/item_editor/conflict_dialog.hpp"

#include <gtest/gtest.h>

#include "app/message/external_changes.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

ConflictState conflict_with(std::vector<std::string> changes) {
    ConflictState conflict;
    conflict.item_id = "ACME-7";
    conflict.changes = std::move(changes);
    return conflict;
}

TEST(ConflictDialog, ChangeLinesAreJoinedOrTheSlotStaysEmpty) {
    const struct {
        const char* name;
        std::vector<std::string> changes;
        std::optional<std::string> shown;
    } cases[] = {
        {"two_lines", {"Title changed", "Status changed"}, "Title changed\nStatus changed"},
        {"no_lines", {}, std::nullopt},
        {"one_empty_line", {""}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Tree tree(conflict_dialog(conflict_with(c.changes), TextSize::Medium));
        EXPECT_EQ(tree.texts().front(), "⚠ ");
        EXPECT_TRUE(tree.has_text("External Changes Detected"));
        EXPECT_TRUE(tree.has_text("ACME-7 was modified externally while you were editing."));
        EXPECT_TRUE(tree.has_text("Choose how to resolve this conflict:"));
        const ui::Node& column = *tree.of_kind(ui::Kind::Column).front();
        ASSERT_EQ(column.children.size(), 5u);
        // The third child is the slot for the change lines. It stays in the column when there is
        // nothing to list, which keeps the child count at five; a single empty line counts as
        // nothing too.
        const ui::Node& slot = *column.children[2];
        if (c.shown) {
            // Wrapping the child as a tree of its own limits the texts to the slot, so two changes
            // must come back as one text with a newline in it, not as two texts.
            EXPECT_EQ(test::Tree(ui::Element<Message>(column.children[2])).texts(),
                      std::vector<std::string>{*c.shown});
        } else {
            EXPECT_EQ(slot.kind, ui::Kind::Space);
            EXPECT_EQ(slot.width, ui::Fixed(0));
        }
    }
}

TEST(ConflictDialog, ButtonsSendTheChoice) {
    const test::Tree tree(conflict_dialog(conflict_with({}), TextSize::Medium));
    auto dismiss = test::pressed(tree, "Dismiss");
    auto external = test::pressed(tree, "Use External Version");
    auto mine = test::pressed(tree, "Keep My Changes");
    ASSERT_TRUE(dismiss && external && mine);
    EXPECT_TRUE(dismiss->get_if<msg::ConflictDismiss>());
    EXPECT_TRUE(external->get_if<msg::ConflictUseExternal>());
    EXPECT_TRUE(mine->get_if<msg::ConflictKeepMine>());
}

}  // namespace
}  // namespace varnolith
