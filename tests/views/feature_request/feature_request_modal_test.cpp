/*
 * Renders the feature request dialog from a form and checks its texts, sizes and messages. The
 * first test varies the form to see when the request can be submitted, the second goes through the
 * controls at the largest text size, and the last covers the closed dialog. The form and the
 * description's editor content are passed separately, so a test can set one without the other.
 */
#include "views/feature_request/feature_request_modal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/message/feature_request.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

// Forms made here are visible, by default idle and without an error. The closed state comes from a
// default FeatureRequestForm instead.
FeatureRequestForm form(std::string title, bool submitting = false,
                        std::optional<std::string> error = std::nullopt) {
    return FeatureRequestForm{.title = std::move(title),
                              .error = std::move(error),
                              .visible = true,
                              .submitting = submitting};
}

TEST(FeatureRequestModal, RequiredSubmitAndErrorFollowTheForm) {
    // A title of blanks counts as empty: " \t " keeps the "Required" mark and blocks submitting. A
    // running submit blocks a second one even with a good title, while a failed one leaves the
    // button live so that the user can try again.
    const struct {
        const char* name;
        FeatureRequestForm form;
        bool required, can_submit;
        const char* submit_label;
        bool error_box;
    } cases[] = {
        {"empty", form(""), true, false, "Submit Request", false},
        {"blanks_only", form(" \t "), true, false, "Submit Request", false},
        {"typed", form(" Dark mode "), false, true, "Submit Request", false},
        {"submitting", form("Dark mode", true), false, false, "Submitting...", false},
        {"failed", form("Dark mode", false, "Request timed out"), false, true, "Submit Request",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree(feature_request_modal(c.form, ui::EditorContent(), TextSize::Medium));
        EXPECT_EQ(tree.has_text("Required"), c.required);
        EXPECT_TRUE(tree.has_text(c.submit_label));
        // The button is looked up by the label it has in this state, which changes to
        // "Submitting..." during a submit. No message means that it is disabled.
        EXPECT_EQ(
            pressed(tree, c.submit_label),
            c.can_submit ? std::optional<Message>(msg::SubmitFeatureRequest{}) : std::nullopt);
        EXPECT_EQ(tree.has_text("Request timed out"), c.error_box);
        EXPECT_EQ(pressed(&tree.root()), std::nullopt) << "the backdrop sends nothing";
    }
}

TEST(FeatureRequestModal, TextsControlsAndSizes) {
    const Tree tree(
        feature_request_modal(form("T"), ui::EditorContent("Idea"), TextSize::ExtraLarge));
    // Neither the title "T" nor the description "Idea" is in this list, because the content of
    // input fields is not among the texts. It has to be read from the fields' own properties, as
    // done below for the editor.
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"Request a Feature", "×", "Feature Title", "Description",
                                        " (optional)", "Cancel", "Submit Request"}));
    EXPECT_EQ(pressed(tree, "×"), Message{msg::CloseFeatureRequest{}});
    EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseFeatureRequest{}});
    EXPECT_EQ(typed(input_with_placeholder(tree, "What feature would you like?"), "New"),
              Message{msg::FeatureRequestTitleChanged{"New"}});
    const ui::Node* editor = input_with_placeholder(tree, "Describe the feature in detail...");
    // Stops the test here if the editor is not found, since the next lines dereference the
    // pointer.
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->get<ui::TextEditorProps>().content.text(), "Idea");
    ASSERT_TRUE(edited(editor, "x"));
    // Only the kind of message is checked, not the edit it carries.
    EXPECT_TRUE(edited(editor, "x")->get_if<msg::FeatureRequestDescriptionEdited>());
    // Base 20, 14, 13 and 12 at the largest size.
    const struct {
        const char* text;
        float size;
    } sizes[] = {{"Request a Feature", 26},
                 {"×", 18},
                 {"Feature Title", 17},
                 {" (optional)", 16},
                 {"Cancel", 18}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.text);
        EXPECT_FLOAT_EQ(tree.find_text(s.text)->get<ui::TextProps>().size, s.size);
    }
    EXPECT_EQ(text_colour(tree.find_text(" (optional)")), "#9CA3AF");
}

TEST(FeatureRequestModal, NothingWhileClosed) {
    const Tree tree(
        feature_request_modal(FeatureRequestForm{}, ui::EditorContent(), TextSize::Medium));
    EXPECT_TRUE(tree.texts().empty());
    // A closed dialog still yields one element, without text, rather than nothing at all.
    EXPECT_EQ(tree.nodes().size(), 1u);
}

}  // namespace
}  // namespace varnolith::test
