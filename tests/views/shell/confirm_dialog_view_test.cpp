/*
 * Checks what the confirmation dialog draws and which messages its controls send, without opening
 * a window. The tests build a ConfirmDialog through `question`, hand it to confirm_dialog_view and
 * query the resulting element tree for messages, texts, slots and sizes. The state goes in
 * complete, so nothing carries over from one case to the next. Tables of named cases cover the
 * typed-word rule and the optional slots.
 */
#include "views/shell/confirm_dialog_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/message/notifications.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

// The message given to show_confirm_dialog is not what the Confirm button sends: the first test
// expects ConfirmDialogConfirmed from it. `word` and `warning` left at nullopt mean that the
// dialog asks for no word and shows no warning.
ConfirmDialog question(std::optional<std::string> word, std::optional<std::string> warning,
                       std::string input = "") {
    ConfirmDialog dialog;
    show_confirm_dialog(dialog, "Delete Project Data", "This will permanently delete all data.",
                        std::make_shared<const Message>(msg::ConfirmDialogCancelled{}));
    // Assigned after show_confirm_dialog, so these three values stand whatever that call put in
    // the fields.
    dialog.required_word = std::move(word);
    dialog.warning = std::move(warning);
    dialog.input = std::move(input);
    return dialog;
}

// The card's column of five slots.
const ui::Node& slots_column(const test::Tree& tree) {
    // Takes the first column in the order of_kind gives. The tree must hold one, since front() on
    // an empty list is undefined, and the callers keep `tree` alive while they use the reference.
    return *tree.of_kind(ui::Kind::Column).front();
}

TEST(ConfirmDialogView, ConfirmIsOfferedOnlyWhenTheTypedWordMatches) {
    // Letter case is ignored but blanks count: "delete" matches DELETE, while the same word with a
    // blank before or after it does not. A part such as "DELET" is not enough either.
    const struct {
        const char* name;
        std::optional<std::string> word;
        const char* input;
        bool enabled;
    } cases[] = {
        {"no_word_required", std::nullopt, "", true},
        {"exact_word", "DELETE", "DELETE", true},
        {"lower_case", "DELETE", "delete", true},
        {"first_letter_capital", "DELETE", "Delete", true},
        {"trailing_blank", "DELETE", "DELETE ", false},
        {"leading_blank", "DELETE", " delete", false},
        {"part_of_the_word", "DELETE", "DELET", false},
        {"nothing_typed", "DELETE", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Tree tree(
            confirm_dialog_view(question(c.word, std::nullopt, c.input), TextSize::Medium));
        // A button that cannot be used yields no message, so has_value() doubles as the check that
        // Confirm is enabled.
        const auto confirm = test::pressed(tree, "Confirm");
        EXPECT_EQ(confirm.has_value(), c.enabled);
        if (confirm) {
            EXPECT_TRUE(confirm->get_if<msg::ConfirmDialogConfirmed>());
        }
        // Cancel has to work in all the cases, also where Confirm is refused.
        auto cancel = test::pressed(tree, "Cancel");
        ASSERT_TRUE(cancel);
        EXPECT_TRUE(cancel->get_if<msg::ConfirmDialogCancelled>());
    }
}

TEST(ConfirmDialogView, TypedWordFieldSendsTheWholeText) {
    const test::Tree tree(
        confirm_dialog_view(question("DELETE", std::nullopt, "DEL"), TextSize::Medium));
    EXPECT_TRUE(tree.has_text("Type \"DELETE\" to confirm:"));
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    ASSERT_EQ(inputs.size(), 1u);
    const auto& input = inputs[0]->get<ui::TextInputProps>();
    EXPECT_EQ(input.value, "DEL");
    EXPECT_EQ(input.placeholder, "");
    // The field holds "DEL" and the event brings "DELE"; the message has to carry those four
    // letters, not just the added "E".
    const auto sent = test::typed(inputs[0], "DELE");
    ASSERT_TRUE(sent);
    ASSERT_TRUE(sent->get_if<msg::ConfirmInputChanged>());
    EXPECT_EQ(sent->get_if<msg::ConfirmInputChanged>()->text, "DELE");
}

TEST(ConfirmDialogView, EmptySlotsKeepTheirSpacing) {
    const struct {
        const char* name;
        std::optional<std::string> word, warning;
        bool warning_slot, word_slot;
    } cases[] = {
        {"neither", std::nullopt, std::nullopt, false, false},
        {"warning_only", std::nullopt, "This action cannot be undone.", true, false},
        {"word_only", "DELETE", std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Tree tree(confirm_dialog_view(question(c.word, c.warning), TextSize::Medium));
        const ui::Node& column = slots_column(tree);
        // Stops the case before the fixed indices below are read: 1 is the message, 2 the warning
        // and 3 the typed word.
        ASSERT_EQ(column.children.size(), 5u);
        EXPECT_EQ(column.spacing, 16);
        EXPECT_EQ(test::Tree::text_of(*column.children[1]),
                  "This will permanently delete all data.");
        // An empty slot is nothing in size, so the buttons stand three gaps (48) below the
        // message when both are empty.
        const auto is_empty = [](const ui::Node& n) {
            return n.kind == ui::Kind::Space && n.width == ui::Fixed(0) && n.height == ui::Fixed(0);
        };
        EXPECT_EQ(is_empty(*column.children[2]), !c.warning_slot);
        EXPECT_EQ(is_empty(*column.children[3]), !c.word_slot);
        if (c.warning) {
            // Wraps the slot's node as a tree of its own, so the exact list of texts covers the
            // warning box and nothing beside it.
            const test::Tree box(ui::Element<Message>(column.children[2]));
            EXPECT_EQ(box.texts(), (std::vector<std::string>{"! ", *c.warning}));
        }
    }
}

TEST(ConfirmDialogView, SizesFollowTheTextSize) {
    const test::Tree tree(
        confirm_dialog_view(question("DELETE", "Careful."), TextSize::ExtraLarge));
    // Comparing with a list of one size also proves that the text is drawn exactly once.
    EXPECT_EQ(test::sizes_of(tree, "Delete Project Data"), std::vector<float>{26});
    EXPECT_EQ(test::sizes_of(tree, "Careful."), std::vector<float>{17});
    EXPECT_EQ(test::sizes_of(tree, "Confirm"), std::vector<float>{18});
}

}  // namespace
}  // namespace varnolith
