/*
 * Checks both variants of the missing project dialog, the one with a single OK button and the one
 * that offers removal, for the texts they show and the message each button sends.
 */
#include "views/projects/project_not_found_view.hpp"

#include <gtest/gtest.h>

#include "app/message/project_settings.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

TEST(ProjectNotFoundView, OkOnlyOrRemoveAndDismiss) {
    const struct {
        const char* name;
        bool ok_only;
        std::vector<std::string> buttons;
    } cases[] = {
        {"ok_only", true, {"OK"}},
        {"offers_removal", false, {"Remove from List", "Dismiss"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectNotFoundDialog dialog;
        project_not_found_dialog(dialog, "Docs", "/home/dev/docs");
        // Set after the dialog is filled, so the case's value stands whatever the call stored
        // there.
        dialog.ok_only = c.ok_only;
        const test::Tree tree(project_not_found_view(dialog, TextSize::Medium));
        EXPECT_TRUE(tree.has_text("!"));
        EXPECT_TRUE(tree.has_text(dialog.title));
        EXPECT_TRUE(tree.has_text(dialog.message));

        std::vector<std::string> labels;
        for (const ui::Node* b : tree.of_kind(ui::Kind::Button))
            for (const std::string& t : tree.texts_under(b)) labels.push_back(t);
        // Comparing the whole list fixes the order of the buttons and also fails on an extra one.
        EXPECT_EQ(labels, c.buttons);
        for (const std::string& label : c.buttons) {
            SCOPED_TRACE(label);
            auto sent = test::pressed(tree, label);
            ASSERT_TRUE(sent);
            // "OK" and "Dismiss" share the closing message; removal has a message of its own.
            if (label == "Remove from List")
                EXPECT_TRUE(sent->get_if<msg::RemoveMissingProject>());
            else
                EXPECT_TRUE(sent->get_if<msg::CloseProjectNotFoundDialog>());
        }
    }
}

}  // namespace
}  // namespace varnolith
