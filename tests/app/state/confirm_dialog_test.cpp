#include <gtest/gtest.h>

#include <memory>

#include "app/state/confirm_dialog.hpp"

namespace varnolith {
namespace {

// The dialog only stores and drops its pending message, so any owned object can stand in for
// one; its lifetime shows whether the dialog still holds it.
struct PendingStandIn {
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // The aliasing constructor of shared_ptr shares the count of `owner` while pointing at the int
    // as if it were a Message. The pointer may be stored, compared and released, but never
    // dereferenced.
    std::shared_ptr<const Message> message() const {
        return {owner, reinterpret_cast<const Message*>(owner.get())};
    }
    // `owner` itself accounts for one use, so a higher count means another holder. The temporary
    // passed to a show function is gone by the end of that statement and does not count here.
    bool held_elsewhere() const { return owner.use_count() > 1; }
};

TEST(ConfirmDialog, ShowingReplacesEverythingFromTheQuestionBefore) {
    ConfirmDialog dialog;
    PendingStandIn first, second;
    show_delete_project_data_dialog(dialog, "This will permanently delete all data.",
                                    first.message());
    dialog.input = "DEL";
    show_confirm_dialog_labelled(dialog, "Delete Note", "Delete it?", "This cannot be undone.",
                                 first.message());
    // Stops the test if no warning was set, since its absence after the next show would then prove
    // nothing.
    ASSERT_EQ(dialog.warning, "This cannot be undone.");
    EXPECT_FALSE(dialog.required_word.has_value());

    show_confirm_dialog(dialog, "Delete Item", "Are you sure?", second.message());
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.title, "Delete Item");
    EXPECT_EQ(dialog.message, "Are you sure?");
    EXPECT_TRUE(dialog.input.empty());
    EXPECT_FALSE(dialog.warning.has_value());
    EXPECT_FALSE(dialog.required_word.has_value());
    EXPECT_FALSE(first.held_elsewhere());  // the unanswered question is dropped
    EXPECT_TRUE(second.held_elsewhere());
}

TEST(ConfirmDialog, DeletingProjectDataRequiresTheTypedWord) {
    ConfirmDialog dialog;
    PendingStandIn pending;
    show_delete_project_data_dialog(dialog, "Type DELETE to confirm.", pending.message());
    EXPECT_EQ(dialog.title, "Delete Project Data");
    EXPECT_EQ(dialog.required_word, "DELETE");
    EXPECT_FALSE(dialog.warning.has_value());
    EXPECT_TRUE(pending.held_elsewhere());
}

// Only visibility and the pending message change on hiding. The texts and the input stay until the
// next show replaces them.
TEST(ConfirmDialog, HidingDropsThePendingMessageAndKeepsTheTexts) {
    ConfirmDialog dialog;
    PendingStandIn pending;
    show_confirm_dialog(dialog, "Archive Item", "Archive it?", pending.message());
    dialog.input = "typed";

    hide_confirm_dialog(dialog);
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(dialog.pending, nullptr);
    EXPECT_FALSE(pending.held_elsewhere());
    EXPECT_EQ(dialog.title, "Archive Item");
    EXPECT_EQ(dialog.message, "Archive it?");
    EXPECT_EQ(dialog.input, "typed");

    hide_confirm_dialog(dialog);  // hiding a hidden dialog changes nothing
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(dialog.title, "Archive Item");
}

TEST(ConfirmDialog, TypedWordMatchesIgnoringCaseButNotBlanks) {
    struct Case {
        const char* name;
        std::optional<std::string> required;
        std::string input;
        bool matches;
    };
    // The whole input is compared without trimming, so "DELETE " and "DELET" both fail while
    // "delete" passes. Without a required word even empty input matches.
    const Case cases[] = {
        {"no_word_required", std::nullopt, "", true},
        {"exact", "DELETE", "DELETE", true},
        {"first_letter_capital", "DELETE", "Delete", true},
        {"lower_case", "DELETE", "delete", true},
        {"trailing_blank", "DELETE", "DELETE ", false},
        {"prefix_only", "DELETE", "DELET", false},
        {"empty_input", "DELETE", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfirmDialog dialog;
        dialog.required_word = c.required;
        dialog.input = c.input;
        EXPECT_EQ(confirm_input_matches(dialog), c.matches);
    }
}

}  // namespace
}  // namespace varnolith
